/*
 * Runs each staff set change as a handler inside one undo block. Confirmations are rechecked after
 * the box closes, because the host may have switched documents or undone the set meanwhile.
 */
#include "staffsetpanel/StaffSetEdits.h"

#include "framework/core/NKString.h"
#include "framework/core/NKUndoBlock.h"
#include "framework/ui/NKUI.h"
#include "shell/HostBridge.h"
#include "staffsetpanel/StaffSetQueries.h"
#include "staffsetpanel/StaffSetSlots.h"

bool StaffSetEdits::Run(StaffSetOperation kind, int32_t set, const NKString* name,
                        NKMusicRegion* region, const std::vector<int16_t>& staves,
                        bool slotWasEmpty) {
    // The handler carries the kind, the staves and the new-set flag. block.Run's result says
    // whether the document changed.
    NKStaffSetPanelHandler handler(name, set, ui_, region);
    handler.kind = kind;
    handler.staves = staves;
    handler.slotWasEmpty = slotWasEmpty;
    NKUndoBlock block;
    const NKString undoText("Staff Set Panel");
    return block.Run(&handler, &undoText);
}

namespace {
constexpr UINT kSimpleBeep = 0xFFFFFFFF;
} // namespace

void StaffSetEdits::TellFailure() {
    // MessageBeep returns false when it cannot play the sound, and only then is the second beep
    // tried.
    if (!MessageBeep(MB_ICONEXCLAMATION))
        MessageBeep(kSimpleBeep);
}

bool StaffSetEdits::Confirm(const char* question, const char* caption) {
    // The answer is about the document the user was looking at; the host may have made
    // another one current while the box was open.
    const int32_t asked = NX_GetCurrentTavrinDocument();
    return ui_->AskYesNo(question, caption) == AnswerYes && NX_GetCurrentTavrinDocument() == asked;
}

bool StaffSetEdits::ConfirmDelete(int32_t set) {
    // The checks run after the question, so they see the document as it is once the box closes. An
    // answer of No never reads the set.
    return Confirm("Do you really want to delete the selected staff set?", "Delete Staff Set?") &&
           IsStaffSetSlot(set) && SetExists(set);
}
