/*
 * Carries out the host's own edits to a score. AsOneStep wraps each edit: it opens a named edit,
 * runs the change on part 0's records (the score's own staff lists), then ends the edit, or
 * cancels it when the change returns false. Staff order is kept in staff lists, read and written
 * whole. Each entry is a staff number and a distance, and the lists are the score's list plus one
 * for each of the eight staff sets.
 */
#include "simhost/documents/HostEdits.h"

#include <algorithm>
#include <functional>

#include "simhost/documents/RecordBuilders.h"
#include "simhost/documents/RecordTag.h"
#include "simhost/documents/ScenarioScores.h"
#include "simhost/documents/StaffLists.h"

namespace {

// Runs the change as one step; a change that finds it cannot be done leaves no step.
bool AsOneStep(SimDocument& document, const std::string& name,
               const std::function<bool(RecordStore& score)>& change) {
    // When StartEdit fails, for instance because an edit is already open, nothing has been touched
    // yet.
    if (!document.StartEdit(name))
        return false;
    if (!change(document.PartRecords(0))) {
        document.CancelEdit();
        return false;
    }
    // Only a successful EndEdit makes the whole command report success.
    return document.EndEdit();
}

} // namespace

bool AddStaffToScore(SimDocument& document, uint32_t hostVersion, const std::string& name) {
    return AsOneStep(document, "Add Staff", [&](RecordStore& score) {
        // The new number is one more than the highest SOIS item, and at least 1: staves 1 to 20
        // give 21.
        int16_t number = 1;
        for (const RecordAddress& at : document.Records().AddressesOf(SimTag("SOIS")))
            number = std::max<int16_t>(number, static_cast<int16_t>(at.item + 1));
        PutStaff(document.Records(), hostVersion, number, name);
        std::vector<ListEntry> order = ReadStaffList(score, kScoreStaffList);
        // The new staff sits one kStaffGap below the current bottom entry, or at distance 0 in an
        // empty list.
        const int32_t distance = order.empty() ? 0 : order.back().distance - kStaffGap;
        order.push_back({static_cast<uint16_t>(number), distance});
        WriteStaffList(score, kScoreStaffList, order);
        return true;
    });
}

bool DeleteStaffFromScore(SimDocument& document, int position) {
    return AsOneStep(document, "Delete Staff", [&](RecordStore& score) {
        const std::vector<ListEntry> order = ReadStaffList(score, kScoreStaffList);
        // Positions count from 1, so for 20 staves only 1 to 20 are accepted.
        if (position < 1 || static_cast<size_t>(position) > order.size())
            return false;
        const uint16_t staff = order[static_cast<size_t>(position - 1)].staff;
        for (int set = 0; set <= 8; ++set) { // the score's own list, then each set's
            const int16_t list = StaffSetList(set);
            std::vector<ListEntry> entries = ReadStaffList(score, list);
            entries.erase(std::remove_if(entries.begin(), entries.end(),
                                         [&](const ListEntry& e) { return e.staff == staff; }),
                          entries.end());
            // Each list is written back whether or not it held the staff.
            WriteStaffList(score, list, entries);
        }
        return true;
    });
}

bool SetStaffSetStaves(SimDocument& document, int set, int firstPosition, int lastPosition) {
    return AsOneStep(document, "Edit Staff Set", [&](RecordStore& score) {
        const std::vector<ListEntry> order = ReadStaffList(score, kScoreStaffList);
        if (set < 1 || set > 8 || firstPosition < 1 || lastPosition < firstPosition ||
            static_cast<size_t>(lastPosition) > order.size())
            return false;
        std::vector<ListEntry> entries;
        // Distances restart at 0 for the first chosen staff and step down by kStaffGap. Positions
        // 3 to 5 give 0, -kStaffGap and -2*kStaffGap, so the score's wider section gaps are not
        // carried over.
        for (int p = firstPosition; p <= lastPosition; ++p)
            entries.push_back(
                {order[static_cast<size_t>(p - 1)].staff, -kStaffGap * (p - firstPosition)});
        WriteStaffList(score, StaffSetList(set), entries);
        return true;
    });
}

bool RenameStaffSet(SimDocument& document, uint32_t hostVersion, int set, const std::string& name) {
    // The score records passed in are not used; the rename works on the document through
    // RenameSetBehindThePanel, inside the same step.
    return AsOneStep(document, "Rename Staff Set", [&](RecordStore&) {
        return RenameSetBehindThePanel(document, hostVersion, set, name);
    });
}
