// What the staves chooser offers for one slot: every staff of the score in score order, with
// its display name, the sets that already hold it, and whether it starts checked (a set's own
// staves; for an empty slot, the staves selected in the score). Read as the chooser opens,
// the lists with the score (part 0) current: the main list once, each staff's name once and
// each set's list once, the least the host's interface allows.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/NKString.h"

struct ChoosableStaff {
    int16_t staff = 0;
    NKString name;
    NKString sets; // "1, 3"; empty when no set holds the staff
    bool checked = false;
};

class StaffChoice {
public:
    // False when a list could not be read whole: a chooser that showed part of the score
    // would drop the staves it left out of the set.
    bool Read(int32_t set);

    const std::vector<ChoosableStaff>& Staves() const { return staves_; }

private:
    std::vector<ChoosableStaff> staves_;
};

// The checked staves in the order of the score's main list, each once: the order a set's list
// is written in. A staff the list no longer holds is left out.
std::vector<int16_t> InScoreOrder(const std::vector<int16_t>& scoreList,
                                  const std::vector<int16_t>& checked);
