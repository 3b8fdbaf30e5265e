/*
 * Finds the plug-in's open staves chooser and panel among the dialogs PluginDialogs lists, and
 * reads the chooser back as text for the simulated host. The two kinds of dialog are told apart by
 * whether the dialog has the chooser's staff list item. The description functions list each row's
 * check state, 1-based position, staff name and sets, then the focused row, and then the window's
 * and the list's geometry. ChooserRowOf and ChooserButton turn a staff given by position or name,
 * and a button given by its caption, into something a caller can drive. Both description functions
 * answer "the chooser is not open" for a null or destroyed window.
 */
#include "simhost/desktop/ChooserView.h"

#include <vector>

#include "resources/StaffSetPanelIds.h"
#include "simhost/desktop/PanelView.h"
#include "simhost/desktop/PluginDialogs.h"
#include "simhost/documents/UtfConversion.h"

namespace {

// The state image of a checked box: image 2 of the list view's check boxes.
constexpr UINT kCheckedImage = 2u << 12;

int RowCount(HWND list) {
    return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

} // namespace

// Returns the first listed dialog that has the staff list, or null when no dialog has it.
HWND OpenChooser() {
    for (HWND dialog : PluginDialogs::Open())
        if (IsChooser(dialog))
            return dialog;
    return nullptr;
}

HWND OpenPanel() {
    // The newest: a panel closed by a path that left its dialog behind is not the one open.
    const std::vector<HWND> open = PluginDialogs::Open();
    for (auto dialog = open.rbegin(); dialog != open.rend(); ++dialog)
        if (!IsChooser(*dialog))
            return *dialog;
    return nullptr;
}

// Id 201 is not among the panel's item ids in StaffSetPanelIds.h, so only the chooser has this
// item.
bool IsChooser(HWND dialog) {
    return dialog && GetDlgItem(dialog, NK_CHOOSER_STAFF_LIST) != nullptr;
}

HWND ChooserList(HWND chooser) {
    return chooser ? GetDlgItem(chooser, NK_CHOOSER_STAFF_LIST) : nullptr;
}

// The state image bits hold the check box's image index, and only index 2 counts as checked. A row
// with no check box has index 0 and reads as unchecked.
bool IsRowChecked(HWND list, int row) {
    const auto state = static_cast<UINT>(
        SendMessageW(list, LVM_GETITEMSTATE, static_cast<WPARAM>(row), LVIS_STATEIMAGEMASK));
    return (state & LVIS_STATEIMAGEMASK) == kCheckedImage;
}

std::string DescribeChooser(HWND chooser, const std::string& indent) {
    if (!chooser || !IsWindow(chooser))
        return indent + "the chooser is not open\n";
    std::string out = indent + "chooser \"" + Utf16ToUtf8(TextOf(chooser)) + "\"" +
                      (IsWindowEnabled(chooser) ? "" : ", disabled") + "\n";
    const HWND list = ChooserList(chooser);
    // Row 2, checked, with sets in column 1 prints as "[x] 3 name  (sets text)". When column 1 is
    // empty, the sets part is left out.
    for (int row = 0; row < RowCount(list); ++row) {
        const std::string sets = ListCellText(list, row, 1);
        out += indent + (IsRowChecked(list, row) ? "[x] " : "[ ] ") + std::to_string(row + 1) +
               " " + ListCellText(list, row, 0) + (sets.empty() ? "" : "  (sets " + sets + ")") +
               "\n";
    }
    // Searching from -1 starts at the first row; an answer of -1 means that no row has the focus.
    const auto focused = static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    out += indent + "focused row: " + (focused < 0 ? "none" : std::to_string(focused + 1)) + "\n";
    return out;
}

std::string DescribeChooserLayout(HWND chooser, const std::string& indent) {
    if (!chooser || !IsWindow(chooser))
        return indent + "the chooser is not open\n";
    RECT outer{};
    GetWindowRect(chooser, &outer);
    // The chooser counts as whole only when all four edges lie within the primary screen's size.
    const bool whole = outer.left >= 0 && outer.top >= 0 &&
                       outer.right <= GetSystemMetrics(SM_CXSCREEN) &&
                       outer.bottom <= GetSystemMetrics(SM_CYSCREEN);
    std::string out = indent + "chooser at " + std::to_string(outer.left) + ", " +
                      std::to_string(outer.top) + ", " + std::to_string(outer.right - outer.left) +
                      " x " + std::to_string(outer.bottom - outer.top) +
                      (whole ? ", whole on the screen" : ", partly off the screen") + "\n";
    const HWND list = ChooserList(chooser);
    // Its outer width: the client area is narrower by the scroll bar where one shows.
    RECT listRect{};
    GetWindowRect(list, &listRect);
    int columns = 0;
    const std::string titles = ColumnTitlesAndWidths(ListColumns(list), columns);
    out += indent + titles + "; " + std::to_string(columns) + " of the list's " +
           std::to_string(listRect.right - listRect.left) + " pixels\n";
    // With the list scrolled to its top: the rows between the first one's top and the list's
    // bottom edge.
    SendMessageW(list, LVM_ENSUREVISIBLE, 0, FALSE);
    RECT first{}, client{};
    first.left = LVIR_BOUNDS;
    GetClientRect(list, &client);
    if (SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&first)) &&
        first.bottom > first.top) {
        // With the first row's top at 24, the client bottom at 224 and a row height of 20, (224 -
        // 24) / 20 gives 10. The integer division leaves out a row that is only partly shown.
        const long rows = (client.bottom - first.top) / (first.bottom - first.top);
        RECT label{};
        label.left = LVIR_LABEL;
        SendMessageW(list, LVM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&label));
        out += indent + "rows shown at once: " + std::to_string(rows) + " of " +
               std::to_string(RowCount(list)) + ", " + std::to_string(first.bottom - first.top) +
               " pixels high each, below a header of " + std::to_string(first.top) +
               "; a row's check box is " + std::to_string(label.left - first.left) +
               " pixels wide\n";
    }
    return out;
}

int ChooserRowOf(HWND chooser, const std::string& staff) {
    const HWND list = ChooserList(chooser);
    const int rows = RowCount(list);
    // A string of up to four digits is read as a 1-based position: "3" gives row 2, and "0" or any
    // value above the row count gives -1. Such a string is never matched against names. Any other
    // text must equal column 0 exactly, and the first matching row wins.
    if (!staff.empty() && staff.size() <= 4 &&
        staff.find_first_not_of("0123456789") == std::string::npos) {
        const int position = std::stoi(staff);
        return position >= 1 && position <= rows ? position - 1 : -1;
    }
    for (int row = 0; row < rows; ++row)
        if (ListCellText(list, row, 0) == staff)
            return row;
    return -1;
}

HWND ChooserButton(HWND chooser, const std::string& caption) {
    // Only OK and Cancel are searched. The caption must equal the button's text exactly.
    for (int id : {NK_CHOOSER_OK, NK_CHOOSER_CANCEL}) {
        const HWND button = chooser ? GetDlgItem(chooser, id) : nullptr;
        if (button && Utf16ToUtf8(TextOf(button)) == caption)
            return button;
    }
    return nullptr;
}
