/*
 * Builds the list's hover text for a row, as CR LF separated lines in an NKString. StaffSetRowTip
 * picks the all-staves text or a slot's text by row. Each text reads the staff lists inside a
 * block holding a ScorePartCurrent, so that object is gone before any staff or set name is looked
 * up. Read failures are checked only after that block, and they replace the whole text. Long staff
 * lists are cut by AppendStaffNames.
 */
#include "staffsetpanel/StaffSetTip.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "framework/core/NKString.h"
#include "staffsetpanel/ScorePartCurrent.h"
#include "staffsetpanel/StaffSetQueries.h"
#include "staffsetpanel/StaffSetSlots.h"

namespace {

using Staves = std::vector<int16_t>;

void NewLine(NKString* tip) {
    tip->AppendNarrow("\r\n");
}

// Picks the singular suffix only for exactly 1, so 0 reads "0 staves".
void AppendCount(NKString* tip, size_t count, const char* one, const char* many) {
    tip->AppendNumber(static_cast<int32_t>(count));
    tip->AppendNarrow(count == 1 ? one : many);
}

// The staves' names one a line, the first kTipStaffNames of them, then how many are left.
void AppendStaffNames(NKString* tip, const Staves& staves) {
    // With 15 staves and kTipStaffNames at 12, twelve names are written, then "and 3 more".
    const size_t named = std::min(staves.size(), static_cast<size_t>(kTipStaffNames));
    for (size_t i = 0; i < named; ++i) {
        NKString name;
        StaffDisplayText(&name, staves[i]);
        NewLine(tip);
        tip->Append(&name);
    }
    if (staves.size() > named) {
        NewLine(tip);
        tip->AppendNarrow("and ");
        tip->AppendNumber(static_cast<int32_t>(staves.size() - named));
        tip->AppendNarrow(" more");
    }
}

void SlotTip(NKString* tip, int32_t set) {
    Staves staves;
    bool read;
    {
        ScorePartCurrent score;
        // The result is kept and checked only after the block closes, so a failed read still
        // leaves the score part state as it was.
        read = ReadWholeStaffList(StaffSetItem(set), &staves);
    }
    tip->AssignNarrow("Set ");
    tip->AppendNumber(set);
    if (!read) {
        tip->AppendNarrow(" could not be read.");
        return;
    }
    // A slot read without error but with no entries counts as empty, not unreadable.
    if (staves.empty()) {
        tip->AppendNarrow(" is empty.");
        NewLine(tip);
        tip->AppendNarrow("To make a set here, select staves in the score, choose this row and "
                          "press Create Set.");
        return;
    }
    NKString name;
    SetNameText(&name, set, true, NameShownIn::kList);
    tip->AppendNarrow(": ");
    tip->Append(&name);
    NewLine(tip);
    AppendCount(tip, staves.size(), " staff:", " staves, top to bottom:");
    AppendStaffNames(tip, staves);
}

void AllStavesTip(NKString* tip) {
    Staves score;
    std::set<int16_t> inSets;
    bool read;
    {
        ScorePartCurrent current;
        read = ReadWholeStaffList(kAllStavesItem, &score);
        // Stops at the first list that fails, so one bad set makes the whole text the failure
        // line.
        for (int32_t set = 1; read && set <= kStaffSetSlots; ++set) {
            Staves staves;
            read = ReadWholeStaffList(StaffSetItem(set), &staves);
            inSets.insert(staves.begin(), staves.end());
        }
    }
    if (!read) {
        tip->AssignNarrow("The staves of the score could not be read.");
        return;
    }
    Staves inNoSet;
    // Keeps the score's own order. For example, 10 staves with 7 of them in any set gives "All
    // Staves: 10 staves" and then "3 staves in no set:" and their names.
    std::copy_if(score.begin(), score.end(), std::back_inserter(inNoSet),
                 [&inSets](int16_t staff) { return inSets.count(staff) == 0; });
    tip->AssignNarrow("All Staves: ");
    AppendCount(tip, score.size(), " staff", " staves");
    NewLine(tip);
    if (inNoSet.empty()) {
        tip->AppendNarrow("Every staff is in a set.");
        return;
    }
    AppendCount(tip, inNoSet.size(), " staff in no set:", " staves in no set:");
    AppendStaffNames(tip, inNoSet);
}

} // namespace

// Rows outside 0 to kStaffSetSlots return false before the tip is touched.
bool StaffSetRowTip(NKString* tip, int32_t row) {
    if (row == kAllStavesRow)
        AllStavesTip(tip);
    else if (IsStaffSetSlot(row))
        SlotTip(tip, ListRowOfSet(row));
    else
        return false;
    return true;
}
