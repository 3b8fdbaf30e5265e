// The modeless panel that the command "QM Staff Set Panel..." opens beside the score: the
// staff set list and the buttons that switch the view to a set and change the sets. Every
// change runs as one NKStaffSetPanelHandler inside one undoable host edit. A 200 ms timer
// keeps the list current; the panel follows the host's enabled state and can fold to its
// caption bar while it is not active.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "framework/core/NKString.h"
#include "framework/data/NKDocument.h"
#include "framework/ui/NKResourceWindow.h"
#include "resources/StaffSetPanelIds.h"
#include "staffsetpanel/NKCtrlStaffSetDataList.h"
#include "staffsetpanel/NKStaffChooserWindow.h"
#include "staffsetpanel/NKStaffSetPanelHandler.h"
#include "staffsetpanel/StaffSetEdits.h"
#include "staffsetpanel/StaffSetOverview.h"

class NKCtrlButton;
class NKCtrlEdit;
class NKMusicRegion;
class NKUI;

constexpr UINT kPanelTimerPeriod = 200; // ms
// Once in this many ticks the panel asks the host which document is current.
constexpr int32_t kTicksPerDocumentCheck = 5;

// The key that opens the staves chooser on the list's chosen row, as F4 opens a drop-down
// list in a dialog.
constexpr WORD kChooseStavesKey = VK_F4;

class NKStaffSetPanelWindow : public NKResourceWindow,
                              private StaffSetListOwner,
                              private StaffChooserOwner {
public:
    // Notes the current document and reads the remembered position.
    explicit NKStaffSetPanelWindow(NKUI* ui);
    ~NKStaffSetPanelWindow() override;

    // Creates the control objects, once, right after construction.
    void SetUpControls();
    // Opens the dialog over the host's window, or shows the open one again.
    void OpenPanel(HWND parent);

    // Closes the staves chooser first, when it is open.
    void CloseWindow() override;
    void InitWindow() override;
    // The confirming button: "&Switch To".
    void Ok() override;
    bool HandleCommand(NKControl* control) override;
    // The list's rows open the menu of their commands (StaffSetRowMenu); the item chosen is
    // carried out as a click on its button.
    bool HandleContextMenu(NKControl* control, const POINT* at) override;
    // kChooseStavesKey on the list opens the staves chooser.
    bool HandleNotify(WPARAM controlId, const NMHDR* header) override;
    void HandleTimer(UINT_PTR timerId) override;
    void HandleActivate(bool activated) override;
    // While the staves chooser holds the panel.
    bool HasModalOver() const override;

    // Enables the controls for the chosen row (-1 none, 0 all staves, 1 to 8 a set) and
    // shows the chosen set's name in the name field.
    void UpdateControls(int32_t row);
    // Shows the selected set, or all staves for row 0.
    void SwitchToSelection();
    // Opens the staves chooser on the chosen row when it is a slot's (1 to 8).
    void ChooseStaves();
    // The open staves chooser, or null.
    NKStaffChooserWindow* OpenChooser() const;

    // Builds the list's rows from the lists given.
    void FillList(const ListEndsOfRows& lists);
    // Updates every row from the lists given, and notes the document they were read from.
    void RefreshAll(const ListEndsOfRows& lists);
    void RefreshRow(int32_t set);
    // True when every row's count is that of its list in lists; without lists, in the lists
    // as they are now.
    bool IsListCurrent(const ListEndsOfRows& lists);
    bool IsListCurrent();
    // RefreshAll when IsListCurrent finds the list out of date.
    void RefreshIfStale();
    // The list's selection mark, read afresh.
    int32_t SelectionValue();

    bool shadeEnabled = false;
    NKDocument document;
    NKCtrlButton* switchButton = nullptr;
    NKCtrlButton* closeButton = nullptr;
    NKCtrlEdit* nameEdit = nullptr;
    NKCtrlButton* renameButton = nullptr;
    NKCtrlStaffSetDataList* setList = nullptr;
    NKCtrlButton* createButton = nullptr;
    NKCtrlButton* addButton = nullptr;
    NKCtrlButton* removeButton = nullptr;
    NKCtrlButton* upButton = nullptr;
    NKCtrlButton* downButton = nullptr;
    NKCtrlButton* deleteButton = nullptr;
    NKUI* ui;

private:
    // From the list: a selected row updates the buttons; a double click switches the view
    // to the row.
    void StaffSetRowSelected(int32_t row) override;
    void StaffSetRowDoubleClicked() override;
    // From the chooser: the rows show what it did, and the keyboard is back on its row.
    void StaffChooserClosed(int32_t set, StaffChoiceOutcome outcome) override;

    void RenameSet();
    void CreateSet();
    void AddStavesToSet();
    void RemoveStavesFromSet();
    // Adds or removes the selected staves; beeps when the set could not be changed. True when
    // it was.
    bool ChangeStavesOfSet(StaffSetOperation kind);
    void MoveSetUp();
    void MoveSetDown();
    // kind is kMoveSetUp or kMoveSetDown.
    void MoveSet(int32_t set, StaffSetOperation kind);
    void DeleteSelectedSet();
    // What the list and the view show once a set is deleted.
    void ShowSetsAfterDeleting();
    // The name field's text without blanks at either end.
    void TypedName(NKString* name);
    // Puts the set's stored name into the name field, unless the user has typed there since
    // the field was last set for this same row. The caller says whether the set exists, as it
    // has just read it.
    void ShowSetName(int32_t set, bool exists);
    // The lists as they are now. The opening reads them to fill the list; everything after it
    // gets them here, which hands out the opening's reading while the host's call that opens
    // the panel lasts, and otherwise reads them afresh.
    ListEndsOfRows CurrentLists();

    // What the panel last put into the name field, and for which row (-1: nothing yet in
    // this dialog), to tell the user's typing from the panel's own text.
    NKString shownName_;
    int32_t shownNameRow_ = -1;
    // The lists the fill read while the panel opens. Showing the new dialog activates it
    // within the same call from the host, and nothing in between can change the document:
    // that activation takes this reading instead of reading again. OpenPanel drops it.
    std::optional<ListEndsOfRows> openingLists_;
    StaffSetEdits edits_;
    std::unique_ptr<NKStaffChooserWindow> chooser_;
};

// The panel's tick counter, shared by the module like the panel itself.
int32_t PanelTimerTicks();
