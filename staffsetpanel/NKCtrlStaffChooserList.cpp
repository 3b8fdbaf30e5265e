/*
 * Shapes and fills the staves chooser's list view. SetUp adds check boxes, whole-row selection and
 * two columns whose widths are scaled by the holding window. Fill replaces every row from the
 * choosable staves, storing each staff's number in UserData and its choice in checked.
 * CheckedStaves reads those rows back and turns the checked ones into staff numbers.
 */
#include "staffsetpanel/NKCtrlStaffChooserList.h"

#include "framework/ui/NKResourceWindow.h"
#include "resources/StaffSetPanelIds.h"

namespace {

enum Column { kStaffColumn, kSetsColumn, kColumnCount };

struct ColumnHeading {
    const char* title;
    int32_t width;
};
// Widths in pixels at 96 dots per inch, scaled with the dialog's font; the staff's name
// comes first, where the list view looks for what the user types.
constexpr ColumnHeading kHeadings[kColumnCount] = {{"Staff", 170}, {"In Sets", 70}};

} // namespace

NKCtrlStaffChooserList::NKCtrlStaffChooserList() : NKCtrlDataList(NK_CHOOSER_STAFF_LIST) {}

void NKCtrlStaffChooserList::SetUp() {
    SetExtendedStyle(ExtendedStyle() | LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
    for (const ColumnHeading& heading : kHeadings) {
        NKString title(heading.title);
        // window is the dialog that holds the list, so SetUp needs the dialog made before it runs.
        AddColumn(&title, window->ScaledWidth(heading.width));
    }
}

void NKCtrlStaffChooserList::Fill(const std::vector<ChoosableStaff>& staves) {
    RemoveAllRows();
    for (const ChoosableStaff& staff : staves) {
        auto* row = new NKDataListRow();
        row->Add(new NKString(staff.name));
        row->Add(new NKString(staff.sets));
        row->UserData = staff.staff;
        row->checked = staff.checked;
        AddRow(row);
    }
    // Row 0 is focused and selected so keys have a row to start from; with no staves, nothing is
    // selected.
    if (!staves.empty())
        SetItemState(0, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
}

std::vector<int16_t> NKCtrlStaffChooserList::CheckedStaves() {
    std::vector<int16_t> checked;
    for (int32_t i = 0; i < rows.Count(); ++i) {
        const auto* row = static_cast<const NKDataListRow*>(rows.GetItemAt(i));
        // Rows with no item are skipped, and UserData is narrowed back to the staff number Fill
        // stored.
        if (row && row->checked)
            checked.push_back(static_cast<int16_t>(row->UserData));
    }
    return checked;
}
