/*
 * Moves, resizes, shows and hides the substitute windows, and answers where they and the cursor
 * are. SetWindowPos is the one path here that changes a window's rectangle or visibility. It lets
 * the window rewrite the request through WM_WINDOWPOSCHANGING, applies it, activates a visible
 * top-level window, reports the result with WM_WINDOWPOSCHANGED, and then passes the activation or
 * focus on from a window it hid. ShowWindow sends WM_SHOWWINDOW, goes through SetWindowPos, and
 * adds the first WM_SIZE and WM_MOVE a window gets. Any sent message can run program code, so the
 * window record is looked up again after a send instead of being kept.
 */
#include "platform/substitute/Placement.h"

#include <algorithm>

#include "platform/substitute/Activation.h"
#include "platform/substitute/Geometry.h"
#include "platform/substitute/Window.h"

namespace {

LONG Width(const RECT& rect) {
    return rect.right - rect.left;
}
LONG Height(const RECT& rect) {
    return rect.bottom - rect.top;
}

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Applies a WINDOWPOS to a rectangle as its flags allow. Without SWP_NOMOVE the rectangle keeps
// its size at the new corner. Without SWP_NOSIZE its size is replaced, and a negative width or
// height counts as 0. Example: {10,10,110,60} with x=20, y=30, cx=-5, cy=40 and no flags gives
// {20,30,20,70}.
RECT Moved(const RECT& rect, const WINDOWPOS& pos) {
    RECT moved = rect;
    if (!(pos.flags & SWP_NOMOVE)) {
        moved = {pos.x, pos.y, pos.x + Width(rect), pos.y + Height(rect)};
    }
    if (!(pos.flags & SWP_NOSIZE)) {
        moved.right = moved.left + std::max(0, pos.cx);
        moved.bottom = moved.top + std::max(0, pos.cy);
    }
    return moved;
}

// What follows a window becoming invisible: the activation moves on, and a hidden child
// hands the focus to its parent.
void AfterHiding(HWND handle) {
    const substitute::Window* window = substitute::Find(handle);
    if (!window)
        return;
    if (!substitute::IsChildStyle(*window)) {
        substitute::ActivateAfterLoss(handle);
    } else {
        const HWND focus = GetFocus();
        // The focus may be on a control inside the hidden child and not only on the child itself;
        // either way it goes to the parent.
        if (focus == handle || substitute::IsDescendant(handle, focus))
            SetFocus(window->parent);
    }
}

} // namespace

namespace substitute {

// Derived from the window's stored outer rectangle, style and extended style; all zeros for a
// handle that is no window.
RECT ClientInOwnCoordinates(HWND handle) {
    const Window* window = Find(handle);
    return window ? ClientFromOuter(window->rect, window->style, window->exStyle) : RECT{};
}

} // namespace substitute

extern "C" {

BOOL WINAPI SetWindowPos(HWND handle, HWND insertAfter, int x, int y, int width, int height,
                         UINT flags) {
    using namespace substitute;
    if (!Find(handle))
        return FALSE;
    WINDOWPOS pos{handle, insertAfter, x, y, width, height, flags};
    // The window may rewrite pos while it handles WM_WINDOWPOSCHANGING, and everything below reads
    // the rewritten fields. It may also destroy itself, hence the second lookup.
    SendMessageW(handle, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
    Window* window = Find(handle);
    if (!window)
        return FALSE;

    const RECT oldRect = window->rect;
    // Taken before the change, so the flags of WM_WINDOWPOSCHANGED can tell whether the client
    // area moved or changed size.
    const RECT oldClient = ClientInOwnCoordinates(handle);
    const RECT newRect = Moved(oldRect, pos);
    const bool visible = (window->style & WS_VISIBLE) != 0;
    // show and hide are set only when visibility really changes, so SWP_SHOWWINDOW on a window
    // that is already visible counts as nothing.
    const bool show = (pos.flags & SWP_SHOWWINDOW) && !visible;
    const bool hide = (pos.flags & SWP_HIDEWINDOW) && visible;
    // Asking for what already is sends nothing more (measured).
    if (SameRect(oldRect, newRect) && !show && !hide)
        return TRUE;

    window->rect = newRect;
    if (show)
        window->style |= WS_VISIBLE;
    if (hide)
        window->style &= ~WS_VISIBLE;
    // A top-level window that ends up visible takes the activation on any change, unless
    // SWP_NOACTIVATE is given or it is being hidden; a child never does.
    const bool activates = !IsChildStyle(*window) && (window->style & WS_VISIBLE) &&
                           !(pos.flags & SWP_NOACTIVATE) && !hide;
    if (activates)
        Activate(handle);
    // Activation sends messages of its own, which may destroy the window; the call still reports
    // success then.
    if (!Find(handle))
        return TRUE;

    const RECT newClient = ClientInOwnCoordinates(handle);
    // SWP_NOZORDER is always reported. The two client flags are added when the client area kept
    // its size or its corner. Example: a move by 5 pixels with no resize keeps the size, so
    // kNoClientSize is set but kNoClientMove is not.
    UINT done = pos.flags | SWP_NOZORDER;
    if (Width(newClient) == Width(oldClient) && Height(newClient) == Height(oldClient))
        done |= kNoClientSize;
    if (newClient.left == oldClient.left && newClient.top == oldClient.top)
        done |= kNoClientMove;
    // Reports the rectangle as applied, not as first requested.
    WINDOWPOS changed{handle,         insertAfter,     newRect.left, newRect.top,
                      Width(newRect), Height(newRect), done};
    SendMessageW(handle, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&changed));
    // The focus or activation moves on only after WM_WINDOWPOSCHANGED, so the window hears of its
    // hiding first.
    if (hide)
        AfterHiding(handle);
    return TRUE;
}

// Returns whether the window was visible before: TRUE when hiding a visible window or when asked
// to show one already visible, FALSE otherwise.
BOOL WINAPI ShowWindow(HWND handle, int command) {
    using namespace substitute;
    Window* window = Find(handle);
    if (!window)
        return FALSE;
    const bool wasVisible = (window->style & WS_VISIBLE) != 0;
    if (command == SW_HIDE) {
        if (!wasVisible)
            return FALSE;
        SendMessageW(handle, WM_SHOWWINDOW, FALSE, 0);
        SetWindowPos(handle, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE);
        return TRUE;
    }
    // Every other command shows; a window already visible is left as it is, active or not
    // (measured with SW_SHOW and SW_SHOWNORMAL).
    if (wasVisible)
        return TRUE;
    SendMessageW(handle, WM_SHOWWINDOW, TRUE, 0);
    // A child is shown without taking the activation; a top-level window gets it inside
    // SetWindowPos.
    const UINT activation = IsChildStyle(*window) ? SWP_NOACTIVATE : 0;
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | activation);
    window = Find(handle);
    // sizeSent makes only the first showing send WM_SIZE and WM_MOVE. WM_SIZE carries the client
    // width in the low word and the height in the high word: 200 by 100 packs to 0x006400C8.
    if (window && !window->sizeSent) {
        window->sizeSent = true;
        const RECT client = ClientInOwnCoordinates(handle);
        SendMessageW(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(Width(client), Height(client)));
        SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(client.left, client.top));
    }
    return FALSE;
}

BOOL WINAPI GetWindowRect(HWND handle, RECT* rect) {
    const substitute::Window* window = substitute::Find(handle);
    if (!window || !rect)
        return FALSE;
    *rect = substitute::ScreenRect(*window);
    return TRUE;
}

BOOL WINAPI GetClientRect(HWND handle, RECT* rect) {
    if (!substitute::Find(handle) || !rect)
        return FALSE;
    // Only the width and height are returned, always from the corner 0,0.
    const RECT client = substitute::ClientInOwnCoordinates(handle);
    *rect = {0, 0, Width(client), Height(client)};
    return TRUE;
}

// The mouse's place on the screen: where a program put it, as nobody moves it here.
POINT cursor{0, 0};

BOOL WINAPI SetCursorPos(int x, int y) {
    cursor = {x, y};
    return TRUE;
}

BOOL WINAPI GetCursorPos(POINT* point) {
    if (!point)
        return FALSE;
    *point = cursor;
    return TRUE;
}

BOOL WINAPI ClientToScreen(HWND handle, POINT* point) {
    const substitute::Window* window = substitute::Find(handle);
    if (!window || !point)
        return FALSE;
    // Shifts by the client area's top-left corner on the screen. Example: a client area at (100,
    // 50) turns the point (3, 4) into (103, 54).
    const RECT client = substitute::ClientScreenRect(*window);
    point->x += client.left;
    point->y += client.top;
    return TRUE;
}
}
