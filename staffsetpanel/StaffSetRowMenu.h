// The menu a right-click on a row of the staff set list opens, or Shift+F10 and the
// context-menu key on the list: the row's commands, each item named by the button it stands
// for and enabled as that button is, so that choosing an item is pressing the button.
#pragma once

#include <cstdint>

#include "platform/win32.h"

class PanelCommandStates;

class StaffSetRowMenu {
public:
    // Shows the menu at the screen point until the user chooses or dismisses it. Returns the
    // item id of the button whose command was chosen, or 0 when none was (dismissed, a greyed
    // item, or no menu could be made).
    static int32_t Choose(HWND owner, POINT at, const PanelCommandStates& states);
};
