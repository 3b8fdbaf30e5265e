// The framework's resource window, through a small test window opened the way the plug-in
// opens its panel (through NX_Dialog): what becomes of the host's dialog when the window
// opens, closes and is closed by the user, which of the window system's and the host's own
// messages reach it, and where its dialog stands and how large it is: the limits it answers,
// its client size as resizing reports it, folding to the caption bar, and the remembered
// position. Which operation each message calls is DialogCallbackTest's to show; here the
// calls are counted only where the window system decides how many messages come.
//
// The host's main window is at (0, 0), 800 x 600 pixels outside; the template puts the dialog
// 20 x 40 dialog units into the main window's client area. Under Wine the folded height holds
// only for windows Wine manages itself (the suite's prefix says so): a window manager's frame
// would grow a folded dialog back to a client area one pixel high.
#include <algorithm>

#include "framework/ui/DialogCallback.h"
#include "framework/ui/NKUI.h"
#include "platform/HostMessages.h"
#include "resources/StaffSetPanelIds.h"
#include "simhost/desktop/UserInput.h"
#include "tests/support/TestWindowFixture.h"

// Opening goes through the host's NX_Dialog exactly once, with six arguments in order: the panel
// template, the DialogCallback address, the main window as owner, a zero, this window object, and
// the API version.
TEST_F(TestWindowTest, OpeningAsksTheHostForTheTemplateWithTheCallbackAndTheWindow) {
    ASSERT_TRUE(Open());
    const std::vector<HostCall> calls = host.Log().CallsOf("NX_Dialog");
    ASSERT_EQ(1u, calls.size());
    const std::vector<int64_t>& arguments = calls[0].arguments;
    EXPECT_EQ(NK_PANEL_TEMPLATE, arguments[0]);
    EXPECT_EQ(reinterpret_cast<intptr_t>(&DialogCallback), arguments[1]);
    EXPECT_EQ(reinterpret_cast<intptr_t>(desktop.MainWindow()), arguments[2]);
    EXPECT_EQ(0, arguments[3]);
    EXPECT_EQ(reinterpret_cast<intptr_t>(&window), arguments[4]);
    EXPECT_EQ(int64_t{kApiVersion}, arguments[5]);

    EXPECT_EQ(desktop.MainWindow(), GetWindow(Dialog(), GW_OWNER));
    EXPECT_EQ(u"QM Staff Set Panel", WindowTextOf(Dialog()));
    EXPECT_FALSE(window.closed);
    // Open() returns only after the dialog was shown, so the first WM_SHOWWINDOW has already
    // cleared initPending.
    EXPECT_FALSE(window.initPending) << "cleared when the dialog was first shown";
}

// Calls window.Open directly rather than the fixture's Open(), and expects InitWindow at the head
// of the call log and nowhere else in it.
TEST_F(TestWindowTest, InitialisationComesFirstAndIsTheOnlyCallUntilTheDialogShows) {
    window.Open(desktop.MainWindow());
    ASSERT_NE(nullptr, Dialog());
    ASSERT_FALSE(window.calls.empty());
    EXPECT_EQ("InitWindow", window.calls[0]);
    EXPECT_EQ(1, std::count(window.calls.begin(), window.calls.end(), "InitWindow"));
}

// The hidden dialog is brought back by the second Open: the log still holds one NX_Dialog, and the
// same handle is visible and active again.
TEST_F(TestWindowTest, OpeningAnOpenDialogShowsAndActivatesItInsteadOfMakingAnother) {
    ASSERT_TRUE(Open());
    HWND first = Dialog();
    ShowWindow(first, SW_HIDE);
    ASSERT_FALSE(IsWindowVisible(first));
    window.Open(desktop.MainWindow());
    EXPECT_EQ(1u, host.Log().CountOf("NX_Dialog"));
    EXPECT_EQ(first, Dialog());
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_EQ(first, GetActiveWindow());
}

// Each closing button gets a freshly opened dialog, and the host log is cleared first so that the
// NX_EndDialog count belongs to that button alone; afterwards the object holds neither the handle
// nor the callback.
TEST_F(TestWindowTest, ButtonsThatCloseEndTheDialogThroughTheHostAndTheObjectForgetsIt) {
    for (int16_t button : {TestWindow::kOkId, TestWindow::kCancelId, TestWindow::kThirdId}) {
        ASSERT_TRUE(Open()) << button;
        HWND dialog = Dialog();
        host.Log().Clear();
        EXPECT_TRUE(UserInput::ClickButton(Item(button)));
        EXPECT_FALSE(IsWindow(dialog)) << button;
        EXPECT_EQ(nullptr, window.dialogHandle) << button;
        EXPECT_EQ(nullptr, window.dialogCallback) << button;
        EXPECT_TRUE(window.closed) << button;
        EXPECT_EQ(1u, host.Log().CountOf("NX_EndDialog")) << button;
    }
}

// Clicks on the ordinary, unknown-role and unheld items must not end the dialog through the host.
TEST_F(TestWindowTest, OtherButtonsLeaveTheDialogOpen) {
    ASSERT_TRUE(Open());
    for (int id : {int{TestWindow::kOrdinaryId}, int{TestWindow::kUnknownRoleId},
                   int{TestWindow::kUnheldId}})
        EXPECT_TRUE(UserInput::ClickButton(Item(id))) << id;
    EXPECT_TRUE(IsWindowVisible(Dialog()));
    EXPECT_FALSE(window.closed);
    EXPECT_EQ(0u, host.Log().CountOf("NX_EndDialog"));
}

// The close box yields a single Cancel and a single CloseWindow, and the result 2 matches
// IDCANCEL.
TEST_F(TestWindowTest, TheCaptionsCloseBoxCancelsOnce) {
    ASSERT_TRUE(Open());
    HWND dialog = Dialog();
    EXPECT_TRUE(UserInput::CloseByCaption(dialog));
    desktop.PumpMessages();
    const Calls calls = window.Take();
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "Cancel"));
    EXPECT_EQ(1, std::count(calls.begin(), calls.end(), "CloseWindow"));
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(2, window.dialogResult);
}

// With closed already set, OK and Cancel keep the same handle visible and never call NX_EndDialog.
TEST_F(TestWindowTest, AClosedWindowsOkAndCancelLeaveTheDialogOpen) {
    ASSERT_TRUE(Open());
    HWND dialog = Dialog();
    window.closed = true;
    EXPECT_TRUE(UserInput::ClickButton(Item(TestWindow::kOkId)));
    EXPECT_TRUE(UserInput::ClickButton(Item(TestWindow::kCancelId)));
    EXPECT_EQ(dialog, window.dialogHandle);
    EXPECT_TRUE(IsWindowVisible(dialog));
    EXPECT_EQ(0u, host.Log().CountOf("NX_EndDialog"));
}

// Cancel destroys the first dialog, and the same object opens a second one through a second
// NX_Dialog, with closed reset.
TEST_F(TestWindowTest, AClosedWindowOpensAgainFromTheSameObject) {
    ASSERT_TRUE(Open());
    HWND first = Dialog();
    window.Cancel();
    ASSERT_FALSE(IsWindow(first));
    ASSERT_TRUE(Open());
    EXPECT_NE(nullptr, Dialog());
    EXPECT_FALSE(window.closed);
    EXPECT_EQ(2u, host.Log().CountOf("NX_Dialog"));
    EXPECT_TRUE(IsWindowVisible(Dialog()));
}

// Each activation change, to the main window and back, reaches the window as exactly one
// HandleActivate call with its direction.
TEST_F(TestWindowTest, ActivationChangesReachTheWindowBothWays) {
    ASSERT_TRUE(Open());
    ASSERT_EQ(Dialog(), GetActiveWindow());
    EXPECT_TRUE(UserInput::Activate(desktop.MainWindow()));
    EXPECT_EQ((Calls{"HandleActivate off"}), window.Take());
    EXPECT_TRUE(UserInput::Activate(Dialog()));
    EXPECT_EQ((Calls{"HandleActivate on"}), window.Take());
}

// kHostStateChanged is sent by hand after each change to the host's modal state, because the
// dialog follows that state only when told: disabled while the modal dialog is up, enabled again
// once it is gone.
TEST_F(TestWindowTest, TheDialogIsDisabledWhileTheHostShowsAModalDialog) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(desktop.PutUpModalDialog());
    SendMessageW(Dialog(), kHostStateChanged, 0, 0);
    EXPECT_FALSE(IsWindowEnabled(Dialog()));
    desktop.TakeDownModalDialog();
    SendMessageW(Dialog(), kHostStateChanged, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(Dialog()));
}

// Setting keepEnabled makes the dialog ignore the host's modal state; the modal dialog is taken
// down at the end so the test leaves the host as it found it.
TEST_F(TestWindowTest, AWindowThatKeepsItsEnabledStateIgnoresTheHost) {
    ASSERT_TRUE(Open());
    window.keepEnabled = true;
    ASSERT_TRUE(desktop.PutUpModalDialog());
    SendMessageW(Dialog(), kHostStateChanged, 0, 0);
    EXPECT_TRUE(IsWindowEnabled(Dialog()));
    desktop.TakeDownModalDialog();
}

// The same delta of -2 arrives once from a window with style bit 0x0002 and passes unchanged, then
// once from the ordinary item, and the expected calls show that item lacks the bit, so the delta
// is negated to 2.
TEST_F(TestWindowTest, UpDownDeltasKeepTheirSignOnlyFromAControlThatSetsItsBuddysNumber) {
    ASSERT_TRUE(Open());
    // The dispatch reads only the notifying window's style bit 0x0002; a check box has it.
    HWND setsBuddy = CreateWindowExW(0, W(u"button"), W(u""), WS_CHILD | BS_CHECKBOX, 0, 0, 10, 10,
                                     Dialog(), nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, setsBuddy);
    NMUPDOWN upDown{};
    upDown.hdr.code = UDN_DELTAPOS;
    upDown.hdr.idFrom = TestWindow::kOrdinaryId;
    upDown.iDelta = -2;
    upDown.hdr.hwndFrom = setsBuddy;
    SendMessageW(Dialog(), WM_NOTIFY, TestWindow::kOrdinaryId, reinterpret_cast<LPARAM>(&upDown));
    upDown.hdr.hwndFrom = Item(TestWindow::kOrdinaryId);
    SendMessageW(Dialog(), WM_NOTIFY, TestWindow::kOrdinaryId, reinterpret_cast<LPARAM>(&upDown));
    EXPECT_EQ((Calls{"HandleUpDown ordinary -2", "HandleUpDown ordinary 2"}), window.Take());
    // The most negative delta has no negation in 32 bits: the nearest value stands for it.
    upDown.iDelta = INT32_MIN;
    SendMessageW(Dialog(), WM_NOTIFY, TestWindow::kOrdinaryId, reinterpret_cast<LPARAM>(&upDown));
    EXPECT_EQ((Calls{"HandleUpDown ordinary 2147483647"}), window.Take());
}

namespace {

// Outer() gives "x,y widthxheight". Folded, the dialog keeps its position and width, and its
// height of 25 is exactly the 280 - 255 taken by frame and caption.
constexpr const char* kOpened = "31,61 516x280";
constexpr const char* kFolded = "31,61 516x25";

class TestWindowGeometry : public TestWindowTest {
protected:
    void SetUp() override {
        TestWindowTest::SetUp();
        ASSERT_TRUE(Open());
    }

    // Sends WM_GETMINMAXINFO straight to the dialog so that the tracking limits read back are the
    // ones its own procedure writes.
    MINMAXINFO AskLimits() const {
        MINMAXINFO info{};
        SendMessageW(Dialog(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
        return info;
    }
    // Formats the minimum and maximum tracking sizes as "WxH to WxH" so one string compares all
    // four limits.
    static std::string Track(const MINMAXINFO& info) {
        return std::to_string(info.ptMinTrackSize.x) + "x" + std::to_string(info.ptMinTrackSize.y) +
               " to " + std::to_string(info.ptMaxTrackSize.x) + "x" +
               std::to_string(info.ptMaxTrackSize.y);
    }
};

} // namespace

// A 516x280 outer size holds a 510x255 client area: 6 pixels of side borders and 25 of caption and
// borders. Both tracking limits equal the outer size, and the client size is stored for later
// resize reports.
TEST_F(TestWindowGeometry, TheTemplatesDialogIsMeasuredAtInitialisation) {
    EXPECT_EQ(kOpened, Outer());
    EXPECT_EQ("510x255", Client());
    EXPECT_EQ(516, window.minTrackWidth);
    EXPECT_EQ(516, window.maxTrackWidth);
    EXPECT_EQ(280, window.minTrackHeight);
    EXPECT_EQ(280, window.maxTrackHeight);
    EXPECT_EQ(510, window.clientWidth);
    EXPECT_EQ(255, window.clientHeight);
}

// Unfolded, minimum and maximum are both 516x280, so the dialog cannot be resized; folding drops
// only the minimum height to 0, letting the dialog shrink to its caption, and unfolding restores
// the fixed limits.
TEST_F(TestWindowGeometry, TheDialogCannotBeResizedButFoldedMayGoDownToItsCaption) {
    EXPECT_EQ("516x280 to 516x280", Track(AskLimits()));
    window.SetShade(true);
    EXPECT_EQ("516x0 to 516x280", Track(AskLimits()));
    window.SetShade(false);
    EXPECT_EQ("516x280 to 516x280", Track(AskLimits()));
}

// The 6 x 25 frame is taken off the outer size, so 416x230 reports a 410x205 client. Each report
// also gives the previous client size, which becomes the base for the next one.
TEST_F(TestWindowGeometry, ResizingReportsTheNewClientSizeAgainstTheOneMeasuredAtInitialisation) {
    SetWindowPos(Dialog(), nullptr, 0, 0, 416, 230, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ((Calls{"HandleResize 410x205 from 510x255"}), window.Take());
    SetWindowPos(Dialog(), nullptr, 0, 0, 516, 280, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ((Calls{"HandleResize 510x255 from 410x205"}), window.Take());
}

// Folding changes no reported client size: clientWidth and clientHeight keep 510x255, and
// unshadedHeight keeps 280 for unfolding. Unfolding then reports a resize from 510x255 to the same
// 510x255.
TEST_F(TestWindowGeometry, FoldingLeavesTheCaptionWholeAndNoClientArea) {
    window.SetShade(true);
    EXPECT_TRUE(window.shaded);
    EXPECT_EQ(kFolded, Outer());
    EXPECT_EQ("510x0", Client());
    EXPECT_EQ(280, window.unshadedHeight);
    EXPECT_TRUE(window.calls.empty()) << "a folded window's size changes are not reported";
    EXPECT_EQ(510, window.clientWidth);
    EXPECT_EQ(255, window.clientHeight);

    window.SetShade(false);
    EXPECT_FALSE(window.shaded);
    EXPECT_EQ(kOpened, Outer());
    EXPECT_EQ("510x255", Client());
    EXPECT_EQ((Calls{"HandleResize 510x255 from 510x255"}), window.Take());
}

// The second fold must not overwrite unshadedHeight with the folded 25, or unfolding would stay at
// 25; the second unfold changes nothing either.
TEST_F(TestWindowGeometry, FoldingTwiceFoldsOnce) {
    window.SetShade(true);
    window.SetShade(true);
    EXPECT_EQ(kFolded, Outer());
    EXPECT_EQ(280, window.unshadedHeight) << "not the folded height";
    window.SetShade(false);
    EXPECT_EQ(kOpened, Outer());
    window.SetShade(false);
    EXPECT_EQ(kOpened, Outer());
}

// With foldWhileInactive set, activating the host's main window folds the dialog and activating
// the dialog again unfolds it.
TEST_F(TestWindowGeometry, AWindowFoldsWhenTheHostIsActivatedAndUnfoldsWhenItIs) {
    window.foldWhileInactive = true;
    ASSERT_TRUE(UserInput::Activate(desktop.MainWindow()));
    EXPECT_TRUE(window.shaded);
    EXPECT_EQ(kFolded, Outer());
    ASSERT_TRUE(UserInput::Activate(Dialog()));
    EXPECT_FALSE(window.shaded);
    EXPECT_EQ(kOpened, Outer());
}

// The message box takes the activation away from the dialog, which gets HandleActivate off, yet
// with a module box open the dialog stays unfolded at full size.
TEST_F(TestWindowGeometry, NothingFoldsWhileAModuleBoxIsOpen) {
    window.foldWhileInactive = true;
    ASSERT_EQ(Dialog(), GetActiveWindow());
    NKUI ui(desktop.MainWindow());
    ui.ShowInfo("Please select a region that should be created as a staff set.",
                "No Region Selected");
    ASSERT_EQ(1u, desktop.BoxesSeen().size());
    const Calls calls = window.Take();
    EXPECT_NE(calls.end(), std::find(calls.begin(), calls.end(), "HandleActivate off"))
        << "the box took the activation from the dialog";
    EXPECT_FALSE(window.shaded);
    EXPECT_EQ(kOpened, Outer());
    EXPECT_TRUE(MessageBoxIdle());
}

// After Cancel there is no dialog handle, so SetShade does nothing and shaded stays false.
TEST_F(TestWindowGeometry, WithoutADialogNothingFolds) {
    window.Cancel();
    window.SetShade(true);
    EXPECT_FALSE(window.shaded);
}

// Remembering while folded records the unfolded 516x280 rather than 516x25, with sizeKnown left
// false, and then folds the dialog again.
TEST_F(TestWindowGeometry, RememberingAFoldedWindowMeasuresItUnfoldedAndFoldsItAgain) {
    window.SetShade(true);
    window.RememberPlacement();
    EXPECT_TRUE(window.positionKnown);
    EXPECT_FALSE(window.sizeKnown);
    EXPECT_EQ(31, window.rememberedX);
    EXPECT_EQ(61, window.rememberedY);
    EXPECT_EQ(516, window.rememberedWidth);
    EXPECT_EQ(280, window.rememberedHeight);
    EXPECT_TRUE(window.shaded);
    EXPECT_EQ(kFolded, Outer());
}

// Without positionKnown, ApplyPlacement returns false, moves nothing and leaves placementApplied
// unset.
TEST_F(TestWindowGeometry, WithoutARememberedPositionPlacementFailsAndLeavesTheDialog) {
    EXPECT_FALSE(window.ApplyPlacement());
    EXPECT_EQ(kOpened, Outer());
    EXPECT_FALSE(window.placementApplied);
}

// Because sizeKnown is false, the remembered 50x40 is ignored: only the position moves to 120,80
// and the size stays 516x280.
TEST_F(TestWindowGeometry, ARememberedPositionMovesTheDialogWithoutResizingIt) {
    window.positionKnown = true;
    window.rememberedX = 120;
    window.rememberedY = 80;
    window.rememberedWidth = 50;
    window.rememberedHeight = 40;
    EXPECT_TRUE(window.ApplyPlacement());
    EXPECT_EQ("120,80 516x280", Outer());
    EXPECT_TRUE(window.placementApplied);
}

// Placement moves the folded dialog to 200,150 at its 25-pixel height, and unfolding afterwards
// keeps the new position.
TEST_F(TestWindowGeometry, AFoldedDialogIsMovedAndStaysFolded) {
    window.SetShade(true);
    window.positionKnown = true;
    window.rememberedX = 200;
    window.rememberedY = 150;
    EXPECT_TRUE(window.ApplyPlacement());
    EXPECT_TRUE(window.shaded);
    EXPECT_EQ("200,150 516x25", Outer());
    window.SetShade(false);
    EXPECT_EQ("200,150 516x280", Outer());
}

// A position of 5000,4000 leaves the dialog where it was, yet ApplyPlacement still succeeds and
// marks the placement as applied.
TEST_F(TestWindowGeometry, APositionOnNoMonitorLeavesTheDialogWhereItIs) {
    window.positionKnown = true;
    window.rememberedX = 5000;
    window.rememberedY = 4000;
    EXPECT_TRUE(window.ApplyPlacement());
    EXPECT_EQ(kOpened, Outer());
    EXPECT_TRUE(window.placementApplied);
}

// The remembered size is only raised: width 50 goes up to the minimum of 516, while height 400
// stays 400 even though it exceeds the 280 tracking maximum, and the dialog takes 516x400.
TEST_F(TestWindowGeometry, AKnownSizeIsRaisedToTheLimitsAndApplied) {
    window.positionKnown = true;
    window.sizeKnown = true;
    window.rememberedX = 100;
    window.rememberedY = 100;
    window.rememberedWidth = 50;
    window.rememberedHeight = 400;
    EXPECT_TRUE(window.ApplyPlacement());
    EXPECT_EQ(516, window.rememberedWidth);
    EXPECT_EQ(400, window.rememberedHeight);
    EXPECT_EQ("100,100 516x400", Outer());
}

// When initPending and placementApplied are both set, the first WM_SHOWWINDOW places the dialog at
// the remembered 200,150 and clears both flags. A later showing therefore leaves the dialog at
// 40,30, where it was moved by hand.
TEST_F(TestWindowGeometry, TheFirstShowingPlacesAnInitialisedWindowOnceMore) {
    window.positionKnown = true;
    window.rememberedX = 200;
    window.rememberedY = 150;
    window.initPending = true;
    window.placementApplied = true;
    SendMessageW(Dialog(), WM_SHOWWINDOW, TRUE, 0);
    EXPECT_EQ("200,150 516x280", Outer());
    EXPECT_FALSE(window.initPending);
    EXPECT_FALSE(window.placementApplied);

    SetWindowPos(Dialog(), nullptr, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(Dialog(), WM_SHOWWINDOW, TRUE, 0);
    EXPECT_EQ("40,30 516x280", Outer()) << "only the first showing after initialisation";
}

// With placementApplied unset, showing leaves the dialog where it was, though initPending is still
// cleared.
TEST_F(TestWindowGeometry, ShowingAWindowThatDidNotPlaceItselfLeavesItWhereItIs) {
    window.positionKnown = true;
    window.rememberedX = 200;
    window.rememberedY = 150;
    window.initPending = true;
    SendMessageW(Dialog(), WM_SHOWWINDOW, TRUE, 0);
    EXPECT_EQ(kOpened, Outer());
    EXPECT_FALSE(window.initPending);
}
