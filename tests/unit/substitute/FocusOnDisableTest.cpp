// Where the keyboard focus goes when the control holding it is disabled, when a dialog is
// told to move it (WM_NEXTDLGCTL with a window), and when a dialog that lost activation to its
// owner is activated again: what the panel's framework relies on to keep the focus on one of
// its controls. Runs against the substitute natively and against Wine's user32 in the
// Windows build; the expected values are Wine's, measured.
#include <gtest/gtest.h>

#include "tests/support/DialogProbe.h"

using probe::DialogProbe;

namespace {

class FocusOnDisable : public ::testing::Test {
protected:
    FocusOnDisable() {
        panel.FillList();
        SetFocus(panel.list);
        panel.Pump();
        panel.log.Take();
    }

    // The dialog item with the focus, by its id; 0 for none, -1 for a window outside it.
    int FocusId() const {
        const HWND focus = GetFocus();
        if (!focus)
            return 0;
        return GetParent(focus) == panel.dialog ? GetDlgCtrlID(focus) : -1;
    }

    bool HasDefaultStyle(int id) const {
        return (GetWindowLongW(panel.Item(id), GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    }

    DialogProbe panel;
};

} // namespace

TEST_F(FocusOnDisable, DisablingTheFocusedButtonLeavesTheActiveDialogWithNoFocus) {
    SetFocus(panel.Item(NK_PANEL_MOVE_DOWN));
    ASSERT_EQ(NK_PANEL_MOVE_DOWN, FocusId());
    EnableWindow(panel.Item(NK_PANEL_MOVE_DOWN), FALSE);
    panel.Pump();
    EXPECT_EQ(0, FocusId()) << "the system takes the focus away and gives it to no one";
    EXPECT_EQ(panel.dialog, GetActiveWindow());
}

TEST_F(FocusOnDisable, DisablingTheDialogLeavesTheFocusOnItsControl) {
    EnableWindow(panel.dialog, FALSE);
    EXPECT_EQ(NK_PANEL_SET_LIST, FocusId()) << "only the disabled window itself loses the focus";
    EnableWindow(panel.dialog, TRUE);
    EXPECT_EQ(NK_PANEL_SET_LIST, FocusId());
}

TEST_F(FocusOnDisable, NextDialogControlWithAWindowMovesTheFocusAndTheDefaultBack) {
    SetFocus(panel.Item(NK_PANEL_DELETE_SET));
    SendMessageW(panel.dialog, WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(panel.Item(NK_PANEL_DELETE_SET)), TRUE);
    ASSERT_EQ(NK_PANEL_DELETE_SET, FocusId());
    EXPECT_TRUE(HasDefaultStyle(NK_PANEL_DELETE_SET)) << "a focused push button is the default";

    SendMessageW(panel.dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(panel.list), TRUE);
    EXPECT_EQ(NK_PANEL_SET_LIST, FocusId());
    EXPECT_FALSE(HasDefaultStyle(NK_PANEL_DELETE_SET));
    EXPECT_TRUE(HasDefaultStyle(NK_PANEL_SWITCH_TO)) << "the dialog's default button again";

    EnableWindow(panel.Item(NK_PANEL_DELETE_SET), FALSE);
    panel.Pump();
    EXPECT_EQ(NK_PANEL_SET_LIST, FocusId()) << "disabling a button without the focus moves none";
}

TEST_F(FocusOnDisable, AReactivatedDialogGivesTheFocusBackToTheControlThatHadIt) {
    SetFocus(panel.Item(NK_PANEL_CREATE_SET));
    SetActiveWindow(panel.log.host);
    panel.Pump();
    EXPECT_EQ(panel.log.host, GetFocus());

    SetActiveWindow(panel.dialog);
    panel.Pump();
    EXPECT_EQ(NK_PANEL_CREATE_SET, FocusId());
}

TEST_F(FocusOnDisable, AReactivatedDialogWhoseFocusedControlWasDisabledFocusesItsFirstTabStop) {
    SetFocus(panel.Item(NK_PANEL_ADD_STAVES));
    SetActiveWindow(panel.log.host);
    EnableWindow(panel.Item(NK_PANEL_ADD_STAVES), FALSE);
    panel.Pump();

    SetActiveWindow(panel.dialog);
    panel.Pump();
    EXPECT_EQ(NK_PANEL_SET_LIST, FocusId());
}
