// Popup menus of the substitute layer: nobody is at a screen, so while a menu is tracked it
// goes to a responder that the test or scenario sets, which reads the items as a user reads
// them (GetMenuItemCount, GetMenuStringW, GetMenuState) and picks one, or none.
//
// As a menu on Windows, a tracked menu leaves the activation and the keyboard focus where they
// were, and its owner gets WM_INITMENUPOPUP before it shows. Choosing a greyed item, or a
// separator, closes the menu without a command, as choosing one by its mnemonic does under
// Wine.
#pragma once

#include <functional>

#include "platform/win32.h"

namespace substitute {

struct PopupMenuShown {
    // Null for the menus of a window's caption bar, entered from the keyboard (F10 pressed
    // and released, as Wine's default processing does); they are always closed with Escape.
    HMENU menu;
    HWND owner;
    POINT at; // the screen point TrackPopupMenu was given
};

// The id of the item the user chooses while the menu is open, or 0 to close it with Escape.
// Without a responder every menu is closed so.
using PopupMenuResponder = std::function<UINT(const PopupMenuShown&)>;
void SetPopupMenuResponder(PopupMenuResponder responder);

// The keyboard's way into a window's caption-bar menus (WM_SYSCOMMAND SC_KEYMENU): its owner
// is told the menu loop starts and ends (WM_ENTERMENULOOP, WM_EXITMENULOOP, FALSE), and the
// responder sees it with no menu. Nothing for a window without a system menu.
void TrackCaptionMenus(HWND window);

} // namespace substitute
