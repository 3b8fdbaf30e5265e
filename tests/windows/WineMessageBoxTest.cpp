// Wine's own message boxes, measured with a hook that reads the box when it is activated and
// answers it: the facts the substitute's boxes reproduce (tests/support/MessageBoxExpectations.h).
#include <gtest/gtest.h>

#include "framework/ui/NKUI.h"
#include "tests/support/DialogProbe.h"
#include "tests/support/MessageBoxExpectations.h"

namespace {

// What the hook saw of the box under test, written by WatchBoxes while the box is activated and
// read by the test after the box has closed.
struct OpenBox {
    HWND owner = nullptr;
    HWND panel = nullptr; // a dialog of class "#32770" too, but no box
    bool ownerEnabled = true;
    std::vector<std::u16string> buttons;
    HWND disableWhileOpen = nullptr; // a control that something disables while the box is up
};

// The record the hook writes to; null outside a test, so activations then record nothing.
OpenBox* seen = nullptr;

// On each activation of a "#32770" window other than the panel, this records whether the owner was
// still enabled, gathers the button texts in child order, disables the chosen control, and posts
// the answer so the box's own loop closes it.
LRESULT CALLBACK WatchBoxes(int code, WPARAM wParam, LPARAM lParam) {
    const HWND box = reinterpret_cast<HWND>(wParam);
    // Sixteen characters hold "#32770" and "Button"; a longer name comes back truncated and so
    // never matches either.
    WCHAR className[16] = {};
    if (code == HCBT_ACTIVATE && seen && GetClassNameW(box, className, 16) &&
        std::wstring(className) == L"#32770" && box != seen->panel) {
        seen->ownerEnabled = IsWindowEnabled(seen->owner) != FALSE;
        for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
            GetClassNameW(child, className, 16);
            if (std::wstring(className) == L"Button")
                seen->buttons.push_back(probe::Text(child));
        }
        if (seen->disableWhileOpen)
            EnableWindow(seen->disableWhileOpen, FALSE);
        // A Yes/No box has an IDNO button and gets No; a box with only OK gets IDOK.
        const int answer = GetDlgItem(box, IDNO) ? IDNO : IDOK;
        PostMessageW(box, WM_COMMAND, answer, reinterpret_cast<LPARAM>(GetDlgItem(box, answer)));
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

class WineMessageBox : public ::testing::Test {
protected:
    // Taking the log here starts each test with the panel's earlier messages cleared; the hook is
    // limited to this thread, where MessageBoxW runs.
    WineMessageBox() {
        panel.log.Take();
        box.owner = panel.log.host;
        box.panel = panel.dialog;
        seen = &box;
        hook = SetWindowsHookExW(WH_CBT, WatchBoxes, nullptr, GetCurrentThreadId());
    }
    // Unhooking comes first, so no activation can reach a record that is going away.
    ~WineMessageBox() override {
        UnhookWindowsHookEx(hook);
        seen = nullptr;
    }
    probe::DialogProbe panel;
    OpenBox box;
    HHOOK hook = nullptr;
};

} // namespace

TEST_F(WineMessageBox, AQuestionOverThePanelDisablesItsOwnerAndLeavesTheOwnerActive) {
    EXPECT_EQ(IDNO,
              MessageBoxW(panel.log.host, probe::W(u"Question?"), probe::W(u"Caption"), MB_YESNO));
    EXPECT_EQ(expectations::kYesNoButtons, box.buttons);
    EXPECT_FALSE(box.ownerEnabled);
    EXPECT_EQ(expectations::kBoxOverActivePanel, panel.log.Take());
    EXPECT_EQ(panel.log.host, GetActiveWindow());
    EXPECT_EQ(panel.log.host, GetFocus()) << "the next key goes to the host";
    EXPECT_TRUE(IsWindowEnabled(panel.log.host));
}

// The module's own boxes hand the keyboard back to where it was.
TEST_F(WineMessageBox, AfterTheModulesQuestionThePanelIsActiveWithTheFocusWhereItWas) {
    const HWND button = panel.Item(NK_PANEL_DELETE_SET);
    SetFocus(button);
    NKUI ui(panel.log.host);
    panel.log.Take();
    // AnswerNo, because the hook presses No whenever the box has that button.
    EXPECT_EQ(AnswerNo, ui.AskYesNo("Question?", "Caption"));
    EXPECT_EQ(expectations::kModuleBoxOverActivePanel, panel.log.Take());
    EXPECT_EQ(panel.dialog, GetActiveWindow());
    EXPECT_EQ(button, GetFocus());
    ui.ShowInfo("Note", "Caption");
    EXPECT_EQ(panel.dialog, GetActiveWindow());
    EXPECT_EQ(button, GetFocus());
}

TEST_F(WineMessageBox, AControlDisabledWhileTheModulesBoxWasOpenLeavesTheFocusToTheDialog) {
    const HWND button = panel.Item(NK_PANEL_ADD_STAVES);
    SetFocus(button);
    // The hook disables the button while the box is up, so focus cannot return to it after the box
    // closes.
    box.disableWhileOpen = button;
    NKUI ui(panel.log.host);
    ui.ShowInfo("Note", "Caption");
    EXPECT_EQ(panel.dialog, GetActiveWindow());
    // With the focused button disabled, the dialog gives focus to its first tab stop, the list.
    EXPECT_EQ(panel.list, GetFocus()) << "the dialog's first tab stop";
}

TEST_F(WineMessageBox, ANoticeOverTheActiveHostTakesItsFocusUntilClosed) {
    // The host is activated first, so the notice opens over an active host rather than over the
    // panel.
    SetActiveWindow(panel.log.host);
    panel.log.Take();
    EXPECT_EQ(IDOK, MessageBoxW(panel.log.host, probe::W(u"Note"), probe::W(u"Information"),
                                MB_ICONINFORMATION));
    EXPECT_EQ(expectations::kOkButton, box.buttons);
    EXPECT_EQ(expectations::kBoxOverActiveHost, panel.log.Take());
}
