// The panel's list: row 0 for all staves of the score, then one row for each staff set slot,
// each showing the slot, the set's name, its stave count and its top and bottom staff.
// Each row's UserData holds the stave count its "Staves" cell shows, which is how the list
// notices that the document changed under it. Filling the list and refreshing every row take
// the staff lists the panel has read, and read only what the lists do not hold: the sets'
// names and the names of their top and bottom staves. The list reads staff lists itself in
// two places: refreshing one set's row reads that set's list, and a row's tip, asked for
// while the mouse rests on the row, reads the set's list, or for row 0 every list.
#pragma once

#include "framework/ui/NKCtrlDataList.h"
#include "resources/StaffSetPanelIds.h"
#include "staffsetpanel/StaffSetOverview.h"
#include "staffsetpanel/StaffSetSlots.h"

// What the list tells the window that owns it, which it knows only as this. Both calls come
// from the list's notifications, on the host's user-interface thread.
class StaffSetListOwner {
public:
    // The user made row the selected one: 0 for all staves, 1 to 8 a staff set slot.
    virtual void StaffSetRowSelected(int32_t row) = 0;
    // The user double-clicked a row, which the list has selected before.
    virtual void StaffSetRowDoubleClicked() = 0;

protected:
    ~StaffSetListOwner() = default;
};

class NKCtrlStaffSetDataList : public NKCtrlDataList {
public:
    // The owner outlives the list (it holds the list among its controls).
    explicit NKCtrlStaffSetDataList(StaffSetListOwner* owner);

    // Passed on to the owner.
    void RowSelected(int32_t item) override;
    void RowDoubleClicked() override;
    // The row's tip, read from the document as the list asks for it.
    bool RowTip(int32_t item, NKString* tip) override;

    // The five columns, in order.
    void AddColumns();
    // Empties the list and builds its rows afresh from the lists given.
    void Fill(const ListEndsOfRows& lists);
    // Updates every row's texts and counts in place from the lists given (row 0 keeps its
    // name, top and bottom).
    void RefreshRows(const ListEndsOfRows& lists);
    // Updates the name, top and bottom of one set's row from its list, read afresh; its count
    // stays as it was.
    void RefreshRowTexts(int32_t set);
    // True while every row's stave count is the count of its list in lists.
    bool CountsMatch(const ListEndsOfRows& lists);
    // Asks the list view to draw every row again.
    void RedrawRows();

private:
    StaffSetListOwner* owner_;
};
