// How the panel and its staves chooser change the staff sets: each change is one
// NKStaffSetPanelHandler run inside one undoable host edit named "Staff Set Panel", and a
// change that needs the user's word asks for it first.
#pragma once

#include <cstdint>
#include <vector>

#include "staffsetpanel/NKStaffSetPanelHandler.h"

class NKMusicRegion;
class NKString;
class NKUI;

class StaffSetEdits {
public:
    explicit StaffSetEdits(NKUI* ui) : ui_(ui) {}

    // Runs one operation inside one host edit; true when the document was changed. staves is
    // what a choice of staves writes, in score order (kChooseStaves only); slotWasEmpty says
    // that the choice makes a new set.
    bool Run(StaffSetOperation kind, int32_t set, const NKString* name, NKMusicRegion* region,
             const std::vector<int16_t>& staves = {}, bool slotWasEmpty = false);
    // Asks the question; true when the user answers Yes and the host's current document is
    // still the one it was when the question was asked.
    bool Confirm(const char* question, const char* caption);
    // The question before a set is deleted. True on Yes when the set is still stored: the
    // host may have undone it while the question was open, and deleting nothing would still
    // record a step and take the user's redo with it.
    bool ConfirmDelete(int32_t set);
    // How the user learns that a change could not be made: the warning beep, or the simple
    // one where no sound is set for it.
    static void TellFailure();

private:
    NKUI* ui_;
};
