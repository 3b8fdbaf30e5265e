#include "platform/substitute/ListView.h"

#include <algorithm>
#include <cctype>
#include <cwctype>
#include <string>
#include <vector>

#include "platform/substitute/DisplayScale.h"
#include "platform/substitute/Window.h"

namespace {

using substitute::Find;

// Both follow the list's font, and with it the display's scale.
int HeaderHeight() {
    return substitute::DisplayScale().listHeaderHeight;
}
constexpr int kLabelLeft = 2;
constexpr UINT kUnchecked = INDEXTOSTATEIMAGEMASK(1);
constexpr UINT kChecked = INDEXTOSTATEIMAGEMASK(2);

struct Row {
    LPARAM data = 0;
    bool callback = false; // the text is asked of the parent
    std::u16string text;
    UINT state = 0; // every state bit but LVIS_FOCUSED, which the list keeps as focusedRow
};

struct Column {
    int format = 0;
    int width = 0;
    std::u16string title;
    int subItem = 0;
};

class ListData : public substitute::ControlData {
public:
    std::vector<Column> columns;
    std::vector<Row> rows;
    int focusedRow = -1;
    int mark = -1;
    DWORD extendedStyle = 0;
    bool buttonDown = false;      // a WM_LBUTTONDOWN waits for its WM_LBUTTONUP
    bool rightButtonDown = false; // and a WM_RBUTTONDOWN for its WM_RBUTTONUP
    std::u16string typed;         // the characters of the typing search, and when the last came
    DWORD typedAt = 0;

    bool Has(int row) const { return row >= 0 && row < static_cast<int>(rows.size()); }
    int Count() const { return static_cast<int>(rows.size()); }
    UINT StateOf(int row) const { return rows[row].state | (focusedRow == row ? LVIS_FOCUSED : 0); }
};

ListData* DataOf(HWND list) {
    return substitute::ControlOf<ListData>(list);
}

bool Has(HWND list, int row) {
    const ListData* data = DataOf(list);
    return data && data->Has(row);
}

// Sends a notification to the parent. The parent may do anything meanwhile, destroying the
// list included: callers look their data up again afterwards.
LRESULT Notify(HWND list, NMHDR& header, UINT code) {
    const substitute::Window* window = Find(list);
    if (!window)
        return 0;
    header.hwndFrom = list;
    header.idFrom = static_cast<UINT_PTR>(window->id);
    header.code = code;
    return SendMessageW(window->parent, WM_NOTIFY, static_cast<WPARAM>(window->id),
                        reinterpret_cast<LPARAM>(&header));
}

LRESULT NotifyChange(HWND list, UINT code, int row, UINT newState, UINT oldState, LPARAM data) {
    NMLISTVIEW change{};
    change.iItem = row;
    change.uNewState = newState;
    change.uOldState = oldState;
    change.uChanged = LVIF_STATE;
    change.lParam = data;
    return Notify(list, change.hdr, code);
}

bool SetState(HWND list, int row, UINT state, UINT mask);

void DeselectAllBut(HWND list, int keep) {
    for (int row = 0; Has(list, row); ++row)
        if (row != keep && (DataOf(list)->rows[row].state & LVIS_SELECTED))
            SetState(list, row, 0, LVIS_SELECTED);
}

// The change itself, between LVN_ITEMCHANGING and LVN_ITEMCHANGED: plain bits, then the
// selection (a single-selection list first deselects the others), then the focus.
void ApplyState(HWND list, int row, UINT state, UINT mask) {
    ListData* data = DataOf(list);
    const UINT plain = mask & ~(LVIS_SELECTED | LVIS_FOCUSED);
    data->rows[row].state = (data->rows[row].state & ~plain) | (state & plain);
    if (state & mask & LVIS_SELECTED) {
        if (Find(list)->style & LVS_SINGLESEL)
            DeselectAllBut(list, row);
        if (!Has(list, row))
            return;
        DataOf(list)->rows[row].state |= LVIS_SELECTED;
    } else if (mask & LVIS_SELECTED) {
        data->rows[row].state &= ~LVIS_SELECTED;
    }
    data = DataOf(list);
    if (state & mask & LVIS_FOCUSED) {
        if (data->focusedRow == -1 && data->mark == -1)
            data->mark = row;
        if (data->focusedRow != -1)
            SetState(list, data->focusedRow, 0, LVIS_FOCUSED);
        if (Has(list, row))
            DataOf(list)->focusedRow = row;
    } else if ((mask & LVIS_FOCUSED) && data->focusedRow == row) {
        data->focusedRow = -1;
    }
}

bool SetState(HWND list, int row, UINT state, UINT mask) {
    if (!Has(list, row))
        return false;
    const UINT oldState = DataOf(list)->StateOf(row);
    const UINT newState = (oldState & ~mask) | (state & mask);
    if (NotifyChange(list, LVN_ITEMCHANGING, row, newState, oldState, DataOf(list)->rows[row].data))
        return false;
    if (!Has(list, row))
        return false;
    if (newState == oldState)
        return true;
    ApplyState(list, row, state, mask);
    if (Has(list, row))
        NotifyChange(list, LVN_ITEMCHANGED, row, newState, oldState, DataOf(list)->rows[row].data);
    return true;
}

LRESULT Insert(HWND list, const LVITEMW* item) {
    ListData* data = DataOf(list);
    if (!item || item->iSubItem != 0 || item->iItem < 0)
        return -1;
    const int row = std::min(item->iItem, data->Count());
    Row added;
    if (item->mask & LVIF_PARAM)
        added.data = item->lParam;
    if (item->mask & LVIF_TEXT) {
        added.callback = item->pszText == LPSTR_TEXTCALLBACKW;
        if (!added.callback && item->pszText)
            added.text = item->pszText;
    }
    // Measured under Wine: with check boxes a row starts unchecked.
    if (data->extendedStyle & LVS_EX_CHECKBOXES)
        added.state = kUnchecked;
    data->rows.insert(data->rows.begin() + row, added);
    if (data->focusedRow >= row)
        ++data->focusedRow;
    if (data->mark >= row)
        ++data->mark;
    const UINT state = (item->mask & LVIF_STATE) ? item->state & item->stateMask : 0;
    if (state) {
        NotifyChange(list, LVN_ITEMCHANGING, row, state, 0, 0);
        if (!Has(list, row))
            return row;
        ApplyState(list, row, item->state, item->stateMask);
        if (Has(list, row))
            NotifyChange(list, LVN_ITEMCHANGED, row, state, 0, DataOf(list)->rows[row].data);
    }
    if (Has(list, row)) {
        NMLISTVIEW inserted{};
        inserted.iItem = row;
        inserted.lParam = DataOf(list)->rows[row].data;
        Notify(list, inserted.hdr, LVN_INSERTITEM);
    }
    return row;
}

BOOL Delete(HWND list, int row) {
    if (!Has(list, row))
        return FALSE;
    const int focus = DataOf(list)->focusedRow;
    SetState(list, row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (!Has(list, row))
        return FALSE;
    NMLISTVIEW gone{};
    gone.iItem = row;
    gone.lParam = DataOf(list)->rows[row].data;
    Notify(list, gone.hdr, LVN_DELETEITEM);
    if (!Has(list, row))
        return FALSE;
    ListData* data = DataOf(list);
    data->rows.erase(data->rows.begin() + row);
    const int count = data->Count();
    if (data->mark > row)
        --data->mark;
    else if (data->mark == row && data->mark >= count)
        data->mark = count - 1;
    // The focus follows its row; the deleted row's focus passes to the row now in its place.
    data->focusedRow = focus < row ? focus : focus > row ? focus - 1 : std::min(row, count - 1);
    return TRUE;
}

BOOL DeleteAll(HWND list) {
    NMLISTVIEW all{};
    all.iItem = -1;
    if (!Notify(list, all.hdr, LVN_DELETEALLITEMS)) {
        for (int row = DataOf(list) ? DataOf(list)->Count() - 1 : -1; row >= 0; --row) {
            if (!Has(list, row))
                continue;
            NMLISTVIEW gone{};
            gone.iItem = row;
            gone.lParam = DataOf(list)->rows[row].data;
            Notify(list, gone.hdr, LVN_DELETEITEM);
        }
    }
    if (ListData* data = DataOf(list)) {
        data->rows.clear();
        data->focusedRow = data->mark = -1;
    }
    return TRUE;
}

int CopyInto(const WCHAR* source, WCHAR* buffer, int capacity) {
    int length = 0;
    while (length < capacity - 1 && source[length])
        ++length;
    std::copy_n(source, length, buffer);
    buffer[length] = 0;
    return length;
}

// The text of a cell into the caller's buffer; returns its length.
int ReadText(HWND list, int row, int subItem, WCHAR* buffer, int capacity) {
    if (!buffer || capacity <= 0 || subItem < 0 || !Has(list, row))
        return 0;
    buffer[0] = 0;
    const Row& stored = DataOf(list)->rows[row];
    if (subItem == 0 && !stored.callback)
        return CopyInto(stored.text.c_str(), buffer, capacity);
    NMLVDISPINFOW request{};
    request.item.mask = LVIF_TEXT;
    request.item.iItem = row;
    request.item.iSubItem = subItem;
    request.item.lParam = stored.data;
    request.item.pszText = buffer;
    request.item.cchTextMax = capacity;
    Notify(list, request.hdr, LVN_GETDISPINFOW);
    const WCHAR* answer = request.item.pszText;
    if (answer && answer != buffer && answer != LPSTR_TEXTCALLBACKW)
        CopyInto(answer, buffer, capacity);
    buffer[capacity - 1] = 0;
    // LVIF_DI_SETITEM in the answer: the list keeps the text and stops asking.
    if ((request.item.mask & LVIF_DI_SETITEM) && subItem == 0 && Has(list, row)) {
        Row& kept = DataOf(list)->rows[row];
        kept.callback = false;
        kept.text = buffer;
    }
    return static_cast<int>(std::u16string(buffer).size());
}

BOOL GetItem(HWND list, LVITEMW* item) {
    if (!item || !Has(list, item->iItem))
        return FALSE;
    const ListData* data = DataOf(list);
    if (item->mask & LVIF_PARAM)
        item->lParam = data->rows[item->iItem].data;
    if (item->mask & LVIF_STATE)
        item->state = item->iSubItem == 0 ? data->StateOf(item->iItem) & item->stateMask : 0;
    if (item->mask & LVIF_TEXT)
        ReadText(list, item->iItem, item->iSubItem, item->pszText, item->cchTextMax);
    return TRUE;
}

// The narrow form: the same, with the text cut to one byte per unit (units above 0xFF, which
// no code page here could show, become '?').
BOOL GetItemNarrow(HWND list, LVITEMA* item) {
    if (!item)
        return FALSE;
    LVITEMW wide{};
    wide.mask = item->mask;
    wide.iItem = item->iItem;
    wide.iSubItem = item->iSubItem;
    wide.stateMask = item->stateMask;
    std::u16string text(item->pszText && item->cchTextMax > 0 ? item->cchTextMax : 0, u'\0');
    wide.pszText = text.empty() ? nullptr : &text[0];
    wide.cchTextMax = static_cast<int>(text.size());
    if (!GetItem(list, &wide))
        return FALSE;
    item->lParam = wide.lParam;
    item->state = wide.state;
    if ((item->mask & LVIF_TEXT) && wide.pszText) {
        int i = 0;
        for (; i < item->cchTextMax - 1 && text[i]; ++i)
            item->pszText[i] = text[i] <= 0xFF ? static_cast<CHAR>(text[i]) : '?';
        item->pszText[i] = 0;
    }
    return TRUE;
}

char16_t Unit(CHAR narrow) {
    return static_cast<unsigned char>(narrow);
}
char16_t Unit(WCHAR wide) {
    return wide;
}

template <typename ColumnRecord> LRESULT InsertColumn(HWND list, int at, const ColumnRecord* c) {
    ListData* data = DataOf(list);
    if (!c || at < 0)
        return -1;
    const int index = std::min(at, static_cast<int>(data->columns.size()));
    Column column;
    if (c->mask & LVCF_FMT)
        column.format = c->fmt;
    if (c->mask & LVCF_WIDTH)
        column.width = c->cx;
    if ((c->mask & LVCF_TEXT) && c->pszText)
        for (auto* unit = c->pszText; *unit; ++unit)
            column.title.push_back(Unit(*unit));
    if (c->mask & LVCF_SUBITEM)
        column.subItem = c->iSubItem;
    data->columns.insert(data->columns.begin() + index, column);
    return index;
}

BOOL GetColumn(HWND list, int index, LVCOLUMNW* c) {
    const ListData* data = DataOf(list);
    if (!c || index < 0 || index >= static_cast<int>(data->columns.size()))
        return FALSE;
    const Column& column = data->columns[index];
    if (c->mask & LVCF_FMT)
        c->fmt = column.format;
    if (c->mask & LVCF_WIDTH)
        c->cx = column.width;
    if (c->mask & LVCF_SUBITEM)
        c->iSubItem = column.subItem;
    if ((c->mask & LVCF_TEXT) && c->pszText && c->cchTextMax > 0)
        CopyInto(column.title.c_str(), c->pszText, c->cchTextMax);
    return TRUE;
}

int TotalWidth(const ListData& data) {
    int total = 0;
    for (const Column& column : data.columns)
        total += column.width;
    return total;
}

bool HasCheckBoxes(const ListData& data) {
    return (data.extendedStyle & LVS_EX_CHECKBOXES) != 0;
}

// A row's check box, with LVS_EX_CHECKBOXES, is taller than the font at some scales.
int RowHeight(const ListData& data) {
    const substitute::ScaleMeasurements& scale = substitute::DisplayScale();
    return HasCheckBoxes(data) ? scale.listCheckRowHeight : scale.listRowHeight;
}

// With LVS_EX_CHECKBOXES each row starts with its check box, and the label after it.
int CheckBoxWidth() {
    return substitute::DisplayScale().listCheckBoxWidth;
}

int LabelLeft(const ListData& data) {
    return HasCheckBoxes(data) ? CheckBoxWidth() : kLabelLeft;
}

BOOL ItemRect(HWND list, int row, RECT* rect) {
    const ListData* data = DataOf(list);
    if (!rect || !data->Has(row))
        return FALSE;
    const LONG top = HeaderHeight() + row * RowHeight(*data);
    switch (rect->left) {
    case LVIR_BOUNDS:
        *rect = {0, top, TotalWidth(*data), top + RowHeight(*data)};
        return TRUE;
    case LVIR_LABEL:
        *rect = {LabelLeft(*data), top, data->columns.empty() ? 0 : data->columns[0].width,
                 top + RowHeight(*data)};
        return TRUE;
    default:
        return FALSE;
    }
}

struct Hit {
    int row = -1;        // the row under the point, for the click notifications
    int subItem = 0;     // the column under the point
    bool onItem = false; // where a click selects: the whole row with LVS_EX_FULLROWSELECT,
                         // else the label of column 0
    bool onCheckBox = false;
};

Hit HitTest(const ListData& data, LPARAM point) {
    const int x = static_cast<short>(LOWORD(point));
    const int y = static_cast<short>(HIWORD(point));
    Hit hit;
    if (y < HeaderHeight() || x < 0 || x >= TotalWidth(data))
        return hit;
    const int row = (y - HeaderHeight()) / RowHeight(data);
    if (!data.Has(row))
        return hit;
    hit.row = row;
    for (int left = 0; hit.subItem < static_cast<int>(data.columns.size()); ++hit.subItem) {
        left += data.columns[hit.subItem].width;
        if (x < left)
            break;
    }
    hit.onCheckBox = HasCheckBoxes(data) && x < CheckBoxWidth();
    const bool fullRow = (data.extendedStyle & LVS_EX_FULLROWSELECT) != 0;
    hit.onItem =
        !hit.onCheckBox && (fullRow || (x >= LabelLeft(data) && x < data.columns[0].width));
    return hit;
}

void ToggleCheckBox(HWND list, int row) {
    const ListData* data = DataOf(list);
    if (!data || !data->Has(row))
        return;
    const bool checked = (data->StateOf(row) & LVIS_STATEIMAGEMASK) == kChecked;
    SetState(list, row, checked ? kUnchecked : kChecked, LVIS_STATEIMAGEMASK);
}

LRESULT HitTestMessage(const ListData& data, LVHITTESTINFO* info) {
    if (!info)
        return -1;
    const Hit hit = HitTest(data, MAKELPARAM(info->pt.x, info->pt.y));
    info->iItem = hit.row;
    info->iSubItem = hit.subItem;
    info->flags = hit.row < 0      ? LVHT_NOWHERE
                  : hit.onCheckBox ? LVHT_ONITEMSTATEICON
                  : hit.onItem     ? LVHT_ONITEMLABEL
                                   : LVHT_NOWHERE;
    return hit.row;
}

LRESULT NotifyActivation(HWND list, UINT code, const Hit& hit, LPARAM point, UINT oldState,
                         UINT newState) {
    NMITEMACTIVATE activation{};
    activation.iItem = hit.row;
    activation.iSubItem = hit.subItem;
    activation.uOldState = oldState;
    activation.uNewState = newState;
    activation.uChanged = oldState != newState ? LVIF_STATE : 0;
    activation.ptAction = {static_cast<short>(LOWORD(point)), static_cast<short>(HIWORD(point))};
    activation.lParam = hit.row >= 0 ? DataOf(list)->rows[hit.row].data : 0;
    return Notify(list, activation.hdr, code);
}

// A row chosen by a click or from the keyboard: selected and focused alone, and the
// selection mark.
void SelectAlone(HWND list, int row) {
    DeselectAllBut(list, row);
    SetState(list, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    if (Has(list, row))
        DataOf(list)->mark = row;
}

// Measured under Wine: a click on a row that is not selected selects it before the list
// takes the focus; a click on the selected row changes nothing; a click beside the rows
// takes the focus, then deselects.
void ButtonDown(HWND list, LPARAM point) {
    NMHDR released{};
    Notify(list, released, NM_RELEASEDCAPTURE);
    if (!DataOf(list))
        return;
    const Hit hit = HitTest(*DataOf(list), point);
    if (hit.onCheckBox) {
        // Measured under Wine: the check box toggles its row, which is neither selected nor
        // focused by it, and the keyboard focus stays where it was.
        ToggleCheckBox(list, hit.row);
    } else if (hit.onItem) {
        if (!(DataOf(list)->StateOf(hit.row) & LVIS_SELECTED))
            SelectAlone(list, hit.row);
        if (GetFocus() != list)
            SetFocus(list);
    } else {
        if (GetFocus() != list)
            SetFocus(list);
        DeselectAllBut(list, -1);
    }
    if (ListData* data = DataOf(list))
        data->buttonDown = true;
}

void ButtonUp(HWND list, LPARAM point) {
    ListData* data = DataOf(list);
    if (!data->buttonDown)
        return;
    data->buttonDown = false;
    NotifyActivation(list, NM_CLICK, HitTest(*data, point), point, 0, 0);
}

// As Wine's list view: a right-click takes the focus, then chooses the row under it as a
// left click does (a row already selected stays as it is; beside the rows nothing stays
// selected). The button's release notifies NM_RCLICK and, unless the parent answered it,
// asks for the context menu where the mouse is (measured: not at the click's point, should
// the two differ), which the default processing hands to the parent.
void RightButtonDown(HWND list, LPARAM point) {
    NMHDR released{};
    Notify(list, released, NM_RELEASEDCAPTURE);
    if (!DataOf(list))
        return;
    if (GetFocus() != list)
        SetFocus(list);
    const ListData* data = DataOf(list);
    if (!data)
        return; // the focus's notifications may have taken the list away
    const Hit hit = HitTest(*data, point);
    if (hit.onItem && Has(list, hit.row)) {
        if (!(data->StateOf(hit.row) & LVIS_SELECTED))
            SelectAlone(list, hit.row);
    } else {
        DeselectAllBut(list, -1);
    }
    if (ListData* after = DataOf(list))
        after->rightButtonDown = true;
}

void RightButtonUp(HWND list, LPARAM point) {
    ListData* data = DataOf(list);
    if (!data->rightButtonDown)
        return;
    data->rightButtonDown = false;
    if (NotifyActivation(list, NM_RCLICK, HitTest(*data, point), point, 0, 0) ||
        !substitute::Find(list))
        return;
    POINT at{};
    GetCursorPos(&at);
    SendMessageW(list, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(at.x, at.y));
}

void DoubleClick(HWND list, LPARAM point) {
    NMHDR released{};
    Notify(list, released, NM_RELEASEDCAPTURE);
    if (!DataOf(list))
        return;
    const Hit hit = HitTest(*DataOf(list), point);
    NotifyActivation(list, NM_DBLCLK, hit, point, 0, 0);
    if (hit.row >= 0 && Has(list, hit.row)) {
        const UINT state = DataOf(list)->StateOf(hit.row);
        NotifyActivation(list, LVN_ITEMACTIVATE, hit, point, state, state | LVIS_ACTIVATING);
    }
}

// Measured under Wine: Up, Down, Home and End move the focus and the selection together to
// their row and make it the selection mark, with the notifications of a click on it; Space
// selects the focused row. A key that leaves the focused row where it is does nothing.
void KeyDown(HWND list, WPARAM key) {
    // Every key is told to the parent first, whatever the list then does with it.
    NMLVKEYDOWN told{};
    told.wVKey = static_cast<WORD>(key);
    Notify(list, told.hdr, LVN_KEYDOWN);
    const ListData* data = DataOf(list);
    if (!data)
        return;
    const int focused = data->focusedRow;
    int target = -1;
    switch (key) {
    case VK_DOWN:
        target = focused + 1 < data->Count() ? focused + 1 : -1;
        break;
    case VK_UP:
        target = focused - 1;
        break;
    case VK_HOME:
        target = data->Count() > 0 ? 0 : -1;
        break;
    case VK_END:
        target = data->Count() - 1;
        break;
    case VK_SPACE:
        target = focused;
        break;
    default:
        return;
    }
    if (target < 0 || (target == focused && key != VK_SPACE))
        return;
    // Measured under Wine: with check boxes Space toggles the focused row alone, however many
    // rows are selected, and then selects it as without them.
    if (key == VK_SPACE && HasCheckBoxes(*data))
        ToggleCheckBox(list, target);
    if (Has(list, target))
        SelectAlone(list, target);
}

// The characters that search; any other character (a blank, a control character) leaves
// the search as it was. Wine takes the letters and digits of every script and this
// punctuation; the substitute, which has no table of scripts, takes every character beyond
// ASCII (the keys of the simulated keyboard make none).
bool Searches(WPARAM character) {
    static const std::u16string punctuation = u".`!@#$%^&*()-_+=\\]}[{/?><,~";
    if (character > 0xFFFF)
        return false;
    if (character > 0x7F)
        return true;
    return std::isalnum(static_cast<int>(character)) ||
           punctuation.find(static_cast<char16_t>(character)) != std::u16string::npos;
}

bool StartsWith(const std::u16string& text, const std::u16string& prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::towlower(text[i]) != std::towlower(prefix[i]))
            return false;
    return true;
}

// Measured under Wine: a character typed into the list (WM_CHAR with key data) searches the
// rows' first-column text, case-insensitively, for one that starts with the characters typed
// so far; a character that comes kTypingLapse ms or more after the one before starts a new
// search. A one-character search starts below the focused row, so that typing the same
// character again goes to the next row that starts with it; a longer one starts at the
// focused row. Both wrap to the top. The row found is selected as the arrow keys select;
// when none is found nothing changes.
constexpr DWORD kTypingLapse = 450;
// The longest text compared, and the longest search kept, as Windows' paths.
constexpr size_t kLongestText = 259;

void TypeCharacter(HWND list, WPARAM character, LPARAM keyData) {
    ListData* data = DataOf(list);
    if (!character || !keyData || data->Count() == 0 || !Searches(character))
        return;
    const DWORD now = GetTickCount();
    if (data->typed.empty() || now - data->typedAt >= kTypingLapse)
        data->typed.clear();
    if (data->typed.size() < kLongestText)
        data->typed.push_back(static_cast<char16_t>(character));
    data->typedAt = now;
    const std::u16string typed = data->typed;
    const int count = data->Count();
    int start = 0;
    if (data->focusedRow >= 0 && count > 1)
        start = (typed.size() > 1 ? data->focusedRow : data->focusedRow + 1) % count;
    for (int step = 0; step < count; ++step) {
        const int row = (start + step) % count;
        WCHAR text[kLongestText + 1] = {};
        if (!Has(list, row))
            return;
        ReadText(list, row, 0, text, kLongestText + 1);
        if (StartsWith(text, typed)) {
            SelectAlone(list, row);
            return;
        }
    }
}

LRESULT NextItem(const ListData& data, int start, UINT flags) {
    for (int row = std::max(start + 1, 0); row < data.Count(); ++row) {
        const UINT state = data.StateOf(row);
        if ((flags & LVNI_SELECTED) && !(state & LVIS_SELECTED))
            continue;
        if ((flags & LVNI_FOCUSED) && !(state & LVIS_FOCUSED))
            continue;
        return row;
    }
    return -1;
}

LRESULT SetStates(HWND list, int row, const LVITEMW* item) {
    if (!item)
        return FALSE;
    if (row != -1)
        return SetState(list, row, item->state, item->stateMask) ? TRUE : FALSE;
    for (int each = 0; Has(list, each); ++each)
        SetState(list, each, item->state, item->stateMask);
    return TRUE;
}

// The list view's own messages (LVM_*).
LRESULT ListViewMessage(HWND list, ListData* data, UINT message, WPARAM wParam, LPARAM lParam) {
    const int index = static_cast<int>(static_cast<INT_PTR>(wParam));
    switch (message) {
    case LVM_GETITEMCOUNT:
        return data->Count();
    case LVM_INSERTITEMW:
        return Insert(list, reinterpret_cast<const LVITEMW*>(lParam));
    case LVM_DELETEITEM:
        return Delete(list, index);
    case LVM_DELETEALLITEMS:
        return DeleteAll(list);
    case LVM_GETITEMW:
        return GetItem(list, reinterpret_cast<LVITEMW*>(lParam));
    case LVM_GETITEMA:
        return GetItemNarrow(list, reinterpret_cast<LVITEMA*>(lParam));
    case LVM_GETITEMTEXTW: {
        auto* item = reinterpret_cast<LVITEMW*>(lParam);
        return item ? ReadText(list, index, item->iSubItem, item->pszText, item->cchTextMax) : 0;
    }
    case LVM_SETITEMSTATE:
        return SetStates(list, index, reinterpret_cast<const LVITEMW*>(lParam));
    case LVM_GETITEMSTATE:
        return data->Has(index) ? data->StateOf(index) & static_cast<UINT>(lParam) : 0;
    case LVM_GETNEXTITEM:
        return NextItem(*data, index, static_cast<UINT>(lParam));
    case LVM_GETSELECTIONMARK:
        return data->mark;
    case LVM_SETSELECTIONMARK: {
        const int old = data->mark;
        data->mark = static_cast<int>(lParam);
        return old;
    }
    case LVM_ENSUREVISIBLE:
        return data->Has(index) ? TRUE : FALSE;
    case LVM_REDRAWITEMS:
        return TRUE;
    case LVM_GETITEMRECT:
        return ItemRect(list, index, reinterpret_cast<RECT*>(lParam));
    case LVM_HITTEST:
        return HitTestMessage(*data, reinterpret_cast<LVHITTESTINFO*>(lParam));
    case LVM_INSERTCOLUMNW:
        return InsertColumn(list, index, reinterpret_cast<const LVCOLUMNW*>(lParam));
    case LVM_INSERTCOLUMNA:
        return InsertColumn(list, index, reinterpret_cast<const LVCOLUMNA*>(lParam));
    case LVM_GETCOLUMNW:
        return GetColumn(list, index, reinterpret_cast<LVCOLUMNW*>(lParam));
    case LVM_GETCOLUMNWIDTH:
        return index >= 0 && index < static_cast<int>(data->columns.size())
                   ? data->columns[index].width
                   : 0;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD old = data->extendedStyle;
        const DWORD mask = wParam ? static_cast<DWORD>(wParam) : ~DWORD{0};
        data->extendedStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
        return old;
    }
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
        return data->extendedStyle;
    default:
        return DefWindowProcW(list, message, wParam, lParam);
    }
}

} // namespace

namespace substitute {

LRESULT CALLBACK ListViewProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Find(list))
        return 0;
    ListData* data = CreatedControlOf<ListData>(list, message);
    if (!data)
        return DefWindowProcW(list, message, wParam, lParam);
    if (message >= LVM_FIRST && message < LVM_FIRST + 0x100)
        return ListViewMessage(list, data, message, wParam, lParam);
    switch (message) {
    case WM_LBUTTONDOWN:
        ButtonDown(list, lParam);
        return 0;
    case WM_LBUTTONUP:
        ButtonUp(list, lParam);
        return 0;
    case WM_LBUTTONDBLCLK:
        DoubleClick(list, lParam);
        return 0;
    case WM_RBUTTONDOWN:
        RightButtonDown(list, lParam);
        return 0;
    case WM_RBUTTONUP:
        RightButtonUp(list, lParam);
        return 0;
    case WM_KEYDOWN:
        KeyDown(list, wParam);
        return 0;
    case WM_CHAR:
        TypeCharacter(list, wParam, lParam);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        NMHDR header{};
        Notify(list, header, message == WM_SETFOCUS ? NM_SETFOCUS : NM_KILLFOCUS);
        return 0;
    }
    case WM_DESTROY:
        DeleteAll(list);
        return 0;
    default:
        return DefWindowProcW(list, message, wParam, lParam);
    }
}

} // namespace substitute
