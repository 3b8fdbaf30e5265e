#include "simhost/desktop/ChooserView.h"

#include <vector>

#include "resources/StaffSetPanelIds.h"
#include "simhost/desktop/PanelView.h"
#include "simhost/documents/UtfConversion.h"

namespace {

// The state image of a checked box: image 2 of the list view's check boxes.
constexpr UINT kCheckedImage = 2u << 12;

int RowCount(HWND list) {
    return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
}

std::string Cell(HWND list, int row, int column) {
    std::vector<WCHAR> buffer(600, 0);
    LVITEMW request{};
    request.iSubItem = column;
    request.pszText = buffer.data();
    request.cchTextMax = static_cast<int>(buffer.size());
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(&request));
    std::u16string units;
    for (const WCHAR* unit = request.pszText; unit && *unit; ++unit)
        units.push_back(static_cast<char16_t>(*unit));
    return Utf16ToUtf8(units);
}

} // namespace

bool IsChooser(HWND dialog) {
    return dialog && GetDlgItem(dialog, NK_CHOOSER_STAFF_LIST) != nullptr;
}

HWND ChooserList(HWND chooser) {
    return chooser ? GetDlgItem(chooser, NK_CHOOSER_STAFF_LIST) : nullptr;
}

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
    for (int row = 0; row < RowCount(list); ++row) {
        const std::string sets = Cell(list, row, 1);
        out += indent + (IsRowChecked(list, row) ? "[x] " : "[ ] ") + std::to_string(row + 1) +
               " " + Cell(list, row, 0) + (sets.empty() ? "" : "  (sets " + sets + ")") + "\n";
    }
    const auto focused = static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    out += indent + "focused row: " + (focused < 0 ? "none" : std::to_string(focused + 1)) + "\n";
    return out;
}

int ChooserRowOf(HWND chooser, const std::string& staff) {
    const HWND list = ChooserList(chooser);
    const int rows = RowCount(list);
    if (!staff.empty() && staff.size() <= 4 &&
        staff.find_first_not_of("0123456789") == std::string::npos) {
        const int position = std::stoi(staff);
        return position >= 1 && position <= rows ? position - 1 : -1;
    }
    for (int row = 0; row < rows; ++row)
        if (Cell(list, row, 0) == staff)
            return row;
    return -1;
}

HWND ChooserButton(HWND chooser, const std::string& caption) {
    for (int id : {NK_CHOOSER_OK, NK_CHOOSER_CANCEL}) {
        const HWND button = chooser ? GetDlgItem(chooser, id) : nullptr;
        if (button && Utf16ToUtf8(TextOf(button)) == caption)
            return button;
    }
    return nullptr;
}
