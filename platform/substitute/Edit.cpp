#include "platform/substitute/Edit.h"

#include <algorithm>
#include <string>

#include "platform/substitute/Window.h"

namespace {

// The selection runs from anchor to caret, in either order.
class EditData : public substitute::ControlData {
public:
    size_t anchor = 0;
    size_t caret = 0;
};

void Notify(HWND edit, WORD code) {
    const substitute::Window* window = substitute::Find(edit);
    if (window)
        SendMessageW(window->parent, WM_COMMAND, MAKEWPARAM(window->id, code),
                     reinterpret_cast<LPARAM>(edit));
}

void NotifyChange(HWND edit) {
    Notify(edit, EN_UPDATE);
    Notify(edit, EN_CHANGE);
}

void ReplaceSelection(HWND edit, const std::u16string& replacement) {
    substitute::Window* window = substitute::Find(edit);
    auto* data = dynamic_cast<EditData*>(window->control.get());
    const size_t start = std::min(data->anchor, data->caret);
    const size_t end = std::max(data->anchor, data->caret);
    window->text.replace(start, end - start, replacement);
    data->anchor = data->caret = start + replacement.size();
    NotifyChange(edit);
}

void SetSelection(HWND edit, WPARAM start, LPARAM end) {
    substitute::Window* window = substitute::Find(edit);
    auto* data = dynamic_cast<EditData*>(window->control.get());
    const size_t length = window->text.size();
    // A start of -1 removes the selection and leaves the caret; -1 or any value past the text
    // stands for its end.
    if (static_cast<INT_PTR>(start) == -1) {
        data->anchor = data->caret;
        return;
    }
    data->anchor = std::min<size_t>(start, length);
    data->caret = end < 0 ? length : std::min<size_t>(static_cast<size_t>(end), length);
}

// Removes the selection or, where there is none, the unit before the caret (backward) or
// after it. Where there is no such unit the text stays and the parent is told nothing.
void Erase(HWND edit, EditData& data, bool backward) {
    if (data.anchor == data.caret) {
        const size_t length = substitute::Find(edit)->text.size();
        if (backward ? data.caret == 0 : data.caret == length)
            return;
        data.anchor = backward ? data.caret - 1 : data.caret + 1;
    }
    ReplaceSelection(edit, u"");
}

void Type(HWND edit, EditData& data, char16_t unit) {
    if (unit == u'\b')
        Erase(edit, data, true);
    else if (unit >= 0x20 && unit != 0x7F)
        ReplaceSelection(edit, std::u16string(1, unit));
}

// The caret keys and Delete, as Edit.h says; false for any other key. An arrow moves from the
// caret even out of a selection, not to the selection's edge: Wine's field does so.
bool PressKey(HWND edit, EditData& data, WPARAM key) {
    const bool shift = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    const size_t length = substitute::Find(edit)->text.size();
    size_t& caret = data.caret;
    switch (key) {
    case VK_HOME:
        caret = 0;
        break;
    case VK_END:
        caret = length;
        break;
    case VK_LEFT:
    case VK_UP:
        caret = caret > 0 ? caret - 1 : 0;
        break;
    case VK_RIGHT:
    case VK_DOWN:
        caret = std::min(caret + 1, length);
        break;
    case VK_DELETE:
        Erase(edit, data, shift);
        return true;
    default:
        return false;
    }
    if (!shift)
        data.anchor = caret;
    return true;
}

} // namespace

namespace substitute {

LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!Find(edit))
        return 0;
    EditData* data = CreatedControlOf<EditData>(edit, message);
    if (!data)
        return DefWindowProcW(edit, message, wParam, lParam);
    switch (message) {
    case WM_SETTEXT:
        DefWindowProcW(edit, message, wParam, lParam);
        data->anchor = data->caret = 0;
        NotifyChange(edit);
        return TRUE;
    case WM_CHAR:
        Type(edit, *data, static_cast<char16_t>(wParam));
        return 0;
    case WM_KEYDOWN:
        if (PressKey(edit, *data, wParam))
            return 0;
        return DefWindowProcW(edit, message, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case EM_GETSEL: {
        // The selection's ends in text order, whichever is the caret; through either pointer
        // that is given, and as the low and high word of the result.
        const DWORD start = static_cast<DWORD>(std::min(data->anchor, data->caret));
        const DWORD end = static_cast<DWORD>(std::max(data->anchor, data->caret));
        if (wParam)
            *reinterpret_cast<DWORD*>(wParam) = start;
        if (lParam)
            *reinterpret_cast<DWORD*>(lParam) = end;
        return MAKELONG(start, end);
    }
    case EM_SETSEL:
        SetSelection(edit, wParam, lParam);
        return 0;
    case EM_REPLACESEL:
        ReplaceSelection(edit, lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"");
        return 0;
    case WM_SETFOCUS:
        Notify(edit, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        Notify(edit, EN_KILLFOCUS);
        return 0;
    default:
        return DefWindowProcW(edit, message, wParam, lParam);
    }
}

} // namespace substitute
