#include "staffsetpanel/NKStaffSetPanelWindow.h"

#include "framework/data/NKMusicRegion.h"
#include "framework/ui/NKCtrlButton.h"
#include "framework/ui/NKCtrlEdit.h"
#include "framework/ui/NKUI.h"
#include "shell/HostBridge.h"
#include "staffsetpanel/NKCtrlStaffSetDataList.h"
#include "staffsetpanel/PanelCommandStates.h"
#include "staffsetpanel/PanelPlacement.h"
#include "staffsetpanel/StaffSetQueries.h"
#include "staffsetpanel/StaffSetRowMenu.h"
#include "staffsetpanel/StaffSetSlots.h"

namespace {

int32_t timerTicks = 0;

// Host commands: 10611 shows all staves, 10611 + n staff set n; 10602 and 35622 go first
// when switching.
constexpr int32_t kShowAllStaves = 10611;
constexpr int32_t kBeforeSwitch1 = 10602;
constexpr int32_t kBeforeSwitch2 = 35622;

bool IsStoredSetRow(int32_t row) {
    return IsStaffSetSlot(row) && SetExists(row);
}

} // namespace

int32_t PanelTimerTicks() {
    return timerTicks;
}

NKStaffSetPanelWindow::NKStaffSetPanelWindow(NKUI* ui) : ui(ui), edits_(ui) {
    LoadPosition(this);
}

// The chooser goes first: its dialog hands the activation to this panel's as it closes.
NKStaffSetPanelWindow::~NKStaffSetPanelWindow() {
    chooser_.reset();
}

void NKStaffSetPanelWindow::SetUpControls() {
    switchButton = AddButton(NK_PANEL_SWITCH_TO);
    switchButton->commandRole = kRoleConfirm;
    closeButton = AddButton(NK_PANEL_CLOSE);
    closeButton->commandRole = kRoleDismiss;
    setList = new NKCtrlStaffSetDataList(this);
    AddControl(setList);
    // Never disabled, and where every operation starts: a button that the operation disables
    // under the keyboard (a set moved to slot 1 or 8 or into an empty slot, a set deleted)
    // hands the focus here.
    focusHome = setList;
    nameEdit = AddEdit(NK_PANEL_NAME_FIELD);
    renameButton = AddButton(NK_PANEL_RENAME);
    createButton = AddButton(NK_PANEL_CREATE_SET);
    addButton = AddButton(NK_PANEL_ADD_STAVES);
    removeButton = AddButton(NK_PANEL_REMOVE_STAVES);
    upButton = AddButton(NK_PANEL_MOVE_UP);
    downButton = AddButton(NK_PANEL_MOVE_DOWN);
    deleteButton = AddButton(NK_PANEL_DELETE_SET);
}

void NKStaffSetPanelWindow::OpenPanel(HWND parent) {
    Open(parent);
    // Any later activation may come after the document has changed.
    openingLists_.reset();
}

void NKStaffSetPanelWindow::CloseWindow() {
    if (NKStaffChooserWindow* chooser = OpenChooser())
        chooser->CloseWindow();
    RememberPlacement();
    NKResourceWindow::CloseWindow();
}

void NKStaffSetPanelWindow::InitWindow() {
    shadeEnabled = LoadShadeOption();
    if (setList)
        // With the tip style the list asks for a row's tip while the mouse rests on it.
        setList->SetExtendedStyle(setList->ExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP);
    NKResourceWindow::InitWindow();
    shownNameRow_ = -1;
    if (setList) {
        setList->AddColumns();
        openingLists_ = ReadListEndsOfRows();
        FillList(*openingLists_);
    }
    UpdateControls(SelectionValue());
    ApplyPlacement();
    if (dialogHandle)
        SetTimer(dialogHandle, NK_PANEL_TIMER, kPanelTimerPeriod, nullptr);
}

int32_t NKStaffSetPanelWindow::SelectionValue() {
    return setList ? setList->SelectionMark() : -1;
}

void NKStaffSetPanelWindow::UpdateControls(int32_t row) {
    const PanelCommandStates states(row);
    // In the dialog's order, so that the focus of a control disabled here moves as the
    // user would expect.
    NKControl* const controls[] = {switchButton, nameEdit, createButton, renameButton, addButton,
                                   removeButton, upButton, downButton,   deleteButton};
    for (NKControl* control : controls)
        if (control)
            control->SetEnabled(states.IsEnabled(control->controlId));
    if (states.IsSetRow())
        ShowSetName(row, states.SetExists());
}

void NKStaffSetPanelWindow::ShowSetName(int32_t set, bool exists) {
    if (!nameEdit)
        return;
    if (set == shownNameRow_) {
        NKString current;
        nameEdit->GetText(&current);
        if (!current.Equals(&shownName_))
            return; // the user's typing stays until another row is chosen
    }
    NKString name;
    SetNameText(&name, set, exists, NameShownIn::kNameField);
    nameEdit->SetText(&name);
    shownName_.Assign(&name);
    shownNameRow_ = set;
}

void NKStaffSetPanelWindow::SwitchToSelection() {
    const int32_t row = SelectionValue();
    if (row != kAllStavesRow && !IsStoredSetRow(row))
        return;
    NX_ExecuteMenuItem(kBeforeSwitch1);
    NX_ExecuteMenuItem(kBeforeSwitch2);
    NX_ExecuteMenuItem(kShowAllStaves + row);
}

void NKStaffSetPanelWindow::StaffSetRowSelected(int32_t row) {
    UpdateControls(row);
}

void NKStaffSetPanelWindow::StaffSetRowDoubleClicked() {
    SwitchToSelection();
}

void NKStaffSetPanelWindow::Ok() {
    SwitchToSelection();
}

bool NKStaffSetPanelWindow::HandleCommand(NKControl* control) {
    if (!control)
        return false;
    switch (control->controlId) {
    case NK_PANEL_RENAME:
        RenameSet();
        return true;
    case NK_PANEL_CREATE_SET:
        CreateSet();
        return true;
    case NK_PANEL_ADD_STAVES:
        AddStavesToSet();
        return true;
    case NK_PANEL_REMOVE_STAVES:
        RemoveStavesFromSet();
        return true;
    case NK_PANEL_MOVE_UP:
        MoveSetUp();
        return true;
    case NK_PANEL_MOVE_DOWN:
        MoveSetDown();
        return true;
    case NK_PANEL_DELETE_SET:
        DeleteSelectedSet();
        return true;
    default:
        return false;
    }
}

bool NKStaffSetPanelWindow::HandleContextMenu(NKControl* control, const POINT* at) {
    if (!setList || control != setList || !dialogHandle)
        return false;
    const int32_t row = SelectionValue();
    // From the keyboard the menu opens under the chosen row, where the user is looking; with
    // no row chosen, at the list's corner.
    POINT where = at ? *at : POINT{0, 0};
    if (!at && !setList->RowMenuPoint(row, &where))
        ClientToScreen(setList->ItemHandle(), &where);
    const int32_t chosen = StaffSetRowMenu::Choose(dialogHandle, where, PanelCommandStates(row));
    if (chosen == NK_PANEL_CHOOSE_STAVES) {
        ChooseStaves();
        return true;
    }
    // The button's own click, so the item runs exactly the path the button runs.
    if (chosen && dialogHandle)
        SendMessageW(dialogHandle, WM_COMMAND, MAKEWPARAM(chosen, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialogHandle, chosen)));
    return true;
}

void NKStaffSetPanelWindow::ChooseStaves() {
    const int32_t row = SelectionValue();
    if (!IsStaffSetSlot(row) || OpenChooser() || !dialogHandle)
        return;
    if (!chooser_)
        chooser_ =
            std::make_unique<NKStaffChooserWindow>(ui, static_cast<StaffChooserOwner*>(this));
    // The name the panel shows for the row: read when the row was chosen, or now.
    NKString name;
    if (shownNameRow_ == row)
        name.Assign(&shownName_);
    else
        SetNameText(&name, row, NameShownIn::kNameField);
    chooser_->OpenFor(row, &name, dialogHandle);
}

bool NKStaffSetPanelWindow::HasModalOver() const {
    return chooser_ && chooser_->HoldsPanel();
}

NKStaffChooserWindow* NKStaffSetPanelWindow::OpenChooser() const {
    return chooser_ && chooser_->IsOpen() ? chooser_.get() : nullptr;
}

void NKStaffSetPanelWindow::StaffChooserClosed(int32_t set, StaffChoiceOutcome outcome) {
    if (!dialogHandle)
        return; // the panel closed, and the chooser with it
    if (outcome == StaffChoiceOutcome::kDeleted)
        ShowSetsAfterDeleting();
    else if (outcome == StaffChoiceOutcome::kWritten)
        RefreshAll(CurrentLists());
    if (setList) {
        setList->SelectRow(ListRowOfSet(set));
        if (GetActiveWindow() == dialogHandle)
            SendMessageW(dialogHandle, WM_NEXTDLGCTL,
                         reinterpret_cast<WPARAM>(setList->ItemHandle()), TRUE);
    }
}

bool NKStaffSetPanelWindow::HandleNotify(WPARAM controlId, const NMHDR* header) {
    if (setList && header && LOWORD(controlId) == setList->controlId &&
        header->code == LVN_KEYDOWN &&
        reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey == kChooseStavesKey)
        ChooseStaves();
    return NKResourceWindow::HandleNotify(controlId, header);
}

void NKStaffSetPanelWindow::TypedName(NKString* name) {
    if (nameEdit)
        nameEdit->GetText(name);
    name->TrimBlanks();
}

void NKStaffSetPanelWindow::RenameSet() {
    const int32_t row = SelectionValue();
    if (!IsStoredSetRow(row))
        return;
    NKString name;
    TypedName(&name);
    if (edits_.Run(kRenameSet, row, &name, nullptr))
        RefreshRow(row);
}

void NKStaffSetPanelWindow::CreateSet() {
    NKMusicRegion region = NKMusicRegion::CurrentSelection();
    if (region.IsEmpty()) {
        ui->ShowInfo("Please select a region that should be created as a staff set.",
                     "No Region Selected");
        return;
    }
    const int32_t row = SelectionValue();
    if (!IsStaffSetSlot(row)) {
        ui->ShowInfo("Please select a staff set (1-8) in the list, where the created staff set "
                     "should be placed.",
                     "No Staff Set Selection");
        return;
    }
    // Read before any question: the box takes the activation away from the panel, and what
    // the user typed must be what the new set is called.
    NKString name;
    TypedName(&name);
    if (SetExists(row) &&
        !edits_.Confirm("A staff set already exist at the selected position. Do you "
                        "want to replace the current staff set?",
                        "Replace Current Staff Set?"))
        return;
    if (edits_.Run(kCreateSet, row, &name, &region))
        RefreshRow(row);
}

bool NKStaffSetPanelWindow::ChangeStavesOfSet(StaffSetOperation kind) {
    NKMusicRegion region = NKMusicRegion::CurrentSelection();
    const int32_t row = SelectionValue();
    if (region.IsEmpty() || !IsStoredSetRow(row))
        return false;
    NKString name;
    TypedName(&name);
    if (!edits_.Run(kind, row, &name, &region)) {
        StaffSetEdits::TellFailure();
        return false;
    }
    RefreshRow(row);
    return true;
}

void NKStaffSetPanelWindow::AddStavesToSet() {
    ChangeStavesOfSet(kAddStaves);
}

void NKStaffSetPanelWindow::RemoveStavesFromSet() {
    if (!ChangeStavesOfSet(kRemoveStaves))
        return;
    // The host's second region record covers the changed staves over whole measures.
    unsigned char redraw[kMusicRegionRecordSize] = {};
    NKMusicRegion::CurrentSelection(redraw);
    NX_RedrawMusic(redraw);
}

void NKStaffSetPanelWindow::MoveSetUp() {
    const int32_t row = SelectionValue();
    if (!CanMoveUp(row) || !SetExists(row))
        return;
    MoveSet(row, kMoveSetUp);
}

void NKStaffSetPanelWindow::MoveSetDown() {
    const int32_t row = SelectionValue();
    if (!CanMoveDown(row) || !SetExists(row))
        return;
    MoveSet(row, kMoveSetDown);
}

void NKStaffSetPanelWindow::MoveSet(int32_t set, StaffSetOperation kind) {
    const NKString empty("");
    if (!edits_.Run(kind, set, &empty, nullptr))
        return;
    RefreshAll(CurrentLists());
    const int32_t movedTo = kind == kMoveSetUp ? SlotAbove(set) : SlotBelow(set);
    if (setList)
        setList->SelectRow(ListRowOfSet(movedTo));
    NX_ExecuteMenuItem(kShowAllStaves);
}

void NKStaffSetPanelWindow::DeleteSelectedSet() {
    const int32_t row = SelectionValue();
    if (!IsStoredSetRow(row) || !edits_.ConfirmDelete(row))
        return;
    const NKString empty("");
    if (!edits_.Run(kDeleteSet, row, &empty, nullptr))
        return;
    ShowSetsAfterDeleting();
}

void NKStaffSetPanelWindow::ShowSetsAfterDeleting() {
    RefreshAll(CurrentLists());
    NX_ExecuteMenuItem(kShowAllStaves);
}

void NKStaffSetPanelWindow::HandleTimer(UINT_PTR) {
    ++timerTicks;
    if (timerTicks >= kTicksPerDocumentCheck) {
        timerTicks = 0;
        if (NX_GetCurrentTavrinDocument() != document.documentId) {
            RefreshAll(CurrentLists());
            return;
        }
    }
    RefreshIfStale();
}

void NKStaffSetPanelWindow::HandleActivate(bool activated) {
    // The panel's own chooser takes the activation: the user still works in the panel, which
    // stays unfolded, and the rows are shown anew when the chooser gives the activation back.
    if (!activated && OpenChooser())
        return;
    RefreshIfStale();
    if (shadeEnabled)
        SetShade(!activated);
    else if (shaded)
        SetShade(false);
    UpdateControls(SelectionValue());
}

void NKStaffSetPanelWindow::FillList(const ListEndsOfRows& lists) {
    if (setList)
        setList->Fill(lists);
}

void NKStaffSetPanelWindow::RefreshAll(const ListEndsOfRows& lists) {
    if (setList)
        setList->RefreshRows(lists);
    document.documentId = static_cast<int16_t>(NX_GetCurrentTavrinDocument());
    if (setList)
        setList->RedrawRows();
    UpdateControls(SelectionValue());
}

void NKStaffSetPanelWindow::RefreshRow(int32_t set) {
    if (!setList)
        return;
    setList->RefreshRowTexts(set);
    setList->RedrawRows();
}

ListEndsOfRows NKStaffSetPanelWindow::CurrentLists() {
    if (!openingLists_)
        return ReadListEndsOfRows();
    const ListEndsOfRows lists = *openingLists_;
    openingLists_.reset();
    return lists;
}

bool NKStaffSetPanelWindow::IsListCurrent(const ListEndsOfRows& lists) {
    return !setList || setList->CountsMatch(lists);
}

bool NKStaffSetPanelWindow::IsListCurrent() {
    return !setList || IsListCurrent(CurrentLists());
}

void NKStaffSetPanelWindow::RefreshIfStale() {
    if (!setList)
        return;
    // The lists the comparison reads serve the refresh, so they are read once.
    const ListEndsOfRows lists = CurrentLists();
    if (!IsListCurrent(lists))
        RefreshAll(lists);
}
