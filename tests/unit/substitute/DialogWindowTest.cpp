// The panel's dialog as a window: where it appears, and which messages the panel acts on reach
// it while it is created, activated, moved, folded, closed and destroyed. This program runs
// natively against the substitute window system and, in the Windows build, under Wine against
// USER32: every expected value here was measured under Wine in the test display (1024 x 768). The
// rectangles are that display's frame sizes at work: a dialog frame of 3 and a caption of 19
// pixels, a client edge of 2, a resizing frame of 4.
#include <gtest/gtest.h>

#include "simhost/desktop/UserInput.h"
#include "tests/support/DialogProbe.h"
#include "tests/unit/substitute/ReliedMessages.h"

using probe::ClientSize;
using probe::Describe;
using probe::DialogProbe;
using probe::WindowRect;
using relied::Lines;
using relied::Relied;

TEST(DialogWindow, TemplateUnitsBecomeTheMeasuredRectangles) {
    DialogProbe panel;
    // The host's 600 x 400 less a resizing frame of 4 on each side and a caption of 19 gives 592 x
    // 373.
    EXPECT_EQ("100,50 600x400", Describe(WindowRect(panel.log.host)));
    EXPECT_EQ("592x373", ClientSize(panel.log.host));
    // (20, 40) dialog units from the owner's client area, 340 x 170 units of client area.
    EXPECT_EQ("131,111 516x280", Describe(WindowRect(panel.dialog)));
    EXPECT_EQ("510x255", ClientSize(panel.dialog));
    EXPECT_EQ(0x94C800CCu, static_cast<DWORD>(GetWindowLongW(panel.dialog, GWL_STYLE)));
    EXPECT_EQ(0x00010101u, static_cast<DWORD>(GetWindowLongW(panel.dialog, GWL_EXSTYLE)));

    // Rectangles are on screen: the list at 149, 148 is 15 pixels, 10 units, inside the dialog's
    // client area at 134, 133.
    const std::pair<int, const char*> controls[] = {
        {101, "149,148 375x195"}, {1, "539,148 90x21"},   {2, "554,178 60x21"},
        {105, "539,223 90x21"},   {106, "539,249 90x21"}, {107, "547,301 30x21"},
        {108, "592,301 30x21"},   {109, "539,328 90x21"}, {102, "149,358 300x18"},
        {103, "464,358 60x21"},   {104, "539,358 90x21"}};
    for (const auto& [id, rect] : controls)
        EXPECT_EQ(rect, Describe(WindowRect(panel.Item(id)))) << "control " << id;
    // A border in the template becomes a sunken edge two pixels wide.
    EXPECT_EQ("371x191", ClientSize(panel.list));
    EXPECT_EQ("296x14", ClientSize(panel.Item(102)));
    EXPECT_EQ(0x5001000Du, static_cast<DWORD>(GetWindowLongW(panel.list, GWL_STYLE)));
    EXPECT_EQ(0x00000204u, static_cast<DWORD>(GetWindowLongW(panel.list, GWL_EXSTYLE)));
    EXPECT_EQ(0x00000004u, static_cast<DWORD>(GetWindowLongW(panel.Item(1), GWL_EXSTYLE)));
}

TEST(DialogWindow, ADialogThatWouldLeaveTheScreenIsPushedBackOntoIt) {
    // Each owner is placed so that the dialog, at its usual offset, would reach past the 1024 x
    // 768 screen, or start above or left of it.
    const std::pair<probe::HostPlacement, const char*> cases[] = {
        {{700, 500, 300, 200}, "505,485 516x280"},
        {{-50, -30, 300, 200}, "0,31 516x280"},
        {{600, 300, 300, 200}, "505,361 516x280"},
        {{300, 600, 300, 200}, "331,485 516x280"}};
    for (const auto& [host, expected] : cases) {
        DialogProbe panel(host);
        EXPECT_EQ(expected, Describe(WindowRect(panel.dialog))) << host.x << "," << host.y;
    }
    // With no owner the offsets count from the screen's corner: a client area at (30, 60) less the
    // frame and caption gives 27, 38.
    DialogProbe unowned({0, 0, 0, 0}, false);
    EXPECT_EQ("27,38 516x280", Describe(WindowRect(unowned.dialog)));
    EXPECT_EQ(nullptr, GetParent(unowned.dialog));
}

TEST(DialogWindow, CreationInitialisesThenShowsAndActivatesTheDialog) {
    DialogProbe panel;
    // The dialog is initialised before it is shown, and activated last, all within the creating
    // call.
    EXPECT_EQ((Lines{"dlg WM_INITDIALOG", "dlg WM_SHOWWINDOW", "dlg WM_WINDOWPOSCHANGING",
                     "dlg WM_ACTIVATE 1"}),
              Relied(panel.log.Take()));
    EXPECT_EQ(panel.dialog, GetActiveWindow());
    EXPECT_EQ(panel.list, GetFocus());
    EXPECT_EQ(panel.log.host, GetParent(panel.dialog)) << "a popup's parent is its owner";
    EXPECT_EQ(panel.log.host, GetWindow(panel.dialog, GW_OWNER));
    EXPECT_EQ(panel.dialog, GetParent(panel.list));
    EXPECT_EQ(u"QM Staff Set Panel", probe::Text(panel.dialog));
    // "QM Staff Set Panel" has 18 characters, so the length carries no terminator.
    EXPECT_EQ(18, GetWindowTextLengthW(panel.dialog));
}

TEST(DialogWindow, AnOverlappedWindowShownElsewhereTakesTheActivationFromTheDialog) {
    DialogProbe panel;
    probe::MessageLog& log = panel.log;
    log.Take();
    // The window has no WS_VISIBLE, so creating it must not take the activation.
    const HWND second =
        CreateWindowExW(0, probe::W(u"NKProbeHost"), probe::W(u"Second"), WS_OVERLAPPEDWINDOW, 200,
                        100, 300, 200, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(Relied(log.Take()).empty()) << "created hidden";
    ShowWindow(second, SW_SHOW);
    EXPECT_EQ((Lines{"dlg WM_ACTIVATE 0"}), Relied(log.Take()));
    EXPECT_EQ(second, GetActiveWindow());
    EXPECT_EQ("200,100 300x200", Describe(WindowRect(second)));
    // 300 x 200 less 8 across and 27 down for the resizing frame and caption.
    EXPECT_EQ("292x173", ClientSize(second)) << "inside a resizing frame and a caption";
    DestroyWindow(second);
}

TEST(DialogWindow, ActivationMovesBetweenHostAndDialogAndTheDialogKeepsItsFocusedControl) {
    DialogProbe panel;
    panel.log.Take();
    // SetActiveWindow returns the window that was active before, so a second call on the host
    // returns the host.
    EXPECT_EQ(panel.dialog, SetActiveWindow(panel.log.host));
    EXPECT_EQ((Lines{"dlg WM_ACTIVATE 0"}), Relied(panel.log.Take()));
    EXPECT_EQ(panel.log.host, SetActiveWindow(panel.log.host));
    EXPECT_TRUE(Relied(panel.log.Take()).empty()) << "activating the active window sends nothing";

    EXPECT_TRUE(UserInput::Activate(panel.dialog));
    EXPECT_EQ((Lines{"dlg WM_ACTIVATE 1"}), Relied(panel.log.Take()));
    EXPECT_EQ(panel.list, GetFocus());
}

// Told that it loses the activation, the dialog is still the active window: a control it
// focuses then takes the focus inside it, and keeps it for when the dialog comes back.
TEST(DialogWindow, ADialogLosingTheActivationIsStillActiveWhileItIsTold) {
    DialogProbe panel;
    // With lParam TRUE, wParam is taken as the control itself, so item 105 gets the focus.
    SendMessageW(panel.dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(panel.Item(105)), TRUE);
    panel.log.activation.clear();
    SetActiveWindow(panel.log.host);
    EXPECT_EQ((Lines{"WM_ACTIVATE 0: active dlg, focus item105"}), panel.log.activation);
    EXPECT_EQ(panel.log.host, GetActiveWindow());

    EXPECT_TRUE(UserInput::Activate(panel.dialog));
    // The probe is told to focus the list while it handles the deactivation; the recorded line
    // still names item 105, and the list is the control the dialog restores when it comes back.
    panel.log.focusWhenDeactivated = panel.list;
    panel.log.activation.clear();
    SetActiveWindow(panel.log.host);
    EXPECT_EQ((Lines{"WM_ACTIVATE 0: active dlg, focus item105"}), panel.log.activation);
    EXPECT_EQ(panel.log.host, GetActiveWindow()) << "the activation moved on all the same";
    EXPECT_EQ(panel.log.host, GetFocus());
    panel.log.focusWhenDeactivated = nullptr;
    EXPECT_TRUE(UserInput::Activate(panel.dialog));
    EXPECT_EQ(panel.list, GetFocus());
}

TEST(DialogWindow, HidingHandsActivationToTheOwnerAndShowingTakesItBack) {
    DialogProbe panel;
    panel.log.Take();
    // ShowWindow returns whether the window was visible before, so hiding a shown dialog returns
    // true and hiding it again false.
    EXPECT_TRUE(ShowWindow(panel.dialog, SW_HIDE));
    EXPECT_EQ((Lines{"dlg WM_SHOWWINDOW", "dlg WM_WINDOWPOSCHANGING", "dlg WM_ACTIVATE 0"}),
              Relied(panel.log.Take()));
    EXPECT_FALSE(IsWindowVisible(panel.dialog));
    EXPECT_FALSE(IsWindowVisible(panel.list)) << "hidden with its dialog";
    // The list keeps WS_VISIBLE in its style; IsWindowVisible is false only because its dialog is
    // hidden.
    EXPECT_TRUE(static_cast<DWORD>(GetWindowLongW(panel.list, GWL_STYLE)) & WS_VISIBLE);
    EXPECT_FALSE(ShowWindow(panel.dialog, SW_HIDE));

    EXPECT_FALSE(ShowWindow(panel.dialog, SW_SHOWNORMAL));
    EXPECT_EQ((Lines{"dlg WM_SHOWWINDOW", "dlg WM_WINDOWPOSCHANGING", "dlg WM_ACTIVATE 1"}),
              Relied(panel.log.Take()));

    SetActiveWindow(panel.log.host);
    panel.log.Take();
    // The dialog is already visible, so nothing is sent and the host stays active.
    EXPECT_TRUE(ShowWindow(panel.dialog, SW_SHOWNORMAL));
    EXPECT_TRUE(Relied(panel.log.Take()).empty()) << "a visible window is left as it is";
    EXPECT_EQ(panel.log.host, GetActiveWindow());
}

// The panel enables and disables its dialog after the host's main window whenever it is
// activated or moved; none of that may come back to it as a message it acts on.
TEST(DialogWindow, DisablingChangesNothingElseAndTakesOnlyTheWindowsOwnFocus) {
    DialogProbe panel;
    panel.log.Take();
    // EnableWindow returns true only when the window was disabled before the call, so the first
    // disable and the first enable return false and true.
    EXPECT_FALSE(EnableWindow(panel.dialog, FALSE));
    EXPECT_EQ(panel.list, GetFocus()) << "a control inside keeps the focus";
    EXPECT_FALSE(IsWindowEnabled(panel.dialog));
    EXPECT_TRUE(IsWindowEnabled(panel.list)) << "a child keeps its own state";
    EXPECT_TRUE(EnableWindow(panel.dialog, FALSE)) << "it was disabled already";
    EXPECT_TRUE(EnableWindow(panel.dialog, TRUE));
    EXPECT_FALSE(EnableWindow(panel.dialog, TRUE));
    EXPECT_TRUE(Relied(panel.log.Take()).empty());

    // Disabling the control that holds the focus clears the focus without any message reaching the
    // dialog.
    EnableWindow(panel.list, FALSE);
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
    EXPECT_EQ(nullptr, GetFocus());
    EXPECT_EQ(nullptr, SetFocus(panel.list)) << "a disabled window cannot take the focus";
    EXPECT_EQ(nullptr, GetFocus());
}

TEST(DialogWindow, FoldingToTheCaptionLeavesNoClientArea) {
    DialogProbe panel;
    panel.log.Take();
    // The panel's fold: twice SM_CYBORDER plus SM_CYCAPTION, without moving or activating,
    // which is less than the frame and caption take.
    SetWindowPos(panel.dialog, nullptr, 0, 0, 516, 21, 0x216);
    // WM_SIZE reports width 510 and height 0, clipped at zero rather than negative; pumping adds
    // nothing.
    EXPECT_EQ((Lines{"dlg WM_WINDOWPOSCHANGING", "dlg WM_SIZE 0 510 0"}), Relied(panel.log.Take()));
    panel.Pump();
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
    EXPECT_EQ("131,111 516x21", Describe(WindowRect(panel.dialog)));
    EXPECT_EQ("510x0", ClientSize(panel.dialog));

    // Back to 280 gives the full 255 of client height again.
    SetWindowPos(panel.dialog, nullptr, 0, 0, 516, 280, 0x216);
    EXPECT_EQ((Lines{"dlg WM_WINDOWPOSCHANGING", "dlg WM_SIZE 0 510 255"}),
              Relied(panel.log.Take()));
}

TEST(DialogWindow, MovingAsksTheDialogFirstReportsNoResizeAndTakesTheChildrenAlong) {
    DialogProbe panel;
    panel.log.Take();
    // Only the position changes, so no WM_SIZE follows.
    SetWindowPos(panel.dialog, nullptr, 120, 80, 0, 0, 0x215);
    EXPECT_EQ((Lines{"dlg WM_WINDOWPOSCHANGING"}), Relied(panel.log.Take()));
    EXPECT_EQ("120,80 516x280", Describe(WindowRect(panel.dialog)));
    // The dialog's client area moves to (123, 102); the list keeps its 15-pixel offset, giving
    // 138, 117.
    EXPECT_EQ("138,117 375x195", Describe(WindowRect(panel.list))) << "children move along";
    SetWindowPos(panel.dialog, nullptr, 120, 80, 0, 0, 0x215);
    EXPECT_EQ((Lines{"dlg WM_WINDOWPOSCHANGING"}), Relied(panel.log.Take())) << "moving nowhere";
}

TEST(DialogWindow, TheCaptionCloseBoxPostsCancelFromTheDialogsDefaultProcessing) {
    DialogProbe panel;
    panel.log.Take();
    EXPECT_TRUE(UserInput::CloseByCaption(panel.dialog));
    // WM_CLOSE is sent at once; the cancel command is posted and arrives only when the queue is
    // pumped.
    EXPECT_EQ((Lines{"dlg WM_CLOSE"}), Relied(panel.log.Take()));
    panel.Pump();
    EXPECT_EQ((Lines{"dlg WM_COMMAND 2"}), Relied(panel.log.Take()));

    EnableWindow(panel.Item(IDCANCEL), FALSE);
    panel.log.Take();
    SendMessageW(panel.dialog, WM_CLOSE, 0, 0);
    panel.Pump();
    EXPECT_EQ((Lines{"dlg WM_CLOSE", "dlg WM_COMMAND 2"}), Relied(panel.log.Take()))
        << "even with the Cancel button disabled";
}

TEST(DialogWindow, DestroyingTheDialogHidesItHandsOnActivationThenDestroysIt) {
    DialogProbe panel;
    panel.log.Take();
    const HWND list = panel.list;
    // The dialog is hidden, the activation passes to the owner, then the destroy messages follow;
    // its children go with it.
    EXPECT_TRUE(DestroyWindow(panel.dialog));
    EXPECT_EQ((Lines{"dlg WM_WINDOWPOSCHANGING", "dlg WM_ACTIVATE 0", "dlg WM_DESTROY",
                     "dlg WM_NCDESTROY"}),
              Relied(panel.log.Take()));
    EXPECT_FALSE(IsWindow(panel.dialog));
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(panel.log.host, GetActiveWindow());
    // Posting to a destroyed window fails, so nothing can reach a dialog after WM_NCDESTROY.
    EXPECT_FALSE(PostMessageW(panel.dialog, WM_USER, 0, 0));
}

TEST(DialogWindow, DestroyingTheOwnerDestroysTheDialog) {
    DialogProbe panel;
    panel.log.Take();
    // Destroying the owner takes the owned dialog down with the same messages; with both gone no
    // window is active.
    EXPECT_TRUE(DestroyWindow(panel.log.host));
    EXPECT_EQ((Lines{"dlg WM_WINDOWPOSCHANGING", "dlg WM_ACTIVATE 0", "dlg WM_DESTROY",
                     "dlg WM_NCDESTROY"}),
              Relied(panel.log.Take()));
    EXPECT_FALSE(IsWindow(panel.dialog));
    EXPECT_EQ(nullptr, GetActiveWindow());
}

TEST(DialogWindow, PostedMessagesAreReadInOrderWithinTheFilterRange) {
    DialogProbe panel;
    PostMessageW(panel.dialog, WM_USER + 5, 1, 2);
    PostMessageW(panel.dialog, WM_USER + 1, 3, 4);
    MSG message{};
    // The range 2 to 9 above WM_USER skips the later WM_USER + 1 message and returns the earlier
    // one in it.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_USER + 2, WM_USER + 9, PM_REMOVE));
    EXPECT_EQ(static_cast<UINT>(WM_USER + 5), message.message);
    EXPECT_EQ(panel.dialog, message.hwnd);
    // PM_NOREMOVE leaves WM_USER + 1 queued so that the pump below takes it.
    ASSERT_TRUE(PeekMessageW(&message, panel.dialog, WM_USER, WM_USER + 1, PM_NOREMOVE));
    EXPECT_EQ(static_cast<LPARAM>(4), message.lParam);
    MSG forHost{};
    forHost.hwnd = panel.log.host;
    forHost.message = WM_USER;
    // A message for another window is not the dialog's, so IsDialogMessageW returns false without
    // handling it.
    EXPECT_FALSE(IsDialogMessageW(panel.dialog, &forHost)) << "not the dialog's";
    panel.Pump();
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_USER, WM_USER + 9, PM_REMOVE));
}

TEST(DialogWindow, TimersAnswerTheirIdAndStopOnce) {
    DialogProbe panel;
    // With a window given, SetTimer returns the id passed in; a second call with that id replaces
    // the timer rather than adding one.
    EXPECT_EQ(2u, SetTimer(panel.dialog, 2, 200, nullptr));
    EXPECT_EQ(2u, SetTimer(panel.dialog, 2, 300, nullptr)) << "setting again replaces";
    // The first kill succeeds; the timer is gone, so the second fails.
    EXPECT_TRUE(KillTimer(panel.dialog, 2));
    EXPECT_FALSE(KillTimer(panel.dialog, 2));
}

TEST(DialogWindow, OnlyRectanglesSharingPixelsWithTheScreenHaveAMonitor) {
    // The screen covers 0 to 1023 across; "on" shares the corner 1000..1023 x 700..767, while
    // "edge" begins at 1024 and shares no pixel.
    const RECT off{-100, -100, -10, -10}, on{1000, 700, 1200, 900}, edge{1024, 0, 1100, 50};
    EXPECT_EQ(nullptr, MonitorFromRect(&off, MONITOR_DEFAULTTONULL));
    EXPECT_NE(nullptr, MonitorFromRect(&on, MONITOR_DEFAULTTONULL));
    EXPECT_EQ(nullptr, MonitorFromRect(&edge, MONITOR_DEFAULTTONULL));
}
