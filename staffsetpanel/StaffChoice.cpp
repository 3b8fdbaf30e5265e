/*
 * Builds the chooser's entries for one slot. Every list is read whole: row 0's main list and each
 * slot's own list. Each staff's set numbers are then joined into one text, and each main-list
 * staff becomes an entry with its name, its sets and its starting check. InScoreOrder turns the
 * checked staves back into main-list order for writing.
 */
#include "staffsetpanel/StaffChoice.h"

#include <array>
#include <unordered_map>
#include <unordered_set>

#include "framework/data/NKMusicRegion.h"
#include "framework/data/NKSystemStaves.h"
#include "staffsetpanel/ScorePartCurrent.h"
#include "staffsetpanel/StaffSetQueries.h"
#include "staffsetpanel/StaffSetSlots.h"

namespace {

// The staves selected in the score, read in the part the user is looking at.
std::vector<int16_t> SelectedStaves() {
    NKSystemStaves selected;
    selected.LoadAllInRegion(NKMusicRegion::CurrentSelection());
    std::vector<int16_t> staves;
    for (int32_t i = 0; i < selected.Count(); ++i)
        staves.push_back(selected.StaffAt(i)->StaffNumber());
    return staves;
}

} // namespace

bool StaffChoice::Read(int32_t set) {
    staves_.clear();
    std::array<std::vector<int16_t>, kStaffSetRows> lists;
    {
        // The scope closes before SelectedStaves runs, so only these list reads happen with the
        // score current. A single list not read whole gives up the whole choice.
        ScorePartCurrent score;
        for (int32_t row = 0; row < kStaffSetRows; ++row)
            if (!ReadWholeStaffList(StaffListItemOfRow(row), &lists[row]))
                return false;
    }
    // The sets of each staff, named once for all rows.
    std::unordered_map<int16_t, NKString> setsOf;
    // Slots are walked in ascending order, so a staff held by sets 1 and 3 gets the text "1, 3".
    for (int32_t other = 1; other <= kStaffSetSlots; ++other)
        for (int16_t staff : lists[other]) {
            NKString& sets = setsOf[staff];
            if (sets.Length() > 0)
                sets.AppendNarrow(", ");
            sets.AppendNumber(other);
        }
    // The short-circuit keeps a non-slot row from indexing lists. An empty slot starts from the
    // score's selection, so a new set is offered what the user selected.
    const bool setExists = IsStaffSetSlot(set) && !lists[set].empty();
    const std::vector<int16_t> startChecked = setExists ? lists[set] : SelectedStaves();
    const std::unordered_set<int16_t> checked(startChecked.begin(), startChecked.end());
    // Entries follow the main list exactly. A staff that only some set lists is not offered.
    for (int16_t staff : lists[kAllStavesRow]) {
        ChoosableStaff entry;
        entry.staff = staff;
        StaffDisplayText(&entry.name, staff);
        const auto sets = setsOf.find(staff);
        if (sets != setsOf.end())
            entry.sets.Assign(&sets->second);
        entry.checked = checked.count(staff) > 0;
        staves_.push_back(entry);
    }
    return true;
}

std::vector<int16_t> InScoreOrder(const std::vector<int16_t>& scoreList,
                                  const std::vector<int16_t>& checked) {
    const std::unordered_set<int16_t> wanted(checked.begin(), checked.end());
    std::unordered_set<int16_t> taken;
    std::vector<int16_t> ordered;
    // The taken set keeps only a staff's first occurrence. Checked staves absent from scoreList
    // drop out. Example: scoreList 4, 2, 9 with checked 9, 4, 4 gives 4, 9.
    for (int16_t staff : scoreList)
        if (wanted.count(staff) && taken.insert(staff).second)
            ordered.push_back(staff);
    return ordered;
}
