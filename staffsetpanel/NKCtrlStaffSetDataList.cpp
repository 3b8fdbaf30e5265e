/*
 * Builds and updates the panel's staff set list from StaffSetOverview descriptions of staff lists
 * the panel has already read. Fill makes kStaffSetRows rows of five empty cells and fills them.
 * RefreshRows and RefreshRowTexts rewrite the cells of existing rows in place, so a row the list
 * lacks is left alone. SetCount keeps each shown stave count in the row's UserData, and
 * CountsMatch compares those counts with fresh lists to tell whether the list is out of date.
 * Selection and double-click go to the owner, and tips to StaffSetRowTip.
 */
#include "staffsetpanel/NKCtrlStaffSetDataList.h"

#include "framework/core/NKString.h"
#include "framework/ui/NKResourceWindow.h"
#include "staffsetpanel/StaffSetTip.h"

namespace {

enum Column { kSlotColumn, kNameColumn, kStavesColumn, kTopColumn, kBottomColumn, kColumnCount };

struct ColumnHeading {
    const char* title;
    int32_t width;
};
// Widths in pixels at 96 dots per inch; the list view does not scale them with its font.
constexpr ColumnHeading kHeadings[kColumnCount] = {
    {"#", 40}, {"Name", 110}, {"Staves", 50}, {"Top", 80}, {"Bottom", 80}};

// A row's cells are the NKStrings Fill added in Column order, so the column is the item index.
NKString* Cell(NKDataListRow* row, Column column) {
    return static_cast<NKString*>(row->GetItemAt(column));
}

// How a row shows a count below 1: a set row shows "-"; the all-staves row shows its count
// as a number also when the score has no staves.
enum class NoStaves { kDash, kNumber };

// Only row 0 shows zero as a number. A set with no staves shows "-", while a score with no staves
// shows 0 in row 0.
NoStaves NoStavesShownIn(int32_t row) {
    return row == kAllStavesRow ? NoStaves::kNumber : NoStaves::kDash;
}

void SetCount(NKDataListRow* row, int32_t count, NoStaves none) {
    // UserData takes the count whatever the cell shows, so a dash row still compares by number in
    // CountsMatch.
    row->UserData = count;
    if (none == NoStaves::kDash && count < 1)
        Cell(row, kStavesColumn)->AssignNarrow("-");
    else
        Cell(row, kStavesColumn)->AssignNumber(count);
}

void ShowSummary(NKDataListRow* row, const StaffSetSummary& summary) {
    Cell(row, kNameColumn)->Assign(&summary.name);
    Cell(row, kTopColumn)->Assign(&summary.top);
    Cell(row, kBottomColumn)->Assign(&summary.bottom);
}

} // namespace

NKCtrlStaffSetDataList::NKCtrlStaffSetDataList(StaffSetListOwner* owner)
    : NKCtrlDataList(NK_PANEL_SET_LIST), owner_(owner) {}

void NKCtrlStaffSetDataList::RowSelected(int32_t item) {
    owner_->StaffSetRowSelected(item);
}

void NKCtrlStaffSetDataList::RowDoubleClicked() {
    owner_->StaffSetRowDoubleClicked();
}

bool NKCtrlStaffSetDataList::RowTip(int32_t item, NKString* tip) {
    return StaffSetRowTip(tip, item);
}

void NKCtrlStaffSetDataList::AddColumns() {
    for (const ColumnHeading& heading : kHeadings) {
        NKString title(heading.title);
        // The window that holds the list knows the dialog's scale.
        AddColumn(&title, window->ScaledWidth(heading.width));
    }
}

void NKCtrlStaffSetDataList::Fill(const ListEndsOfRows& lists) {
    RemoveAllRows();
    StaffSetOverview overview;
    overview.Describe(lists);
    for (int32_t index = 0; index < kStaffSetRows; ++index) {
        auto* row = new NKDataListRow();
        for (int column = 0; column < kColumnCount; ++column)
            row->Add(new NKString(""));
        // Row 0 gets a fixed slot and name and no top or bottom, but its count still comes from
        // the overview's row 0.
        if (index == kAllStavesRow) {
            Cell(row, kSlotColumn)->AssignNarrow("-");
            Cell(row, kNameColumn)->AssignNarrow("All Staves");
        } else {
            // A set row shows its list index in the slot column.
            Cell(row, kSlotColumn)->AssignNumber(index);
            ShowSummary(row, overview.Row(index));
        }
        SetCount(row, overview.Row(index).count, NoStavesShownIn(index));
        AddRow(row);
    }
}

void NKCtrlStaffSetDataList::RefreshRows(const ListEndsOfRows& lists) {
    StaffSetOverview overview;
    overview.Describe(lists);
    for (int32_t index = 0; index < kStaffSetRows; ++index) {
        NKDataListRow* row = RowOfItem(index);
        // A row that does not exist yet, such as before Fill, is passed over rather than made.
        if (!row)
            continue;
        if (index != kAllStavesRow)
            ShowSummary(row, overview.Row(index));
        SetCount(row, overview.Row(index).count, NoStavesShownIn(index));
    }
}

void NKCtrlStaffSetDataList::RefreshRowTexts(int32_t set) {
    // Numbers that are not staff set slots, and rows not yet made, are ignored. Only this set's
    // list is read, so the row's count and UserData stay as they were.
    NKDataListRow* row = IsStaffSetSlot(set) ? RowOfItem(ListRowOfSet(set)) : nullptr;
    if (!row)
        return;
    StaffSetOverview overview;
    overview.ReadRow(set);
    ShowSummary(row, overview.Row(ListRowOfSet(set)));
}

bool NKCtrlStaffSetDataList::CountsMatch(const ListEndsOfRows& lists) {
    for (int32_t index = 0; index < kStaffSetRows; ++index) {
        NKDataListRow* row = RowOfItem(index);
        // Missing rows count as matching. A row showing 3 while its list now holds 4 makes this
        // false.
        if (row && row->UserData != lists[index].count)
            return false;
    }
    return true;
}

void NKCtrlStaffSetDataList::RedrawRows() {
    // Covers rows 0 through kStaffSetRows - 1, every row Fill makes.
    RedrawItems(kAllStavesRow, kStaffSetRows - 1);
}
