// The substitute's message boxes against what Wine's do (tests/support/MessageBoxExpectations.h):
// the buttons recorded as Wine labels them, and the owner disabled and activation moved
// while the responder answers. Of Wine's record, the messages the panel and the host act on
// must be sent alike.
#include <gtest/gtest.h>

#include "framework/ui/NKUI.h"
#include "platform/substitute/MessageBoxes.h"
#include "platform/substitute/WindowSystem.h"
#include "tests/support/DialogProbe.h"
#include "tests/support/MessageBoxExpectations.h"
#include "tests/unit/substitute/ReliedMessages.h"

using relied::Relied;

namespace {

// Each test starts with no boxes recorded and an empty probe record, so MessageBoxesShown()[0] is
// the box the test opened and panel.log.Take() returns only the messages that box caused.
class MessageBoxes : public ::testing::Test {
protected:
    // The probe member is built before this body runs, so Take here drops whatever the probe
    // recorded while opening its panel.
    MessageBoxes() {
        substitute::ClearMessageBoxes();
        panel.log.Take();
    }
    // Passing nullptr removes a test's responder; the lambdas capture that test's locals by
    // reference and must not outlive it.
    ~MessageBoxes() override { substitute::SetMessageBoxResponder(nullptr); }
    probe::DialogProbe panel;
};

} // namespace

TEST_F(MessageBoxes, AQuestionOverThePanelDisablesItsOwnerAndLeavesTheOwnerActive) {
    bool ownerEnabled = true;
    std::u16string activeClass;
    // The responder runs while the box is open, so it samples the owner's enabled state and the
    // active window at that moment; the IDNO it returns becomes MessageBoxW's result.
    substitute::SetMessageBoxResponder([&](const substitute::MessageBoxShown&) {
        ownerEnabled = IsWindowEnabled(panel.log.host) != FALSE;
        activeClass = substitute::ClassNameOf(GetActiveWindow());
        return IDNO;
    });
    EXPECT_EQ(IDNO,
              MessageBoxW(panel.log.host, probe::W(u"Question?"), probe::W(u"Caption"), MB_YESNO));
    EXPECT_FALSE(ownerEnabled);
    EXPECT_EQ(u"#32770", activeClass) << "the box is the active window while it is open";
    EXPECT_EQ(Relied(expectations::kBoxOverActivePanel), Relied(panel.log.Take()));
    EXPECT_EQ(panel.log.host, GetActiveWindow());
    EXPECT_EQ(panel.log.host, GetFocus()) << "the next key goes to the host";
    // ASSERT rather than EXPECT, because the next line indexes the first recorded box.
    ASSERT_EQ(1u, substitute::MessageBoxesShown().size());
    const substitute::MessageBoxShown& box = substitute::MessageBoxesShown()[0];
    EXPECT_EQ(expectations::kYesNoButtons, box.buttons);
    EXPECT_EQ(u"Caption", box.caption);
    EXPECT_EQ(panel.log.host, box.owner);
}

TEST_F(MessageBoxes, ANoticeOverTheActiveHostTakesItsFocusUntilClosed) {
    SetActiveWindow(panel.log.host);
    panel.log.Take();
    EXPECT_EQ(IDOK, MessageBoxW(panel.log.host, probe::W(u"Note"), probe::W(u"Information"),
                                MB_ICONINFORMATION));
    EXPECT_EQ(expectations::kOkButton, substitute::MessageBoxesShown()[0].buttons);
    EXPECT_EQ(Relied(expectations::kBoxOverActiveHost), Relied(panel.log.Take()));
}

TEST_F(MessageBoxes, AnOwnerThatIsNoWindowIsLeftAlone) {
    // A made-up handle that names no window: the box still records it as owner, and the host's
    // enabled state is left as it was.
    const HWND stranger = reinterpret_cast<HWND>(uintptr_t{0x4242});
    EXPECT_EQ(IDNO, MessageBoxW(stranger, probe::W(u"Question?"), nullptr, MB_YESNO));
    EXPECT_EQ(stranger, substitute::MessageBoxesShown()[0].owner);
    EXPECT_TRUE(IsWindowEnabled(panel.log.host));
}

// The module's own boxes hand the keyboard back to where it was, as under Wine
// (tests/windows/WineMessageBoxTest.cpp).
TEST_F(MessageBoxes, AfterTheModulesQuestionThePanelIsActiveWithTheFocusWhereItWas) {
    // The focus is put on a panel button before the box opens, and the record is emptied
    // afterwards, so only the box's messages are compared.
    const HWND button = panel.Item(NK_PANEL_DELETE_SET);
    SetFocus(button);
    NKUI ui(panel.log.host);
    panel.log.Take();
    EXPECT_EQ(AnswerNo, ui.AskYesNo("Question?", "Caption"));
    EXPECT_EQ(Relied(expectations::kModuleBoxOverActivePanel), Relied(panel.log.Take()));
    EXPECT_EQ(panel.dialog, GetActiveWindow());
    EXPECT_EQ(button, GetFocus());
    ui.ShowInfo("Note", "Caption");
    EXPECT_EQ(panel.dialog, GetActiveWindow());
    EXPECT_EQ(button, GetFocus());
}

TEST_F(MessageBoxes, AControlDisabledWhileTheModulesBoxWasOpenLeavesTheFocusToTheDialog) {
    const HWND button = panel.Item(NK_PANEL_ADD_STAVES);
    SetFocus(button);
    // Disabling the button while the box is open means the focus cannot go back to it when the box
    // closes, so the dialog's first tab stop takes it.
    substitute::SetMessageBoxResponder([&](const substitute::MessageBoxShown&) {
        EnableWindow(button, FALSE);
        return IDOK;
    });
    NKUI ui(panel.log.host);
    ui.ShowInfo("Note", "Caption");
    EXPECT_EQ(panel.dialog, GetActiveWindow());
    EXPECT_EQ(panel.list, GetFocus()) << "the dialog's first tab stop";
}
