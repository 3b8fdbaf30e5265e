// The dialog callback called directly, as the host calls it, on a window object whose dialog
// is not open: what each message does to the window (its result, whether it closes, what
// reaches the operations a concrete window overrides) and what the callback answers.
// NKResourceWindowTest shows what the window system and the host make of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>

#include "framework/ui/DialogCallback.h"
#include "tests/support/FreshModule.h"
#include "tests/support/TestWindow.h"

namespace {

using Calls = std::vector<std::string>;

// The callback is always called here without a dialog handle, so only the window object passed
// last can be changed.
HWND const kNoDialog = nullptr;
// WM_SIZE kinds other than SIZE_RESTORED.
constexpr WPARAM kSizeMinimized = 1;
constexpr WPARAM kSizeMaximized = 2;

// The window goes in as the callback's last argument; every helper below sends through this one.
INT_PTR Send(TestWindow& window, UINT message, WPARAM wParam, LPARAM lParam) {
    return DialogCallback(kNoDialog, message, wParam, lParam, &window);
}

// The control id goes in the low word and the notification code in the high word, e.g.
// MAKEWPARAM(kOkId, EN_KILLFOCUS).
INT_PTR Command(TestWindow& window, int id, int code = BN_CLICKED) {
    return Send(window, WM_COMMAND, MAKEWPARAM(id, code), 0);
}

// idFrom and wParam are both set to the id, so the header and the message name the same control.
INT_PTR Notify(TestWindow& window, int id, NMHDR* header) {
    header->idFrom = static_cast<UINT_PTR>(id);
    return Send(window, WM_NOTIFY, static_cast<WPARAM>(id), reinterpret_cast<LPARAM>(header));
}

// A state change of a list item as the list view reports it.
NMLISTVIEW ItemChange(int item, UINT oldState, UINT newState) {
    NMLISTVIEW change{};
    change.hdr.code = LVN_ITEMCHANGED;
    change.iItem = item;
    // uChanged = LVIF_STATE marks the state fields as the ones that changed.
    change.uChanged = LVIF_STATE;
    change.uOldState = oldState;
    change.uNewState = newState;
    return change;
}

// A null pointer maps to "(null)", so a missing text and an empty one compare differently.
std::u16string Units(LPCWSTR text) {
    return text ? std::u16string(reinterpret_cast<const char16_t*>(text)) : u"(null)";
}

// The module is declared first, so it is built before the window and destroyed after it.
class DialogCallbackTest : public ::testing::Test {
protected:
    FreshModule module;
    TestWindow window;
};

} // namespace

TEST(DialogCallbackWithoutWindow, AnswersZeroAndTouchesNothing) {
    MINMAXINFO info{};
    info.ptMinTrackSize = {11, 12};
    info.ptMaxTrackSize = {13, 14};
    NMLISTVIEW change = ItemChange(0, 0, LVIS_SELECTED);
    // Every message goes with wParam 1 and a null window; the MINMAXINFO values 11 and 14 read
    // afterwards show the structure was not written.
    const std::pair<UINT, LPARAM> messages[] = {{WM_INITDIALOG, 0},
                                                {WM_COMMAND, 0},
                                                {WM_CLOSE, 0},
                                                {WM_GETMINMAXINFO, reinterpret_cast<LPARAM>(&info)},
                                                {WM_NOTIFY, reinterpret_cast<LPARAM>(&change)},
                                                {WM_SIZE, MAKELPARAM(100, 100)}};
    for (const auto& [message, lParam] : messages)
        EXPECT_EQ(0, DialogCallback(kNoDialog, message, 1, lParam, nullptr)) << message;
    EXPECT_EQ(11, info.ptMinTrackSize.x);
    EXPECT_EQ(14, info.ptMaxTrackSize.y);
}

// None of these five messages is handled, so no overridden operation is called and the result and
// closed flag stay at their starting values.
TEST_F(DialogCallbackTest, MessagesItDoesNotHandleAnswerZeroAndCallNothing) {
    for (UINT message : {UINT{WM_USER}, UINT{WM_KEYDOWN}, UINT{WM_DESTROY}, UINT{WM_LBUTTONDOWN},
                         UINT{WM_SETFOCUS}})
        EXPECT_EQ(0, Send(window, message, 1, 2)) << message;
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(0, window.dialogResult);
    EXPECT_FALSE(window.closed);
}

TEST_F(DialogCallbackTest, CommandsOfConfirmingDismissingAndThirdButtonsCloseWithTheirResult) {
    struct Case {
        int id;
        uint16_t result;
    };
    // The third button closes with IDCANCEL, the same result as the dismissing button.
    const Case cases[] = {{TestWindow::kOkId, IDOK},
                          {TestWindow::kCancelId, IDCANCEL},
                          {TestWindow::kThirdId, IDCANCEL}};
    // Each case uses a fresh window, because a window closed by one case would change what the
    // next one does.
    for (const Case& c : cases) {
        TestWindow fresh;
        EXPECT_EQ(1, Command(fresh, c.id)) << c.id;
        EXPECT_EQ(c.result, fresh.dialogResult) << c.id;
        EXPECT_TRUE(fresh.closed) << c.id;
    }
}

TEST_F(DialogCallbackTest, ARoleTheDispatchDoesNotKnowIsHandledWithoutACall) {
    // The command answers 1 yet calls nothing and leaves the result at 0.
    EXPECT_EQ(1, Command(window, TestWindow::kUnknownRoleId));
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(0, window.dialogResult);
}

TEST_F(DialogCallbackTest, OrdinaryControlsAndUnknownIdsReachHandleCommandWhichDecidesTheAnswer) {
    // With commandAnswer false both commands answer 0; after it is set to true both answer 1, and
    // an id with no control reaches HandleCommand as "null".
    EXPECT_EQ(0, Command(window, TestWindow::kOrdinaryId));
    EXPECT_EQ(0, Command(window, TestWindow::kUnheldId)) << "no control of the window";
    window.commandAnswer = true;
    EXPECT_EQ(1, Command(window, TestWindow::kEditId, EN_CHANGE));
    EXPECT_EQ(1, Command(window, TestWindow::kUnheldId));
    EXPECT_EQ((Calls{"HandleCommand ordinary", "HandleCommand null", "HandleCommand edit",
                     "HandleCommand null"}),
              window.Take());
}

TEST_F(DialogCallbackTest, OnlyTheLowWordOfACommandNamesTheControl) {
    // EN_KILLFOCUS sits in the high word and is ignored: the OK id alone closes the window with
    // IDOK.
    EXPECT_EQ(1, Command(window, TestWindow::kOkId, EN_KILLFOCUS));
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(IDOK, window.dialogResult);
    window.Take();
    // 0x00680000 puts code 0x68 in the high word; the low word still names the ordinary control.
    EXPECT_EQ(0, Send(window, WM_COMMAND, 0x00680000 | TestWindow::kOrdinaryId, 0)) << "code 0x68";
    EXPECT_EQ((Calls{"HandleCommand ordinary"}), window.Take());
}

TEST_F(DialogCallbackTest, OkAndCancelOnAClosedWindowOnlyRecordTheResult) {
    // On a window already closed, OK answers 1 and records IDOK, and WM_CLOSE answers 0 and
    // records IDCANCEL.
    window.closed = true;
    EXPECT_EQ(1, Command(window, TestWindow::kOkId));
    EXPECT_EQ(IDOK, window.dialogResult);
    EXPECT_EQ(0, Send(window, WM_CLOSE, 0, 0));
    EXPECT_EQ(IDCANCEL, window.dialogResult);
}

// Up-down deltas depend on the style of the notifying window, so they are shown on a real
// dialog (NKResourceWindowTest).
TEST_F(DialogCallbackTest, TimerTicksCarryTheirId) {
    EXPECT_EQ(0, Send(window, WM_TIMER, 2, 0));
    EXPECT_EQ(0, Send(window, WM_TIMER, 7, 0));
    EXPECT_EQ((Calls{"HandleTimer 2", "HandleTimer 7"}), window.Take());
}

TEST_F(DialogCallbackTest, SelectionChangesOfTabsAndTreesCountAsCommands) {
    // The tab change and both the wide and narrow tree selection changes each produce one
    // HandleCommand for the notifying control, giving three calls.
    for (UINT code : {UINT(TCN_SELCHANGE), UINT(TVN_SELCHANGEDW), UINT(TVN_SELCHANGEDA)}) {
        NMHDR header{};
        header.code = code;
        EXPECT_EQ(0, Notify(window, TestWindow::kOrdinaryId, &header));
    }
    EXPECT_EQ(Calls(3, "HandleCommand ordinary"), window.Take());
}

TEST_F(DialogCallbackTest, StateChangesOtherThanTheSelectionCallNothing) {
    // A focus gain, and then a change that adds LVIS_ACTIVATING, both leave LVIS_SELECTED
    // unchanged, so neither reaches the window.
    NMLISTVIEW focus = ItemChange(2, 0, LVIS_FOCUSED);
    EXPECT_EQ(0, Notify(window, TestWindow::kListId, &focus.hdr));
    NMLISTVIEW other = ItemChange(2, LVIS_FOCUSED, LVIS_FOCUSED | LVIS_ACTIVATING);
    Notify(window, TestWindow::kListId, &other.hdr);
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(DialogCallbackTest, ListNotificationsFromControlsThatAreNoListOrNotTheWindowsAreIgnored) {
    // List changes and a double click from the ordinary control, and a tab change from an id the
    // window does not hold, are all dropped; only the double click from the list reaches
    // RowDoubleClicked.
    NMLISTVIEW change = ItemChange(1, 0, LVIS_SELECTED);
    Notify(window, TestWindow::kOrdinaryId, &change.hdr);
    Notify(window, TestWindow::kOtherUnheldId, &change.hdr);
    NMHDR doubleClick{};
    doubleClick.code = NM_DBLCLK;
    Notify(window, TestWindow::kOrdinaryId, &doubleClick);
    NMHDR tab{};
    tab.code = TCN_SELCHANGE;
    Notify(window, TestWindow::kOtherUnheldId, &tab);
    EXPECT_TRUE(window.calls.empty());

    Notify(window, TestWindow::kListId, &doubleClick);
    EXPECT_EQ((Calls{"RowDoubleClicked"}), window.Take());
}

TEST_F(DialogCallbackTest, DisplayRequestsGetTheRowsCellOrQuestionMarks) {
    std::unique_ptr<NKDataListRow> row(MakeRow({u"2", u"Clarinet in B\u266D", u"3"}));
    NMLVDISPINFOW request{};
    request.hdr.code = LVN_GETDISPINFOW;
    request.item.mask = LVIF_TEXT;
    request.item.lParam = reinterpret_cast<LPARAM>(row.get());
    const std::pair<int, std::u16string> cells[] = {
        {1, u"Clarinet in B\u266D"}, {4, u""}, {5, u"???"}, {-1, u"???"}};
    for (const auto& [cell, shown] : cells) {
        request.item.iSubItem = cell;
        // pszText is cleared before each request, so the check reads only what the callback wrote
        // for this cell.
        request.item.pszText = nullptr;
        EXPECT_EQ(0, Notify(window, TestWindow::kListId, &request.hdr));
        EXPECT_EQ(shown, Units(request.item.pszText)) << cell;
    }

    // An lParam of 0 means the item carries no row, and the answer is question marks.
    request.item.lParam = 0;
    request.item.iSubItem = 0;
    Notify(window, TestWindow::kListId, &request.hdr);
    EXPECT_EQ(u"???", Units(request.item.pszText)) << "an item without a row";

    // Without LVIF_TEXT in the mask, pszText is left null.
    request.item.mask = LVIF_IMAGE;
    request.item.pszText = nullptr;
    Notify(window, TestWindow::kListId, &request.hdr);
    EXPECT_EQ(nullptr, request.item.pszText) << "no text asked for, none given";
    EXPECT_TRUE(window.calls.empty());
}

TEST_F(DialogCallbackTest, NarrowDisplayRequestsGetTheBytesOrQuestionMarks) {
    std::unique_ptr<NKDataListRow> row(MakeRow({u"2", u"Clarinet in B\u266D \u00E9", u"3"}));
    NMLVDISPINFOA request{};
    request.hdr.code = LVN_GETDISPINFOA;
    request.item.mask = LVIF_TEXT;
    request.item.lParam = reinterpret_cast<LPARAM>(row.get());
    request.item.iSubItem = 1;
    Notify(window, TestWindow::kListId, &request.hdr);
    ASSERT_NE(nullptr, request.item.pszText);
    EXPECT_STREQ("Clarinet in B? \xE9", request.item.pszText) << "U+266D has no byte; U+00E9 has";
    request.item.iSubItem = 5;
    Notify(window, TestWindow::kListId, &request.hdr);
    EXPECT_STREQ("???", request.item.pszText);
}

// The list view offers a buffer, which may hold the item's text; the row's tip replaces it,
// cut to the buffer, and nothing is written past its end.
TEST_F(DialogCallbackTest, TipRequestsGetTheRowsTipCutToTheBuffer) {
    // The tip is long enough to be cut at capacity 8, and it ends in a character beyond ASCII.
    window.list->tipText = u"Set 1: Woodwinds\r\nPiccolo \u266D";
    WCHAR buffer[32];
    NMLVGETINFOTIPW request{};
    request.hdr.code = LVN_GETINFOTIPW;
    request.pszText = buffer;
    request.iItem = 1;
    auto offer = [&](int capacity) {
        // Filling with '#' makes any unit the callback did not write visible after the terminator.
        std::fill(std::begin(buffer), std::end(buffer), u'#');
        request.cchTextMax = capacity;
        return Notify(window, TestWindow::kListId, &request.hdr);
    };
    EXPECT_EQ(0, offer(32));
    EXPECT_EQ(u"Set 1: Woodwinds\r\nPiccolo \u266D", Units(buffer));
    EXPECT_EQ((Calls{"RowTip 1"}), window.Take());
    // Capacity 8 holds "Set 1: " (seven units) plus the terminator, so buffer[8] keeps its '#'.
    offer(8);
    EXPECT_EQ(u"Set 1: ", Units(buffer)) << "seven units and the terminator";
    EXPECT_EQ(u'#', buffer[8]);
    offer(1);
    EXPECT_EQ(u"", Units(buffer));
    EXPECT_EQ(u'#', buffer[1]);
    window.Take();

    // With capacity 0 not even a terminator is written.
    offer(0);
    EXPECT_EQ(u'#', buffer[0]) << "no room at all: nothing written";
    request.pszText = nullptr;
    offer(32);
    request.pszText = buffer;
    // The same tip request from the ordinary control calls nothing.
    Notify(window, TestWindow::kOrdinaryId, &request.hdr);
    EXPECT_TRUE(window.calls.empty()) << "only a list is asked for tips";

    window.list->tipText.clear();
    std::fill(std::begin(buffer), std::end(buffer), u'#');
    // The terminator at index 3 makes the buffer read "###", standing in for the list's own text,
    // which an empty tip leaves as it is.
    buffer[3] = 0;
    Notify(window, TestWindow::kListId, &request.hdr);
    EXPECT_EQ(u"###", Units(buffer)) << "without a tip the list's own text stays";
}

TEST_F(DialogCallbackTest, SizeChangesAreNotedOnlyWhenRestoredAndUnfolded) {
    // The first restored size is stored without a call, because there is no earlier size to
    // compare it with.
    EXPECT_EQ(0, Send(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(510, 255)));
    EXPECT_TRUE(window.calls.empty()) << "no client size known yet: nothing to compare with";
    // Minimized, maximized and folded sizes neither call HandleResize nor change the stored
    // 510x255.
    Send(window, WM_SIZE, kSizeMinimized, MAKELPARAM(0, 0));
    Send(window, WM_SIZE, kSizeMaximized, MAKELPARAM(1024, 700));
    window.shaded = true;
    Send(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(510, 0));
    EXPECT_TRUE(window.calls.empty());
    EXPECT_EQ(510, window.clientWidth);
    EXPECT_EQ(255, window.clientHeight);

    window.shaded = false;
    // Once unfolded, a restored size reports both the new size and the stored one, then replaces
    // the stored one.
    Send(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(400, 200));
    EXPECT_EQ((Calls{"HandleResize 400x200 from 510x255"}), window.Take());
    EXPECT_EQ(400, window.clientWidth);
    EXPECT_EQ(200, window.clientHeight);
}

TEST_F(DialogCallbackTest, TrackingLimitsAreTheMeasuredSizeAndAFoldedWindowMayGoDownToNothing) {
    // Equal minimum and maximum limits fix the tracked size at 516x280.
    window.minTrackWidth = window.maxTrackWidth = 516;
    window.minTrackHeight = window.maxTrackHeight = 280;
    MINMAXINFO info{};
    EXPECT_EQ(0, Send(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(516, info.ptMinTrackSize.x);
    EXPECT_EQ(280, info.ptMinTrackSize.y);
    EXPECT_EQ(516, info.ptMaxTrackSize.x);
    EXPECT_EQ(280, info.ptMaxTrackSize.y);

    // When folded, the minimum height drops to 0 while the width limits and the maximum height
    // stay as measured.
    window.shaded = true;
    Send(window, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    EXPECT_EQ(516, info.ptMinTrackSize.x);
    EXPECT_EQ(0, info.ptMinTrackSize.y);
    EXPECT_EQ(280, info.ptMaxTrackSize.y);
}
