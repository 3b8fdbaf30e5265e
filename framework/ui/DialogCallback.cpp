/*
 * Passes dialog messages to the NKResourceWindow given as userData and turns each result into the
 * value the dialog manager receives. WM_INITDIALOG stores the handle and sets initPending. The
 * first WM_SHOWWINDOW then applies the placement only if placementApplied was also set, and clears
 * both flags. WM_SIZE reports new and previous client sizes from clientWidth and clientHeight.
 */
#include "framework/ui/DialogCallback.h"

#include "framework/ui/NKControl.h"
#include "framework/ui/NKResourceWindow.h"
#include "platform/HostMessages.h"

namespace {

// A control with a role is handled by its role alone, and HandleCommand is skipped. An unknown id
// passes a null control to HandleCommand.
INT_PTR Command(NKResourceWindow& window, WPARAM wParam) {
    NKControl* control = window.FindControl(LOWORD(wParam));
    if (control && control->commandRole != kRoleOrdinary) {
        switch (control->commandRole) {
        case kRoleConfirm:
            window.Ok();
            break;
        case kRoleDismiss:
            window.Cancel();
            break;
        case kRoleThird:
            window.Dismiss();
            break;
        default:
            break;
        }
        // Any role other than ordinary counts as handled, even one outside the three cases.
        return 1;
    }
    return window.HandleCommand(control) ? 1 : 0;
}

void Size(NKResourceWindow& window, WPARAM wParam, LPARAM lParam) {
    // Only restored sizes of an unshaded window are remembered, so resizing compares restored
    // sizes only.
    if (wParam != SIZE_RESTORED || window.shaded)
        return;
    const int32_t width = LOWORD(lParam);
    const int32_t height = HIWORD(lParam);
    // The first size, while clientWidth is still 0, is recorded without a resize.
    if (window.clientWidth != 0)
        window.HandleResize(width, height, window.clientWidth, window.clientHeight);
    window.clientWidth = width;
    window.clientHeight = height;
}

// The point is signed: on a second monitor left of or above the first it is negative. The
// keyboard's request carries -1 in both halves.
INT_PTR ContextMenu(NKResourceWindow& window, WPARAM wParam, LPARAM lParam) {
    NKControl* control = window.FindControl(GetDlgCtrlID(reinterpret_cast<HWND>(wParam)));
    // A keyboard request gets no point.
    if (static_cast<DWORD>(lParam) == 0xFFFFFFFF)
        return window.HandleContextMenu(control, nullptr) ? 1 : 0;
    // x = -10 arrives as LOWORD 0xFFF6. The int16_t cast gives -10, where LOWORD alone would give
    // 65526.
    const POINT at{static_cast<int16_t>(LOWORD(lParam)), static_cast<int16_t>(HIWORD(lParam))};
    return window.HandleContextMenu(control, &at) ? 1 : 0;
}

void MinMaxInfo(const NKResourceWindow& window, LPARAM lParam) {
    auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
    if (!info)
        return;
    info->ptMinTrackSize.x = window.minTrackWidth;
    // A shaded window may shrink to no client height.
    info->ptMinTrackSize.y = window.shaded ? 0 : window.minTrackHeight;
    info->ptMaxTrackSize.x = window.maxTrackWidth;
    info->ptMaxTrackSize.y = window.maxTrackHeight;
}

} // namespace

INT_PTR WINAPI DialogCallback(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam,
                              void* userData) {
    auto* window = static_cast<NKResourceWindow*>(userData);
    // Without a window, every message reports unhandled.
    if (!window)
        return 0;
    switch (message) {
    case WM_INITDIALOG:
        window->dialogHandle = dialog;
        window->initPending = true;
        window->InitWindow();
        return 0;
    case WM_SHOWWINDOW:
        if (window->initPending && window->placementApplied)
            window->ApplyPlacement();
        window->initPending = false;
        window->placementApplied = false;
        return 0;
    case WM_COMMAND:
        return Command(*window, wParam);
    case WM_NOTIFY:
        return static_cast<uint8_t>(
            window->HandleNotify(wParam, reinterpret_cast<const NMHDR*>(lParam)));
    case WM_CONTEXTMENU:
        return ContextMenu(*window, wParam, lParam);
    case WM_TIMER:
        window->HandleTimer(wParam);
        return 0;
    case WM_CLOSE:
        // Closing from the title bar is the same as a dismiss-role button.
        window->Cancel();
        return 0;
    case WM_ACTIVATE:
        window->HandleActivate(LOWORD(wParam) != WA_INACTIVE);
        // Activation also refreshes whether the window is enabled to match the host.
        window->SyncEnabledWithHost();
        return 0;
    case WM_WINDOWPOSCHANGING:
    case kHostStateChanged:
        window->SyncEnabledWithHost();
        return 0;
    case WM_SIZE:
        Size(*window, wParam, lParam);
        return 0;
    case WM_DESTROY:
        // The host may destroy the dialog without the window closing it. A handle kept after
        // that would make the next opening show a window that is gone instead of a new one.
        if (window->dialogHandle == dialog) {
            // The handle comparison keeps a late destroy of an earlier dialog from clearing a
            // newer dialog's handle.
            window->HandleDestroy();
            window->dialogHandle = nullptr;
            window->dialogCallback = nullptr;
        }
        return 0;
    case WM_GETMINMAXINFO:
        MinMaxInfo(*window, lParam);
        return 0;
    default:
        return 0;
    }
}
