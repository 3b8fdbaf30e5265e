/*
 * Gives the host's desktop on both platforms: a main window whose procedure ignores WM_CLOSE and,
 * on WM_ENABLE, tells each open plug-in dialog the host's state changed, a modal dialog over it, a
 * message loop, and the queues that boxes and popup menus take their answers from. The constructor
 * makes the window and starts the platform's answering before it becomes current. The destructor
 * takes the modal dialog down, stops answering and clears the current desktop last, because the
 * native StopAnsweringBoxes checks Current() against itself. The platform code calls TakeBox and
 * TakeMenu as each box or menu appears, and both record it in order.
 */
#include "simhost/desktop/HostDesktop.h"

#include "platform/HostMessages.h"
#include "simhost/desktop/PluginDialogs.h"
#include "simhost/documents/UtfConversion.h"

namespace {

HostDesktop* currentDesktop = nullptr;

const WCHAR* WideText(const char16_t* text) {
    return reinterpret_cast<const WCHAR*>(text);
}

const char16_t kWindowClass[] = u"VarluneHostWindow";

LRESULT CALLBACK HostWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Closing either window is the host's decision (the desktop's lifetime), not the user's.
    if (message == WM_CLOSE)
        return 0;
    // A modal dialog or message box of the host or of a plug-in has come or gone.
    if (message == WM_ENABLE)
        for (HWND dialog : PluginDialogs::Open())
            SendMessageW(dialog, kHostStateChanged, 0, 0);
    return DefWindowProcW(window, message, wParam, lParam);
}

// Registered once per process; a second registration would only fail.
void RegisterHostWindowClass() {
    // Set only when RegisterClassW succeeds, so a failed registration is tried again by the next
    // desktop.
    static bool registered = false;
    if (registered)
        return;
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = HostWindowProc;
    windowClass.lpszClassName = WideText(kWindowClass);
    registered = RegisterClassW(&windowClass) != 0;
}

bool HasSeveralButtons(const BoxSeen& box) {
    return box.buttons.size() > 1;
}

} // namespace

HostDesktop::HostDesktop() {
    RegisterHostWindowClass();
    mainWindow_ = CreateWindowExW(0, WideText(kWindowClass), WideText(u"Varlune"),
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                  nullptr, nullptr, nullptr);
    StartAnsweringBoxes();
    currentDesktop = this;
}

HostDesktop::~HostDesktop() {
    TakeDownModalDialog();
    StopAnsweringBoxes();
    if (mainWindow_)
        DestroyWindow(mainWindow_);
    if (currentDesktop == this)
        currentDesktop = nullptr;
}

HostDesktop* HostDesktop::Current() {
    return currentDesktop;
}

bool HostDesktop::PutUpModalDialog() {
    if (modalDialog_)
        return true;
    // As a modal dialog comes up: made and shown over its owner, which is disabled meanwhile.
    modalDialog_ =
        CreateWindowExW(WS_EX_DLGMODALFRAME, WideText(kWindowClass), WideText(u"Score Settings"),
                        WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 200, 150, 400, 300,
                        mainWindow_, nullptr, nullptr, nullptr);
    if (!modalDialog_)
        return false;
    EnableWindow(mainWindow_, FALSE);
    return true;
}

void HostDesktop::TakeDownModalDialog() {
    if (!modalDialog_)
        return;
    // Enabled first, as a modal dialog ends: the owner can take the activation back.
    EnableWindow(mainWindow_, TRUE);
    DestroyWindow(modalDialog_);
    modalDialog_ = nullptr;
}

void HostDesktop::PumpMessages() {
    MSG message;
    // Two ranges around WM_TIMER, 0 to WM_TIMER-1 and WM_TIMER+1 upward, so timer messages stay
    // queued and are never dispatched from this loop.
    auto next = [&message] {
        return PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE) ||
               PeekMessageW(&message, nullptr, WM_TIMER + 1, 0xFFFFFFFFu, PM_REMOVE);
    };
    while (next()) {
        // A message taken by a plug-in dialog's own handling is not translated or dispatched
        // again.
        if (PluginDialogs::TakeDialogMessage(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void HostDesktop::AnswerNextBoxes(const std::vector<int>& answers) {
    for (int answer : answers)
        answers_.push_back({answer, {}, {}});
}

void HostDesktop::AnswerNextBoxByKey(const std::string& name, const UserInput::KeyStroke& key) {
    answers_.push_back({0, name, key});
}

HostDesktop::QueuedAnswer HostDesktop::TakeBox(BoxSeen box) {
    QueuedAnswer taken;
    // Default when nothing queued applies: IDNO for a box with several buttons, IDOK for a box
    // with one.
    taken.button = HasSeveralButtons(box) ? IDNO : IDOK;
    // A key answers any box; a click waits for a box with a choice.
    const bool keyNext = !answers_.empty() && !answers_.front().keyName.empty();
    // For example, an OK-only box with IDYES queued leaves the queue untouched and gets IDOK. A
    // Yes/No box that pops IDCANCEL keeps IDNO.
    if ((HasSeveralButtons(box) || keyNext) && !answers_.empty()) {
        const QueuedAnswer next = answers_.front();
        answers_.pop_front();
        if (!next.keyName.empty())
            taken = next;
        else if (next.button == IDYES || next.button == IDNO)
            taken.button = next.button;
    }
    // A key answer is recorded as 0 until SettleKeyAnswer learns what the key did.
    box.answer = taken.keyName.empty() ? taken.button : 0;
    box.key = taken.keyName;
    boxesSeen_.push_back(std::move(box));
    return taken;
}

void HostDesktop::SettleKeyAnswer(size_t box, int answer, bool closedByKey) {
    // An index past the boxes seen is ignored.
    if (box >= boxesSeen_.size())
        return;
    boxesSeen_[box].answer = answer;
    boxesSeen_[box].closedByKey = closedByKey;
}

int HostDesktop::FallbackAnswer(const BoxSeen& box) {
    return HasSeveralButtons(box) ? IDNO : IDOK;
}

int HostDesktop::TakeMenu(HMENU menu, HWND owner) {
    if (!menu) {
        // Caption-bar menus take no queued choice and are closed with Escape (-1).
        menusSeen_.push_back({owner, true, {}, {}, false});
        return -1;
    }
    MenuSeen seen{owner, false, {}, {}, false};
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
        WCHAR text[128] = {};
        // Item text longer than 127 characters is cut off.
        GetMenuStringW(menu, static_cast<UINT>(i), text, 128, MF_BYPOSITION);
        seen.items.push_back({reinterpret_cast<const char16_t*>(text), (state & MF_SEPARATOR) != 0,
                              (state & (MF_GRAYED | MF_DISABLED)) != 0});
    }
    int position = -1;
    if (!menuChoices_.empty()) {
        seen.chosen = menuChoices_.front();
        menuChoices_.pop_front();
        // The first non-separator item whose text equals the choice, ampersands included
        // ("&Rename"), is chosen. The choice is used up even when no item matches.
        for (int i = 0; i < count && position < 0; ++i)
            if (!seen.items[i].separator && Utf16ToUtf8(seen.items[i].text) == seen.chosen)
                position = i;
        seen.chosenFound = position >= 0;
    }
    menusSeen_.push_back(std::move(seen));
    return position;
}
