/*
 * Drives a list view by sending it messages through Send, which always uses the wide SendMessageW
 * on the item's window. Each item carries its NKDataListRow pointer as item data, and RowOfItem
 * reads that pointer back. The items ask for their text through callbacks, which CellText answers
 * by copying into one shared buffer. The rows collection holds every row added, and RemoveFirstRow
 * and RemoveAllRows keep it in step with the items they delete.
 */
#include "framework/ui/NKCtrlDataList.h"

#include "framework/core/NKString.h"
#include "shell/HostVersion.h"

namespace {

// Shared by every list: the list view copies the text out before it asks again.
constexpr uint32_t kDisplayUnits = 512;
// Every call to CellText overwrites this buffer, so a pointer it returned stays valid only until
// the next call.
char16_t displayBuffer[kDisplayUnits];

// Past the end of the list: the list view appends.
constexpr int kAppendColumn = 1000;
constexpr int kAppendItem = 10000;

bool IsHighSurrogate(char16_t unit) {
    // This is the UTF-16 high-surrogate range, the first unit of a pair.
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

LRESULT NKCtrlDataList::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageW(ItemHandle(), message, wParam, lParam);
}

void NKCtrlDataList::RowCheckChanged(int32_t item, bool checked) {
    if (NKDataListRow* row = RowOfItem(item))
        row->checked = checked;
}

NKDataListRow* NKCtrlDataList::RowOfItem(int32_t index) {
    LVITEMW item{};
    // Only the item data is requested. A failed request returns null, as it does for an index that
    // is out of range.
    item.mask = LVIF_PARAM;
    item.iItem = index;
    item.iSubItem = 0;
    if (!Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)))
        return nullptr;
    return reinterpret_cast<NKDataListRow*>(item.lParam);
}

bool NKCtrlDataList::AddColumn(const NKString* title, int32_t width) {
    NKString text;
    // The pointers handed to the list view point into this local copy, which stays alive until
    // Send returns.
    text.Assign(title);
    if (HostUsesUtf16()) {
        LVCOLUMNW column{};
        column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.fmt = LVCFMT_LEFT;
        column.cx = width;
        // Both types are 16-bit units, so the wide text can be passed as LPWSTR without
        // conversion.
        column.pszText = reinterpret_cast<LPWSTR>(const_cast<char16_t*>(text.WideText()));
        column.iSubItem = 0;
        return Send(LVM_INSERTCOLUMNW, kAppendColumn, reinterpret_cast<LPARAM>(&column)) != -1;
    }
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = LVCFMT_LEFT;
    column.cx = width;
    column.pszText = const_cast<char*>(text.NarrowText());
    column.iSubItem = 0;
    return Send(LVM_INSERTCOLUMNA, kAppendColumn, reinterpret_cast<LPARAM>(&column)) != -1;
}

int32_t NKCtrlDataList::AddRow(NKDataListRow* row) {
    if (!row)
        return -1;
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_DI_SETITEM;
    item.iItem = kAppendItem;
    item.iSubItem = 0;
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.lParam = reinterpret_cast<LPARAM>(row);
    auto index = static_cast<int32_t>(Send(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    // The row is tied to the list even when the insert failed; itemIndex then holds the negative
    // result.
    row->list = this;
    row->itemIndex = index;
    // The check box is set after the insert. A checked row gets kCheckedStateImage, which is state
    // image 2.
    if (index >= 0)
        SetItemState(index, row->checked ? kCheckedStateImage : kUncheckedStateImage,
                     LVIS_STATEIMAGEMASK);
    // The row is added even on failure, so the list owns it either way.
    rows.Add(row);
    return index;
}

bool NKCtrlDataList::RemoveFirstRow() {
    // The row is read before the delete, because once item 0 is gone index 0 names the next item.
    NKDataListRow* row = RowOfItem(0);
    if (!Send(LVM_DELETEITEM, 0, 0))
        return false;
    int32_t at = rows.IndexOf(row);
    if (at >= 0)
        rows.RemoveAt(at);
    return true;
}

void NKCtrlDataList::RemoveAllRows() {
    // Each pass removes item 0 and then counts again, so the loop ends only when the list is empty
    // or a delete fails.
    while (Send(LVM_GETITEMCOUNT, 0, 0) > 0)
        if (!RemoveFirstRow())
            return; // items still point at their rows
    // Rows whose list view went with a closed dialog show nothing any more; without this
    // every opening of the dialog would add another full set of rows.
    rows.ClearAll();
}

void NKCtrlDataList::SelectRow(int32_t index) {
    SetItemState(index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    SetSelectionMark(index);
    EnsureVisible(index);
}

int32_t NKCtrlDataList::SelectionMark() {
    return static_cast<int32_t>(Send(LVM_GETSELECTIONMARK, 0, 0));
}

bool NKCtrlDataList::RowMenuPoint(int32_t index, POINT* at) {
    // LVM_GETITEMRECT reads which part of the item to measure from the left member, so the label
    // part is requested here.
    RECT label{LVIR_LABEL, 0, 0, 0};
    if (index < 0 ||
        !Send(LVM_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&label)))
        return false;
    at->x = label.left;
    at->y = label.bottom;
    return ClientToScreen(ItemHandle(), at) != FALSE;
}

int32_t NKCtrlDataList::SetSelectionMark(int32_t index) {
    // The index travels in lParam, and wParam stays 0.
    return static_cast<int32_t>(Send(LVM_SETSELECTIONMARK, 0, index));
}

bool NKCtrlDataList::SetItemState(int32_t index, UINT state, UINT stateMask) {
    LVITEMW item{};
    item.state = state;
    item.stateMask = stateMask;
    const auto address = reinterpret_cast<LPARAM>(&item);
    return Send(LVM_SETITEMSTATE, static_cast<WPARAM>(index), address) != 0;
}

bool NKCtrlDataList::EnsureVisible(int32_t index) {
    // FALSE asks for the item to be fully visible, not just partly.
    return Send(LVM_ENSUREVISIBLE, static_cast<WPARAM>(index), FALSE) != 0;
}

bool NKCtrlDataList::RedrawItems(int32_t first, int32_t last) {
    return Send(LVM_REDRAWITEMS, static_cast<WPARAM>(first), last) != 0;
}

DWORD NKCtrlDataList::ExtendedStyle() {
    return static_cast<DWORD>(Send(LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
}

DWORD NKCtrlDataList::SetExtendedStyle(DWORD style) {
    // Mask 0: every bit is set from style.
    return static_cast<DWORD>(Send(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(style)));
}

const char16_t* NKCtrlDataList::CellText(const NKDataListRow* row, int32_t cell) {
    if (!row || cell < 0 || cell >= row->Count())
        return u"???";
    const auto* text = static_cast<const NKString*>(row->GetItemAt(cell));
    const char16_t* units = text ? text->WideText() : u"";
    uint32_t length = text ? text->Length() : 0;
    // A longer text is cut to what the buffer holds, never in the middle of a surrogate pair.
    if (length > kDisplayUnits - 1) {
        // For example, a text of 600 units becomes 511, and becomes 510 if unit 510 is a high
        // surrogate. The terminator then lands at index 511 at most, inside the 512 units.
        length = kDisplayUnits - 1;
        if (IsHighSurrogate(units[length - 1]))
            --length;
    }
    for (uint32_t i = 0; i < length; ++i)
        displayBuffer[i] = units[i];
    displayBuffer[length] = 0;
    return displayBuffer;
}
