/*
 * Push buttons and check boxes of the substitute's windows: each button keeps a ButtonData with
 * its check state and whether it is pressed. A mouse press or Space presses the button, and the
 * mouse press also takes the focus. Releasing the mouse inside the pressed button, or releasing
 * Space, clicks it: an auto check box flips its check, then the parent gets WM_COMMAND with
 * BN_CLICKED. Dialog key handling reads the button's type through WM_GETDLGCODE and moves the
 * default style with BM_SETSTYLE.
 */
#include "platform/substitute/Button.h"

#include "platform/substitute/Window.h"

namespace {

class ButtonData : public substitute::ControlData {
public:
    UINT check = BST_UNCHECKED;
    bool pressed = false;
};

// Every type but the two push-button types counts as a check box, so BM_SETCHECK stores a state
// only for those.
bool IsCheckBox(DWORD style) {
    const DWORD type = style & BS_TYPEMASK;
    return type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON;
}

bool Inside(HWND button, LPARAM point) {
    RECT client{};
    GetClientRect(button, &client);
    // The halves are read as signed 16-bit values, so a point left of or above the button, such as
    // x = 0xFFFB read as -5, falls outside.
    const int x = static_cast<short>(LOWORD(point));
    const int y = static_cast<short>(HIWORD(point));
    return x >= 0 && y >= 0 && x < client.right && y < client.bottom;
}

// Tells the parent. The parent may destroy the button: nothing of it is touched after this.
LRESULT SendClicked(HWND button, const substitute::Window& window) {
    SendMessageW(window.parent, WM_COMMAND, MAKEWPARAM(window.id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
    return 0;
}

// The mouse button going down presses the button and takes the focus; coming up inside a
// pressed button it clicks.
LRESULT OnMouseButton(HWND button, const substitute::Window& window, ButtonData& data, bool down,
                      LPARAM point) {
    if (down) {
        data.pressed = true;
        if (GetFocus() != button)
            SetFocus(button);
        return 0;
    }
    // Pressing at 10,10 and releasing at -5,10 only unpresses the button and sends nothing.
    const bool click = data.pressed && Inside(button, point);
    data.pressed = false;
    if (!click)
        return 0;
    if ((window.style & BS_TYPEMASK) == BS_AUTOCHECKBOX)
        data.check = data.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    return SendClicked(button, window);
}

// Space presses a focused button as the mouse does; its release clicks.
LRESULT OnKey(HWND button, const substitute::Window& window, ButtonData& data, bool down,
              WPARAM key) {
    if (key != VK_SPACE)
        return 0;
    if (down) {
        data.pressed = true;
        return 0;
    }
    if (!data.pressed)
        return 0;
    data.pressed = false;
    return SendClicked(button, window);
}

// The dialog's Enter handling and default-style moving look for DLGC_DEFPUSHBUTTON here.
LRESULT DialogCode(DWORD style) {
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
        return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON:
        return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    default:
        return DLGC_BUTTON;
    }
}

} // namespace

namespace substitute {

LRESULT CALLBACK ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* window = Find(button);
    if (!window)
        return 0;
    // Until the control's data exists, messages get default processing.
    ButtonData* data = CreatedControlOf<ButtonData>(button, message);
    if (!data)
        return DefWindowProcW(button, message, wParam, lParam);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return OnMouseButton(button, *window, *data, message == WM_LBUTTONDOWN, lParam);
    case WM_KEYDOWN:
    case WM_KEYUP:
        return OnKey(button, *window, *data, message == WM_KEYDOWN, wParam);
    case WM_GETDLGCODE:
        return DialogCode(window->style);
    // The dialog moves the default style between push buttons; no other type changes here.
    case BM_SETSTYLE:
        window->style = (window->style & ~static_cast<DWORD>(BS_TYPEMASK)) |
                        (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        return 0;
    case BM_CLICK:
        // The point 0,0 lies inside any button whose client area is not empty, so this clicks it
        // once.
        SendMessageW(button, WM_LBUTTONDOWN, 0, 0);
        SendMessageW(button, WM_LBUTTONUP, 0, 0);
        return 0;
    case BM_GETCHECK:
        return data->check;
    case BM_SETCHECK:
        if (IsCheckBox(window->style))
            data->check = static_cast<UINT>(wParam);
        return 0;
    default:
        return DefWindowProcW(button, message, wParam, lParam);
    }
}

} // namespace substitute
