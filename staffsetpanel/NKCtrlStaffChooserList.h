// The staves chooser's list: one row for each staff of the score, in score order, with a check
// box, the staff's name and the sets that hold it. A row's UserData is its staff's number;
// its check box is the row's checked state, which the list view reports as the user toggles
// it.
#pragma once

#include <vector>

#include "framework/ui/NKCtrlDataList.h"
#include "staffsetpanel/StaffChoice.h"

class NKCtrlStaffChooserList : public NKCtrlDataList {
public:
    NKCtrlStaffChooserList();

    // The check-box style and the two columns, once the dialog exists.
    void SetUp();
    // Empties the list and makes its rows, the first one focused.
    void Fill(const std::vector<ChoosableStaff>& staves);
    // The staves whose boxes are checked, in the list's order.
    std::vector<int16_t> CheckedStaves();
};
