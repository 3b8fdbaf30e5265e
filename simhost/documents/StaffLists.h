// A staff list as the host keeps it: one 'SOIu' record for each entry of the list's item, in
// sub-number order. Staff lists belong to a part, so each call takes the part's records.
#pragma once

#include <cstdint>
#include <vector>

#include "simhost/documents/RecordStore.h"

// Which item of a part's records holds which list. The score's own list, all its staves in
// score order, is item 0; staff set n (1 to 8) is kept as the list of item n - 37, and set 0
// stands for the whole score, as in the host's view commands.
constexpr int16_t kScoreStaffList = 0;
constexpr int16_t StaffSetList(int set) {
    return set == 0 ? kScoreStaffList : static_cast<int16_t>(set - 37);
}

// The distance between neighbouring staves of a list, downwards from the first.
constexpr int32_t kStaffGap = 288;

struct ListEntry {
    uint16_t staff;
    int32_t distance;
    bool operator==(const ListEntry& o) const { return staff == o.staff && distance == o.distance; }
};

// One entry's record.
Bytes StaffListEntry(uint16_t staff, int32_t distance);

std::vector<ListEntry> ReadStaffList(const RecordStore& partRecords, int16_t item);
// Replaces every entry of the list.
void WriteStaffList(RecordStore& partRecords, int16_t item, const std::vector<ListEntry>& list);
