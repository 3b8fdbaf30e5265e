#include "staffsetpanel/StaffSetRowMenu.h"

#include "resources/StaffSetPanelIds.h"
#include "staffsetpanel/PanelCommandStates.h"

namespace {

// The items in the menu's order; 0 draws a separator. The captions say in words what the
// arrow buttons say in symbols, and their mnemonics differ from one another within the menu.
struct RowMenuItem {
    int32_t controlId;
    const char16_t* caption;
};

constexpr RowMenuItem kRowMenuItems[] = {
    {NK_PANEL_SWITCH_TO, u"&Switch To"},
    {NK_PANEL_RENAME, u"&Rename"},
    {0, nullptr},
    {NK_PANEL_CHOOSE_STAVES, u"&Choose Staves..."},
    {NK_PANEL_CREATE_SET, u"Create Set &Here"},
    {NK_PANEL_ADD_STAVES, u"&Add Staves"},
    {NK_PANEL_REMOVE_STAVES, u"R&emove Staves"},
    {0, nullptr},
    {NK_PANEL_MOVE_UP, u"Move &Up"},
    {NK_PANEL_MOVE_DOWN, u"Move Do&wn"},
    {0, nullptr},
    {NK_PANEL_DELETE_SET, u"&Delete Set"},
};

} // namespace

int32_t StaffSetRowMenu::Choose(HWND owner, POINT at, const PanelCommandStates& states) {
    HMENU menu = CreatePopupMenu();
    if (!menu)
        return 0;
    for (const RowMenuItem& item : kRowMenuItems) {
        if (!item.caption) {
            AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        const UINT state = states.IsEnabled(item.controlId) ? MF_ENABLED : MF_GRAYED;
        AppendMenuW(menu, MF_STRING | state, static_cast<UINT_PTR>(item.controlId),
                    reinterpret_cast<LPCWSTR>(item.caption));
    }
    // The command comes back here rather than as a posted WM_COMMAND, so that it runs before
    // anything else the user does reaches the panel.
    const int32_t chosen = static_cast<int32_t>(
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x,
                       at.y, 0, owner, nullptr));
    DestroyMenu(menu);
    return chosen;
}
