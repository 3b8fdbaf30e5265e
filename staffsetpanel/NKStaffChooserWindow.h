// The staves chooser: a modal dialog over the panel that lists every staff of the score with a
// check box and writes the checked ones as one slot's staff set, in score order, in one
// undoable edit. The host creates it as it creates the panel; it is modal in that the host's
// window and the panel are disabled while it is open, as they are while a message box of the
// panel is, and its owner is the host's window, which owns those boxes. Its own boxes it owns
// itself, so that they hold the chooser and leave the host's window as the chooser left it.
// It tells the window it was opened for what it did once it has closed.
#pragma once

#include <cstdint>

#include "framework/core/NKString.h"
#include "framework/ui/NKResourceWindow.h"
#include "framework/ui/NKUI.h"
#include "staffsetpanel/StaffChoice.h"
#include "staffsetpanel/StaffSetEdits.h"

class NKCtrlButton;
class NKCtrlStaffChooserList;

// What a closed chooser did to its set.
enum class StaffChoiceOutcome { kUnchanged, kWritten, kDeleted };

class StaffChooserOwner {
public:
    // The chooser has closed; the set's slot (1 to 8) and what happened to it.
    virtual void StaffChooserClosed(int32_t set, StaffChoiceOutcome outcome) = 0;

protected:
    ~StaffChooserOwner() = default;
};

class NKStaffChooserWindow : public NKResourceWindow {
public:
    // The owner outlives the chooser; ui names the host's window.
    NKStaffChooserWindow(NKUI* ui, StaffChooserOwner* owner);
    ~NKStaffChooserWindow() override;

    // Reads the score and opens the chooser for the slot (1 to 8) over the panel, its caption
    // naming the set by setName (empty: no name). False when it is open already or the slot
    // is none, and, with a beep, when the score could not be read whole or the dialog could
    // not be made; nothing is then disabled.
    bool OpenFor(int32_t set, const NKString* setName, HWND panel);
    bool IsOpen() const { return dialogHandle != nullptr; }
    // Whether the panel is kept disabled under the open chooser; no longer once the chooser
    // has begun to give it back, while its dialog is still there.
    bool HoldsPanel() const { return IsOpen() && panel_ != nullptr; }

    void InitWindow() override;
    // Writes the checked staves, or deletes the set after the delete question when none is
    // checked; stays open when the user is refused, says No or an operation fails.
    void Ok() override;
    void Cancel() override;
    // Gives the host's window and the panel back their input, then ends the dialog.
    void CloseWindow() override;
    // The host destroyed the dialog itself: the windows it held get their input back.
    void HandleDestroy() override;

private:
    void Finish(StaffChoiceOutcome outcome);
    void GiveBackOwners();

    HWND host_;
    // The owner of the chooser's own message boxes: its dialog once it exists.
    NKUI boxes_;
    StaffChooserOwner* owner_;
    StaffSetEdits edits_;
    NKCtrlStaffChooserList* list_ = nullptr;
    StaffChoice choice_;
    NKString caption_;
    int32_t set_ = 0;
    int32_t document_ = 0;
    HWND panel_ = nullptr;
    // Whether this chooser disabled the host's window, which it then enables again.
    bool hostDisabled_ = false;
};
