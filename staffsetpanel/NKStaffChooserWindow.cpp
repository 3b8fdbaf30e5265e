#include "staffsetpanel/NKStaffChooserWindow.h"

#include <algorithm>
#include <vector>

#include "framework/ui/NKCtrlButton.h"
#include "framework/ui/NKUI.h"
#include "resources/StaffSetPanelIds.h"
#include "shell/HostBridge.h"
#include "staffsetpanel/NKCtrlStaffChooserList.h"
#include "staffsetpanel/ScorePartCurrent.h"
#include "staffsetpanel/StaffSetQueries.h"
#include "staffsetpanel/StaffSetSlots.h"

namespace {

// Centred over the panel, where the user's eyes are already; kept whole in the work area of
// the panel's monitor.
void PlaceOver(HWND dialog, HWND panel) {
    RECT own{}, over{};
    if (!GetWindowRect(dialog, &own) || !GetWindowRect(panel, &over))
        return;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromRect(&over, MONITOR_DEFAULTTONEAREST), &monitor))
        return;
    const RECT& work = monitor.rcWork;
    const int32_t width = own.right - own.left, height = own.bottom - own.top;
    int32_t x = over.left + ((over.right - over.left) - width) / 2;
    int32_t y = over.top + ((over.bottom - over.top) - height) / 2;
    x = std::max<int32_t>(work.left, std::min<int32_t>(x, work.right - width));
    y = std::max<int32_t>(work.top, std::min<int32_t>(y, work.bottom - height));
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace

NKStaffChooserWindow::NKStaffChooserWindow(NKUI* ui, StaffChooserOwner* owner)
    : host_(ui->hostWindow), boxes_(nullptr), owner_(owner), edits_(&boxes_) {
    resourceId = NK_CHOOSER_TEMPLATE;
    // The host's window is disabled while the chooser is open; the chooser must not follow it.
    keepEnabled = true;
    list_ = new NKCtrlStaffChooserList();
    AddControl(list_);
    focusHome = list_;
    AddButton(NK_CHOOSER_OK)->commandRole = kRoleConfirm;
    AddButton(NK_CHOOSER_CANCEL)->commandRole = kRoleDismiss;
}

NKStaffChooserWindow::~NKStaffChooserWindow() {
    GiveBackOwners();
}

bool NKStaffChooserWindow::OpenFor(int32_t set, const NKString* setName, HWND panel) {
    if (IsOpen() || !IsStaffSetSlot(set))
        return false;
    if (!choice_.Read(set)) {
        StaffSetEdits::TellFailure();
        return false;
    }
    set_ = set;
    panel_ = panel;
    document_ = NX_GetCurrentTavrinDocument();
    caption_.AssignNarrow("Staves of Set ");
    caption_.AppendNumber(set);
    if (setName && setName->Length() > 0) {
        caption_.AppendNarrow(": ");
        caption_.Append(setName);
    }
    Open(host_);
    if (!IsOpen()) {
        StaffSetEdits::TellFailure();
        return false;
    }
    // The dialog is active by now: disabling the windows under it moves no activation.
    hostDisabled_ = host_ && IsWindowEnabled(host_);
    if (hostDisabled_)
        EnableWindow(host_, FALSE);
    if (panel_)
        EnableWindow(panel_, FALSE);
    return true;
}

void NKStaffChooserWindow::InitWindow() {
    NKResourceWindow::InitWindow();
    boxes_.hostWindow = dialogHandle;
    SetWindowTextW(dialogHandle, reinterpret_cast<LPCWSTR>(caption_.WideText()));
    list_->SetUp();
    list_->Fill(choice_.Staves());
    if (panel_)
        PlaceOver(dialogHandle, panel_);
    // The dialog gives the focus to no control of its own: the callback says it set it.
    SetFocus(list_->ItemHandle());
}

void NKStaffChooserWindow::Ok() {
    // The choice was made in the document the chooser read; another one may be current now.
    if (NX_GetCurrentTavrinDocument() != document_) {
        boxes_.ShowInfo("Another score became current while the staves were being chosen; "
                        "no staff set was changed.",
                        "Score Changed");
        Finish(StaffChoiceOutcome::kUnchanged);
        return;
    }
    std::vector<int16_t> score, current;
    {
        ScorePartCurrent scorePart;
        if (!ReadWholeStaffList(kAllStavesItem, &score) ||
            !ReadWholeStaffList(StaffSetItem(set_), &current)) {
            StaffSetEdits::TellFailure();
            return;
        }
    }
    // Staves the document lost while the chooser was open are left out here.
    const std::vector<int16_t> chosen = InScoreOrder(score, list_->CheckedStaves());
    const NKString noName("");
    if (chosen.empty()) {
        if (current.empty()) {
            boxes_.ShowInfo("Please check the staves the new staff set should hold.",
                            "No Staves Checked");
            return;
        }
        if (!edits_.ConfirmDelete(set_))
            return;
        if (!edits_.Run(kDeleteSet, set_, &noName, nullptr)) {
            StaffSetEdits::TellFailure();
            return;
        }
        Finish(StaffChoiceOutcome::kDeleted);
        return;
    }
    // The set as the user saw it: its staves in score order, without any the score lost.
    if (chosen == InScoreOrder(score, current)) {
        Finish(StaffChoiceOutcome::kUnchanged);
        return;
    }
    if (!edits_.Run(kChooseStaves, set_, &noName, nullptr, chosen, current.empty())) {
        StaffSetEdits::TellFailure();
        return;
    }
    Finish(StaffChoiceOutcome::kWritten);
}

void NKStaffChooserWindow::Cancel() {
    Finish(StaffChoiceOutcome::kUnchanged);
}

void NKStaffChooserWindow::Finish(StaffChoiceOutcome outcome) {
    CloseWindow();
    owner_->StaffChooserClosed(set_, outcome);
}

void NKStaffChooserWindow::HandleDestroy() {
    GiveBackOwners();
}

void NKStaffChooserWindow::CloseWindow() {
    GiveBackOwners();
    NKResourceWindow::CloseWindow();
}

void NKStaffChooserWindow::GiveBackOwners() {
    if (hostDisabled_ && IsWindow(host_))
        EnableWindow(host_, TRUE);
    hostDisabled_ = false;
    const HWND panel = panel_;
    panel_ = nullptr;
    // Before the dialog goes, so that the system hands the activation to the panel and not
    // to whichever window it would pick.
    if (panel && IsWindow(panel) && (!host_ || IsWindowEnabled(host_))) {
        EnableWindow(panel, TRUE);
        if (IsWindowVisible(panel) && IsOpen())
            SetActiveWindow(panel);
    }
}
