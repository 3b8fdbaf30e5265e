/*
 * Keeps popup menus as numbered item lists and runs their tracking by handing each shown menu to
 * the responder set through SetPopupMenuResponder. One static MenuState holds the responder, every
 * live menu keyed by its handle, and the last handle given out. CreatePopupMenu, AppendMenuW and
 * DestroyMenu change that state; the Get functions read items by position or command id through
 * ItemOf. TrackPopupMenu sends WM_INITMENUPOPUP to the owner, asks the responder, drops queued key
 * messages, and turns the choice into a return value or a posted WM_COMMAND.
 */
#include "platform/substitute/PopupMenus.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/substitute/Window.h"

namespace {

struct MenuItem {
    // Only these three bits are kept, because AppendMenuW masks off the rest; GetMenuState returns
    // at most their combination.
    UINT flags; // MF_GRAYED, MF_DISABLED, MF_SEPARATOR
    UINT id;
    std::u16string text;
};

struct MenuState {
    substitute::PopupMenuResponder responder;
    // Handles are numbers never reused, as window handles are: a destroyed menu finds nothing.
    std::map<UINT_PTR, std::vector<MenuItem>> menus;
    // Incremented before use, so the first menu is 1 and no menu gets the null handle.
    UINT_PTR lastHandle = 0;
};

// A function-local static, created on first use and shared by every menu call.
MenuState& State() {
    static MenuState state;
    return state;
}

// Null for a handle never created or already destroyed.
std::vector<MenuItem>* Items(HMENU menu) {
    auto found = State().menus.find(reinterpret_cast<UINT_PTR>(menu));
    return found == State().menus.end() ? nullptr : &found->second;
}

// The item by position, or by command id as the flags say; null when there is none.
const MenuItem* ItemOf(HMENU menu, UINT item, UINT flags) {
    const std::vector<MenuItem>* items = Items(menu);
    if (!items)
        return nullptr;
    // By position, the index is checked against the count. By id, separators are skipped, and the
    // first match wins when ids repeat.
    if (flags & MF_BYPOSITION)
        return item < items->size() ? &(*items)[item] : nullptr;
    auto found = std::find_if(items->begin(), items->end(), [item](const MenuItem& candidate) {
        return !(candidate.flags & MF_SEPARATOR) && candidate.id == item;
    });
    return found == items->end() ? nullptr : &*found;
}

} // namespace

namespace substitute {

void SetPopupMenuResponder(PopupMenuResponder responder) {
    State().responder = std::move(responder);
}

void TrackCaptionMenus(HWND window) {
    const Window* found = Find(window);
    if (!found || !(found->style & WS_SYSMENU))
        return;
    SendMessageW(window, WM_ENTERMENULOOP, FALSE, 0);
    // Without a responder the caption menus close at once. The responder may destroy the window,
    // so the exit message goes only to a window that still exists.
    if (State().responder)
        State().responder({nullptr, window, POINT{0, 0}});
    if (Find(window))
        SendMessageW(window, WM_EXITMENULOOP, FALSE, 0);
}

} // namespace substitute

extern "C" {

HMENU WINAPI CreatePopupMenu() {
    const UINT_PTR handle = ++State().lastHandle;
    // Indexing the map creates the empty item list, and that entry is what makes the handle valid.
    State().menus[handle];
    return reinterpret_cast<HMENU>(handle);
}

BOOL WINAPI AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text) {
    std::vector<MenuItem>* items = Items(menu);
    if (!items)
        return FALSE;
    const bool separator = (flags & MF_SEPARATOR) != 0;
    // A separator's text and a null text are both stored empty.
    items->push_back({flags & (MF_GRAYED | MF_DISABLED | MF_SEPARATOR), static_cast<UINT>(id),
                      separator || !text ? u"" : std::u16string(text)});
    return TRUE;
}

BOOL WINAPI DestroyMenu(HMENU menu) {
    // FALSE for an unknown or already destroyed handle; its items are gone afterwards.
    return State().menus.erase(reinterpret_cast<UINT_PTR>(menu)) ? TRUE : FALSE;
}

int WINAPI GetMenuItemCount(HMENU menu) {
    const std::vector<MenuItem>* items = Items(menu);
    // -1 marks an unknown menu.
    return items ? static_cast<int>(items->size()) : -1;
}

UINT WINAPI GetMenuItemID(HMENU menu, int position) {
    const MenuItem* item =
        position < 0 ? nullptr : ItemOf(menu, static_cast<UINT>(position), MF_BYPOSITION);
    // A negative position, an index past the end or an unknown menu all give (UINT)-1.
    return item ? item->id : static_cast<UINT>(-1);
}

UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags) {
    const MenuItem* found = ItemOf(menu, item, flags);
    return found ? found->flags : static_cast<UINT>(-1);
}

int WINAPI GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int capacity, UINT flags) {
    const MenuItem* found = ItemOf(menu, item, flags);
    if (!found)
        return 0;
    // With no buffer the full length comes back. Otherwise at most capacity - 1 characters are
    // copied and the result is always terminated. Example: "Open" into capacity 3 writes "Op" and
    // returns 2.
    if (!text || capacity <= 0)
        return static_cast<int>(found->text.size());
    const size_t count = std::min<size_t>(found->text.size(), static_cast<size_t>(capacity) - 1);
    std::copy_n(found->text.begin(), count, text);
    text[count] = 0;
    return static_cast<int>(count);
}

BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    if (!Items(menu) || !substitute::Find(owner))
        return FALSE;
    SendMessageW(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu), 0);
    UINT chosen = 0;
    // The menu is looked up again because the owner's handling of WM_INITMENUPOPUP may have
    // destroyed it.
    if (State().responder && Items(menu))
        chosen = State().responder({menu, owner, POINT{x, y}});
    // A menu's loop takes every key waiting for the thread (the release of the key that
    // opened it, among them) as its own.
    MSG key;
    while (PeekMessageW(&key, nullptr, WM_KEYDOWN, WM_SYSKEYUP, PM_REMOVE)) {
    }
    // The owner may have destroyed the menu while it was open.
    const MenuItem* item = chosen ? ItemOf(menu, chosen, MF_BYCOMMAND) : nullptr;
    // An id that names no item, one that names a separator (ItemOf skips them by id), or one that
    // names a greyed or disabled item all become no choice.
    if (!item || (item->flags & (MF_GRAYED | MF_DISABLED)))
        chosen = 0;
    // With TPM_RETURNCMD the id is returned and nothing is posted. Otherwise the command is posted
    // and the call returns TRUE, even when nothing was chosen.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    if (chosen)
        PostMessageW(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return TRUE;
}

} // extern "C"
