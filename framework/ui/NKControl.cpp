/*
 * Wraps one dialog item by finding its window afresh on each call: DialogHandle asks the owning
 * window for its dialog, and ItemHandle looks controlId up inside that dialog. The rest act on
 * those handles, either through Win32 directly or through the host's NX_ calls with the dialog
 * handle and id. The text calls choose the UTF-16 or the 8-bit host function on every call, so one
 * control serves either kind of host.
 */
#include "framework/ui/NKControl.h"

#include <memory>

#include "framework/core/NKString.h"
#include "framework/ui/NKResourceWindow.h"
#include "shell/HostBridge.h"
#include "shell/HostVersion.h"

const char* NKControl::ClassName() const {
    return "NKControl";
}

HWND NKControl::DialogHandle() const {
    return window ? window->dialogHandle : nullptr;
}

HWND NKControl::ItemHandle() const {
    HWND dialog = DialogHandle();
    return dialog ? GetDlgItem(dialog, controlId) : nullptr;
}

void NKControl::Redraw() {
    InvalidateRect(ItemHandle(), nullptr, FALSE);
}

void NKControl::SetEnabled(bool enable) {
    if (!enable && window)
        window->MoveFocusHomeFrom(*this);
    NX_EnableDlgItem(DialogHandle(), controlId, enable ? 1 : 0);
}

bool NKControl::IsEnabled() {
    return IsWindowEnabled(ItemHandle()) != 0;
}

void NKControl::SetVisible(bool show) {
    ShowWindow(ItemHandle(), show ? SW_SHOW : SW_HIDE);
}

void NKControl::SetText(const NKString* text) {
    if (HostUsesUtf16())
        NX_SetDlgString_UTF16(DialogHandle(), controlId, text ? text->WideText() : u"");
    else
        NX_SetDlgString(DialogHandle(), controlId, text ? text->NarrowText() : "");
}

void NKControl::GetText(NKString* target) {
    if (!target)
        return;
    // The host is told the capacity; the last unit is zeroed afterwards all the same, so a
    // host that fills the whole buffer cannot make us read past it.
    if (HostUsesUtf16()) {
        std::unique_ptr<char16_t[]> buffer(new char16_t[kDlgStringCapacity]);
        // A host that writes nothing leaves an empty string here, so target is then set to the
        // empty text rather than to uninitialised memory.
        buffer[0] = 0;
        NX_GetDlgString_UTF16(DialogHandle(), controlId, buffer.get());
        buffer[kDlgStringCapacity - 1] = 0;
        target->AssignWide(buffer.get());
    } else {
        std::unique_ptr<char[]> buffer(new char[kDlgStringCapacity]);
        buffer[0] = 0;
        NX_GetDlgString(DialogHandle(), controlId, buffer.get());
        buffer[kDlgStringCapacity - 1] = 0;
        target->AssignNarrow(buffer.get());
    }
}

void NKControl::ResizeBy(int32_t dx, int32_t dy) {
    HWND item = ItemHandle();
    RECT outer{0, 0, 0, 0};
    GetWindowRect(item, &outer);
    // The new size is taken from the outer rectangle, not the client area. For example, a 100 by
    // 30 item given ResizeBy(10, -5) becomes 110 by 25 at the same position.
    SetWindowPos(item, nullptr, 0, 0, outer.right - outer.left + dx, outer.bottom - outer.top + dy,
                 kSizeOnly);
}
