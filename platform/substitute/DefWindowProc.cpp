// The default processing every window class falls back on.
#include <algorithm>

#include "platform/substitute/Placement.h"
#include "platform/substitute/PopupMenus.h"
#include "platform/substitute/Window.h"

namespace {

// F10 went down in a window's default processing and has not come up yet: its release
// enters the caption bar's menus. One keyboard, so one flag, as Wine keeps it.
bool f10Pressed = false;

LRESULT CopyText(const std::u16string& text, WPARAM capacity, LPARAM buffer) {
    auto* target = reinterpret_cast<WCHAR*>(buffer);
    if (!target || capacity == 0)
        return 0;
    const size_t count = std::min<size_t>(text.size(), capacity - 1);
    std::copy_n(text.begin(), count, target);
    target[count] = 0;
    return static_cast<LRESULT>(count);
}

void SendSizeAndMove(HWND handle, const WINDOWPOS& pos) {
    const RECT client = substitute::ClientInOwnCoordinates(handle);
    if (!(pos.flags & substitute::kNoClientMove))
        SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
    if (!(pos.flags & substitute::kNoClientSize) && substitute::Find(handle))
        SendMessageW(handle, WM_SIZE, SIZE_RESTORED,
                     MAKELPARAM(client.right - client.left, client.bottom - client.top));
}

} // namespace

extern "C" LRESULT WINAPI DefWindowProcW(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    substitute::Window* window = substitute::Find(handle);
    if (!window)
        return 0;
    switch (message) {
    case WM_NCCREATE:
    case WM_NCACTIVATE:
        return TRUE;
    case WM_SETTEXT:
        window->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : u"";
        return TRUE;
    case WM_GETTEXT:
        return CopyText(window->text, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(window->text.size());
    case WM_ACTIVATE:
        if (LOWORD(wParam) != WA_INACTIVE)
            SetFocus(handle);
        return 0;
    case WM_WINDOWPOSCHANGED:
        SendSizeAndMove(handle, *reinterpret_cast<const WINDOWPOS*>(lParam));
        return 0;
    case WM_SYSCOMMAND:
        // The caption's close box, and Alt+F4.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessageW(handle, WM_CLOSE, 0, 0);
        if ((wParam & 0xFFF0) == SC_KEYMENU)
            substitute::TrackCaptionMenus(handle);
        return 0;
    case WM_CLOSE:
        DestroyWindow(handle);
        return 0;
    // A control's context menu is its parent's to show, unless the control shows one.
    case WM_CONTEXTMENU:
        if (substitute::IsChildStyle(*window) && window->parent)
            SendMessageW(window->parent, WM_CONTEXTMENU, wParam, lParam);
        return 0;
    // The keyboard asks for the context menu with Shift+F10, without a point. F10 pressed and
    // released, Shift or not, enters the menus of the window's caption bar, as under Wine;
    // where a context menu opened, its loop took the release.
    case WM_SYSKEYDOWN:
        f10Pressed = wParam == VK_F10;
        if (wParam == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000))
            SendMessageW(handle, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(handle),
                         static_cast<LPARAM>(static_cast<DWORD>(0xFFFFFFFF)));
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (wParam == VK_F10 && f10Pressed)
            SendMessageW(substitute::TopLevelOf(handle), WM_SYSCOMMAND, SC_KEYMENU, 0);
        f10Pressed = false;
        return 0;
    default:
        return 0;
    }
}
