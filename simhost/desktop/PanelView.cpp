/*
 * Turns the live panel dialog into plain text for transcripts, reading everything through Win32
 * calls and list view messages and nothing of the plug-in's own state. DescribePanel builds a
 * header line, the list table (PanelRows reads each cell with ListCellText and ListTable lays the
 * rows out), the selection, the enabled and disabled items and the name field. DescribeFocus,
 * DescribeNameField and DescribeColumns each add one more line. Items are walked in
 * kItemsInTabOrder, so the enabled lists and the default-button search follow tab order, and
 * buttons are found by caption rather than by id.
 */
#include "simhost/desktop/PanelView.h"

#include <algorithm>
#include <vector>

#include "simhost/desktop/ChooserView.h"
#include "simhost/desktop/PanelFacts.h"
#include "simhost/documents/UtfConversion.h"

namespace {

using PanelFacts::kItemsInTabOrder;

// PanelRows, Row and the header in ListTable all work with this count, so each row passed to Row
// must hold at least five cells.
constexpr int kColumns = 5;
// Minimum widths in characters. Longer text is kept whole and pushes the later columns to the
// right.
const int kColumnWidths[kColumns] = {3, 22, 7, 24, 24};

// Windows' WCHAR is 16 bits; the substitute's is char16_t already.
std::u16string Units(const WCHAR* text) {
    std::u16string units;
    for (const WCHAR* unit = text; unit && *unit; ++unit)
        units.push_back(static_cast<char16_t>(*unit));
    return units;
}

} // namespace

// The list view fills a 600-unit buffer, so a longer cell comes back cut to fit.
std::string ListCellText(HWND list, int item, int column) {
    std::vector<WCHAR> buffer(600, 0);
    LVITEMW request{};
    request.iSubItem = column;
    request.pszText = buffer.data();
    request.cchTextMax = static_cast<int>(buffer.size());
    SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(&request));
    // Reads request.pszText rather than the buffer, because the list view may point it at text of
    // its own.
    return Utf16ToUtf8(Units(request.pszText));
}

namespace {

// Pads by characters, not bytes, so names with accents keep the columns straight.
std::string Padded(const std::string& text, size_t width) {
    // Counts characters, not bytes: "Flöte" is 6 bytes but 5 characters, so at width 22 it gets 17
    // spaces.
    const size_t characters = Utf8CharacterCount(text);
    return characters >= width ? text : text + std::string(width - characters, ' ');
}

std::string Row(const std::vector<std::string>& cells) {
    std::string line;
    for (int c = 0; c < kColumns; ++c)
        line += (c ? " | " : "") + Padded(cells[c], kColumnWidths[c]);
    // Trims the padding of the last cells, for example after an empty Bottom cell, so lines carry
    // no trailing blanks.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return line;
}

// The list and the name field are named by their role, since their text is not a caption. Every
// other item is its caption in quotes, ampersand included, such as "&Close".
std::string ItemName(HWND panel, int id) {
    if (id == NK_PANEL_SET_LIST)
        return "list";
    if (id == NK_PANEL_NAME_FIELD)
        return "name field";
    return "\"" + Utf16ToUtf8(TextOf(GetDlgItem(panel, id))) + "\"";
}

// A client area of zero height means folded. With LeftOut and nothing to report, the empty result
// drops the header line. A window from 100,50 to 400,350 reads "at 100, 50, 300 x 300".
std::string PanelLine(HWND panel, const std::string& indent, PanelPlacement placement) {
    RECT outer{}, client{};
    GetWindowRect(panel, &outer);
    GetClientRect(panel, &client);
    std::string state;
    if (client.bottom - client.top == 0)
        state += ", folded to its caption bar";
    if (!IsWindowEnabled(panel))
        state += ", disabled";
    if (placement == PanelPlacement::LeftOut && state.empty())
        return "";
    std::string line = indent + "panel \"" + Utf16ToUtf8(TextOf(panel)) + "\"";
    if (placement == PanelPlacement::Shown)
        line += " at " + std::to_string(outer.left) + ", " + std::to_string(outer.top) + ", " +
                std::to_string(outer.right - outer.left) + " x " +
                std::to_string(outer.bottom - outer.top);
    return line + state + "\n";
}

} // namespace

std::vector<std::vector<std::string>> PanelRows(HWND panel) {
    HWND list = PanelList(panel);
    std::vector<std::vector<std::string>> rows;
    // Rows come in the list's own order, as many as LVM_GETITEMCOUNT reports.
    const auto items = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int item = 0; item < items; ++item) {
        rows.emplace_back();
        for (int c = 0; c < kColumns; ++c)
            rows.back().push_back(ListCellText(list, item, c));
    }
    return rows;
}

std::string ListTable(const std::vector<std::vector<std::string>>& rows,
                      const std::string& indent) {
    // The titles go through Row so they line up with the cells beneath them.
    std::string out = indent + Row({"#", "Name", "Staves", "Top", "Bottom"}) + "\n";
    for (const std::vector<std::string>& cells : rows)
        out += indent + Row(cells) + "\n";
    return out;
}

std::u16string TextOf(HWND window) {
    // One extra unit for the terminator. The copy below stops at the first zero, so text shorter
    // than reported loses no characters and gains none.
    std::vector<WCHAR> buffer(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, 0);
    GetWindowTextW(window, buffer.data(), static_cast<int>(buffer.size()));
    std::u16string text;
    for (WCHAR unit : buffer) {
        if (!unit)
            break;
        text.push_back(static_cast<char16_t>(unit));
    }
    return text;
}

HWND PanelList(HWND panel) {
    return panel ? GetDlgItem(panel, NK_PANEL_SET_LIST) : nullptr;
}

HWND PanelNameField(HWND panel) {
    return panel ? GetDlgItem(panel, NK_PANEL_NAME_FIELD) : nullptr;
}

// Compares the whole caption, ampersand included, and returns the first match in tab order. The
// list and name field are skipped so their text can never match.
HWND FindButton(HWND panel, const std::string& caption) {
    if (!panel)
        return nullptr;
    for (int id : kItemsInTabOrder)
        if (id != NK_PANEL_SET_LIST && id != NK_PANEL_NAME_FIELD &&
            Utf16ToUtf8(TextOf(GetDlgItem(panel, id))) == caption)
            return GetDlgItem(panel, id);
    return nullptr;
}

std::string DescribePanel(HWND panel, const std::string& indent, PanelPlacement placement) {
    // A null or already destroyed panel gives this one line instead of a description.
    if (!panel || !IsWindow(panel))
        return indent + "the panel is not open\n";
    std::string out = PanelLine(panel, indent, placement);

    HWND list = PanelList(panel);
    out += ListTable(PanelRows(panel), indent);
    // Searching from -1 finds the first selected row. The selection mark is added only when it
    // differs, as in "selected row: none (selection mark 2)".
    const auto selected = static_cast<int>(
        SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    const auto mark = static_cast<int>(SendMessageW(list, LVM_GETSELECTIONMARK, 0, 0));
    out += indent + "selected row: " + (selected < 0 ? "none" : std::to_string(selected));
    if (mark != selected)
        out += " (selection mark " + std::to_string(mark) + ")";
    out += "\n";

    std::string enabled, disabled;
    for (int id : kItemsInTabOrder) {
        // Only the list is skipped, so the name field appears in one of the two groups.
        if (id == NK_PANEL_SET_LIST)
            continue;
        std::string& into = IsWindowEnabled(GetDlgItem(panel, id)) ? enabled : disabled;
        into += (into.empty() ? "" : ", ") + ItemName(panel, id);
    }
    out += indent + "enabled: " + (enabled.empty() ? "nothing" : enabled) + "\n";
    out += indent + "disabled: " + (disabled.empty() ? "nothing" : disabled) + "\n";
    out += indent + "name field: \"" + Utf16ToUtf8(TextOf(PanelNameField(panel))) + "\"\n";
    return out;
}

std::string DescribeNameField(HWND panel, const std::string& indent) {
    const HWND field = PanelNameField(panel);
    const std::u16string text = TextOf(field);
    DWORD start = 0, end = 0;
    SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // The bounds from EM_GETSEL are clamped to the text, with end never before start: start 5 and
    // end 2 on "abcd" become 4 and 4, the caret after "abcd".
    start = std::min<DWORD>(start, static_cast<DWORD>(text.size()));
    end = std::min<DWORD>(std::max(start, end), static_cast<DWORD>(text.size()));
    std::string out = indent + "name field: \"" + Utf16ToUtf8(text) + "\", ";
    if (start != end)
        out += "\"" + Utf16ToUtf8(text.substr(start, end - start)) + "\" selected";
    else if (start == 0)
        out += "the caret at the start";
    else
        out += "the caret after \"" + Utf16ToUtf8(text.substr(0, start)) + "\"";
    return out + "\n";
}

std::string DescribeColumns(HWND panel, const std::string& indent) {
    return DescribeListColumns(PanelList(panel), indent);
}

std::vector<std::pair<std::string, int>> ListColumns(HWND list) {
    std::vector<std::pair<std::string, int>> columns;
    // Stops when LVM_GETCOLUMNW fails for a column past the last. A title keeps at most 63 units
    // plus the terminator.
    for (int column = 0;; ++column) {
        WCHAR title[64] = {};
        LVCOLUMNW request{};
        request.mask = LVCF_TEXT;
        request.pszText = title;
        request.cchTextMax = 64;
        if (!SendMessageW(list, LVM_GETCOLUMNW, static_cast<WPARAM>(column),
                          reinterpret_cast<LPARAM>(&request)))
            return columns;
        const auto width = static_cast<int>(
            SendMessageW(list, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
        columns.emplace_back(Utf16ToUtf8(Units(title)), width);
    }
}

std::string ColumnTitlesAndWidths(const std::vector<std::pair<std::string, int>>& columns,
                                  int& total) {
    std::string out = "columns:";
    // total is reset, so the caller's earlier value never adds in.
    total = 0;
    for (size_t column = 0; column < columns.size(); ++column) {
        total += columns[column].second;
        out += std::string(column ? ", \"" : " \"") + columns[column].first + "\" " +
               std::to_string(columns[column].second);
    }
    return out;
}

std::string DescribeListColumns(HWND list, const std::string& indent) {
    int total = 0;
    std::string out = indent + ColumnTitlesAndWidths(ListColumns(list), total);
    RECT client{};
    GetClientRect(list, &client);
    const long clientWidth = static_cast<long>(client.right - client.left);
    out +=
        "; " + std::to_string(total) + " of the list's " + std::to_string(clientWidth) + " pixels";
    if (clientWidth > 0)
        out += " (" + std::to_string((total * 100 + clientWidth / 2) / clientWidth) + " %)";
    return out + "\n";
}

namespace {

// Checks run in order: the panel, its items, the chooser, the chooser's items, then the host
// window and its ancestors. A chooser list row is reported from 1 as a staff number, so no focused
// row reads staff 0.
std::string FocusName(HWND panel, HWND hostWindow, HWND focus) {
    if (!focus)
        return "nothing";
    if (panel && focus == panel)
        return "the panel";
    if (panel && GetParent(focus) == panel) {
        const int id = GetDlgCtrlID(focus);
        if (id == NK_PANEL_SET_LIST) {
            const auto row = static_cast<int>(
                SendMessageW(focus, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
            return row < 0 ? "the list, no row" : "the list, row " + std::to_string(row);
        }
        if (id == NK_PANEL_NAME_FIELD)
            return "the name field";
        return ItemName(panel, id);
    }
    if (IsChooser(focus))
        return "the chooser";
    if (IsChooser(GetParent(focus))) {
        if (focus != ChooserList(GetParent(focus)))
            return "the chooser's \"" + Utf16ToUtf8(TextOf(focus)) + "\"";
        const auto row = static_cast<int>(
            SendMessageW(focus, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
        return "the chooser's list, staff " + std::to_string(row + 1);
    }
    for (HWND w = focus; w; w = GetParent(w))
        if (w == hostWindow)
            return "the score";
    return "another window";
}

// The panel's push button drawn as the default one; "none" when no button is.
std::string DefaultButtonName(HWND panel) {
    for (int id : kItemsInTabOrder) {
        if (id == NK_PANEL_SET_LIST || id == NK_PANEL_NAME_FIELD)
            continue;
        // Only the button-type bits are compared, so other style flags cannot hide
        // BS_DEFPUSHBUTTON.
        const auto style = static_cast<DWORD>(GetWindowLongW(GetDlgItem(panel, id), GWL_STYLE));
        if ((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            return ItemName(panel, id);
    }
    return "none";
}

} // namespace

std::string DescribeFocus(HWND panel, HWND hostWindow, const std::string& indent) {
    std::string line = indent + "focus: " + FocusName(panel, hostWindow, GetFocus());
    // The default button is looked up only while the panel is a live window. The focus is still
    // named when it is closed.
    if (panel && IsWindow(panel))
        line += "; default button: " + DefaultButtonName(panel);
    return line + "\n";
}
