// A control of the framework disabled while it holds the keyboard focus, on the test window
// opened the way the plug-in opens its panel: with a focus home the focus moves there, as a
// dialog moves it; without one, or when the control does not hold the focus, or while the
// dialog is not the active window, the framework leaves the focus to the system.
#include "tests/support/TestWindowFixture.h"

namespace {

class FocusHome : public TestWindowTest {
protected:
    void SetUp() override {
        TestWindowTest::SetUp();
        ASSERT_TRUE(Open());
        SetActiveWindow(Dialog());
        SetFocus(Item(TestWindow::kOrdinaryId));
        desktop.PumpMessages();
        ASSERT_EQ(Item(TestWindow::kOrdinaryId), GetFocus());
    }
};

} // namespace

TEST_F(FocusHome, ADisabledControlHandsTheFocusToTheHome) {
    window.focusHome = window.list;
    window.ordinary->SetEnabled(false);
    desktop.PumpMessages();
    EXPECT_FALSE(IsWindowEnabled(Item(TestWindow::kOrdinaryId)));
    EXPECT_EQ(List(), GetFocus());
    EXPECT_EQ(Dialog(), GetActiveWindow());
}

TEST_F(FocusHome, WithoutAHomeTheSystemLeavesTheFocusOnNothing) {
    window.ordinary->SetEnabled(false);
    desktop.PumpMessages();
    EXPECT_EQ(nullptr, GetFocus());
    EXPECT_EQ(Dialog(), GetActiveWindow());
}

TEST_F(FocusHome, OnlyTheControlWithTheFocusMovesIt) {
    window.focusHome = window.list;
    window.edit->SetEnabled(false);
    window.ordinary->SetEnabled(true);
    desktop.PumpMessages();
    EXPECT_EQ(Item(TestWindow::kOrdinaryId), GetFocus());
}

TEST_F(FocusHome, AControlDisabledAsTheDialogLosesActivationLeavesTheActivationToTheHost) {
    window.focusHome = window.list;
    window.disabledWhenInactive = window.ordinary;
    SetActiveWindow(desktop.MainWindow());
    desktop.PumpMessages();
    EXPECT_FALSE(IsWindowEnabled(Item(TestWindow::kOrdinaryId)));
    EXPECT_EQ(desktop.MainWindow(), GetActiveWindow());
    EXPECT_EQ(desktop.MainWindow(), GetFocus());
}
