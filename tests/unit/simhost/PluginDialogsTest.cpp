// The host's dialog side, on the window system of the build: the panel's dialog made from the
// plug-in's template with its messages routed to the plug-in, the dialog-item functions on the
// real controls, the host's main window and modal dialog, message boxes and beeps.
#include "tests/support/HostDialogFixture.h"

#include <algorithm>

namespace {

// A question, as the panel asks it.
int Ask(HWND owner, const char16_t* text, const char16_t* caption) {
    // A Yes/No box with no icon. In these tests the desktop answers such boxes from its queue, so
    // the test never waits on a person.
    return MessageBoxW(owner, W(text), W(caption), MB_YESNO);
}

} // namespace

// Every routed message, the first one included, must carry both the dialog handle and `&panel`.
// That means the user data has to be attached before WM_INITDIALOG is delivered. The title, the
// button text and the owner come from the template and the host.
TEST_F(HostDialogTest, PanelDialogRoutesEveryMessageWithTheUserDataFromTheFirstOn) {
    HWND dialog = OpenPanel(panel);
    ASSERT_NE(nullptr, dialog);
    ASSERT_EQ(1u, panel.CountOf(WM_INITDIALOG));
    for (const RoutedMessage& routed : panel.seen) {
        EXPECT_EQ(dialog, routed.dialog);
        EXPECT_EQ(&panel, routed.userData) << "message " << routed.message;
    }
    EXPECT_EQ(u"QM Staff Set Panel", WindowTextOf(dialog));
    EXPECT_EQ(u"&Create Set", WindowTextOf(GetDlgItem(dialog, NK_PANEL_CREATE_SET)));
    EXPECT_EQ(desktop.MainWindow(), GetWindow(dialog, GW_OWNER));
    EXPECT_EQ(desktop.MainWindow(), GetParent(dialog)) << "a popup's parent is its owner";

    // The host log records arguments as `intptr_t`. Index 0 is the template id and index 4 is the
    // user data, which must be the panel's own address.
    std::vector<HostCall> calls = host.Log().CallsOf("NX_Dialog");
    ASSERT_EQ(1u, calls.size());
    const HostCall& call = calls[0];
    EXPECT_EQ(NK_PANEL_TEMPLATE, call.arguments[0]);
    EXPECT_EQ(reinterpret_cast<intptr_t>(&panel), call.arguments[4]);
}

// Two different answers, 0x5A and 0, both come back unchanged from SendMessageW. This shows the
// callback's return value is passed straight through, not replaced by a fixed success or failure
// value.
TEST_F(HostDialogTest, CallbacksAnswerIsTheDialogProceduresAnswer) {
    HWND dialog = OpenPanel(panel);
    ASSERT_NE(nullptr, dialog);
    // The system hands back a dialog procedure's answer to WM_INITDIALOG as it stands.
    panel.answeredMessage = WM_INITDIALOG;
    panel.answer = 0x5A;
    EXPECT_EQ(0x5A, SendMessageW(dialog, WM_INITDIALOG, 0, 0));
    panel.answer = 0;
    EXPECT_EQ(0, SendMessageW(dialog, WM_INITDIALOG, 0, 0));
}

// A command sent to the second dialog must not grow `panel.seen`, and must arrive at `other` with
// the button id in the low word. This shows each dialog keeps its own callback and user data.
TEST_F(HostDialogTest, TwoDialogsEachReachTheirOwnCallback) {
    HWND one = OpenPanel(panel);
    HWND two = OpenPanel(other);
    ASSERT_NE(nullptr, one);
    ASSERT_NE(nullptr, two);
    size_t panelBefore = panel.seen.size();
    SendMessageW(two, WM_COMMAND, MAKEWPARAM(NK_PANEL_ADD_STAVES, BN_CLICKED), 0);
    EXPECT_EQ(panelBefore, panel.seen.size());
    EXPECT_EQ(WM_COMMAND, other.seen.back().message);
    EXPECT_EQ(static_cast<WORD>(NK_PANEL_ADD_STAVES), LOWORD(other.seen.back().wParam));
}

// The third argument, the parent, is null. The host must still open the dialog, and then the main
// window owns it. The dialog handle is taken from the first message the recorder saw.
TEST_F(HostDialogTest, DialogWithoutANamedParentIsOwnedByTheMainWindow) {
    ASSERT_NE(0, Host_NX_Dialog(NK_PANEL_TEMPLATE, &CallbackRecorder::Callback, nullptr, 0, &panel,
                                kInterfaceVersion));
    ASSERT_FALSE(panel.seen.empty());
    opened.push_back(panel.seen[0].dialog);
    EXPECT_EQ(desktop.MainWindow(), GetWindow(panel.seen[0].dialog, GW_OWNER));
}

// Three separate causes of failure are tested: an unknown template id, a null callback, and a
// cleared plug-in module. The module is cleared last, so the first two cases fail for their own
// reason with a module present. No WM_INITDIALOG may reach the panel in any case.
TEST_F(HostDialogTest, DialogFailsWithoutTemplateCallbackOrPluginModule) {
    EXPECT_EQ(0, Host_NX_Dialog(4242, &CallbackRecorder::Callback, desktop.MainWindow(), 0, &panel,
                                kInterfaceVersion));
    EXPECT_EQ(0, Host_NX_Dialog(NK_PANEL_TEMPLATE, nullptr, desktop.MainWindow(), 0, &panel,
                                kInterfaceVersion));
    host.SetPluginModule(nullptr);
    EXPECT_EQ(0, Host_NX_Dialog(NK_PANEL_TEMPLATE, &CallbackRecorder::Callback,
                                desktop.MainWindow(), 0, &panel, kInterfaceVersion));
    EXPECT_EQ(0u, panel.CountOf(WM_INITDIALOG));
}

// Ending the main window must leave it in place. Ending the plug-in dialog must destroy it, and
// the callback must see exactly one WM_DESTROY.
TEST_F(HostDialogTest, EndDialogDestroysOnlyAPluginDialog) {
    HWND dialog = OpenPanel(panel);
    ASSERT_NE(nullptr, dialog);
    Host_NX_EndDialog(desktop.MainWindow(), kInterfaceVersion);
    EXPECT_TRUE(IsWindow(desktop.MainWindow()));
    Host_NX_EndDialog(dialog, kInterfaceVersion);
    EXPECT_FALSE(IsWindow(dialog));
    EXPECT_EQ(1u, panel.CountOf(WM_DESTROY));
}

// Narrow reads map each unit to one byte. U+266D lies above 0xFF, so it must read as '?' and not
// as 0x6D, its low byte. Narrow writes widen each byte: 0xFB becomes U+00FB. An empty string
// clears the field.
TEST_F(HostDialogTest, TextRoundTripsInUtf16AndOneByteACharacter) {
    HWND dialog = OpenPanel(panel);
    ASSERT_NE(nullptr, dialog);
    HWND name = GetDlgItem(dialog, NK_PANEL_NAME_FIELD);

    ASSERT_EQ(1, Host_NX_SetDlgString_UTF16(dialog, NK_PANEL_NAME_FIELD, u"Clarinet in B\u266D",
                                            kInterfaceVersion));
    EXPECT_EQ(u"Clarinet in B\u266D", WindowTextOf(name));
    char narrow[64] = {};
    ASSERT_EQ(1, Host_NX_GetDlgString(dialog, NK_PANEL_NAME_FIELD, narrow, 64, kInterfaceVersion));
    EXPECT_STREQ("Clarinet in B?", narrow) << "a unit above 0xFF has no byte: not its low byte";

    ASSERT_EQ(1, Host_NX_SetDlgString(dialog, NK_PANEL_NAME_FIELD, "Fl\xFBte", kInterfaceVersion));
    EXPECT_EQ(u"Fl\u00FBte", WindowTextOf(name)) << "each byte becomes the unit of its value";
    char16_t wide[64] = {};
    ASSERT_EQ(1,
              Host_NX_GetDlgString_UTF16(dialog, NK_PANEL_NAME_FIELD, wide, 64, kInterfaceVersion));
    EXPECT_EQ(u"Fl\u00FBte", std::u16string(wide));

    ASSERT_EQ(1, Host_NX_SetDlgString_UTF16(dialog, NK_PANEL_NAME_FIELD, u"", kInterfaceVersion));
    EXPECT_EQ(u"", WindowTextOf(name));
}

// With 6000 units of text and a capacity of 5000, exactly 4999 units are copied (indices 0 to
// 4998, so the 'y' at 4998 arrives), and a terminator goes at 4999. Buffers of 5002 filled with
// '#' let the test see any write at 5000 without leaving the buffer. Truncating still answers 1.
TEST_F(HostDialogTest, ReadingTextStopsOneUnitShortOfTheCapacityWithATerminator) {
    HWND dialog = OpenPanel(panel);
    ASSERT_NE(nullptr, dialog);
    std::u16string longName(6000, u'x');
    longName[4998] = u'y';
    ASSERT_TRUE(SetWindowTextW(GetDlgItem(dialog, NK_PANEL_NAME_FIELD), W(longName.c_str())));

    std::vector<char16_t> wide(5002, u'#');
    ASSERT_EQ(1, Host_NX_GetDlgString_UTF16(dialog, NK_PANEL_NAME_FIELD, wide.data(), 5000,
                                            kInterfaceVersion));
    EXPECT_EQ(u'y', wide[4998]);
    EXPECT_EQ(0, wide[4999]);
    EXPECT_EQ(u'#', wide[5000]) << "nothing written past the capacity";

    std::vector<char> narrow(5002, '#');
    ASSERT_EQ(1, Host_NX_GetDlgString(dialog, NK_PANEL_NAME_FIELD, narrow.data(), 5000,
                                      kInterfaceVersion));
    EXPECT_EQ('y', narrow[4998]);
    EXPECT_EQ(0, narrow[4999]);
    EXPECT_EQ('#', narrow[5000]);
}

TEST_F(HostDialogTest, ItemFunctionsActOnTheRealControlsAndFailForMissingOnes) {
    HWND dialog = OpenPanel(panel);
    ASSERT_NE(nullptr, dialog);

    ASSERT_EQ(1, Host_NX_EnableDlgItem(dialog, NK_PANEL_CREATE_SET, 0, kInterfaceVersion));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, NK_PANEL_CREATE_SET)));
    ASSERT_EQ(1, Host_NX_EnableDlgItem(dialog, NK_PANEL_CREATE_SET, 1, kInterfaceVersion));
    EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, NK_PANEL_CREATE_SET)));

    // The first unit is '#', so the test can tell whether a failed read wrote anything at all.
    char16_t untouched[4] = {u'#', 0};
    // No control has id 999. Each item function must answer 0 rather than act on some other
    // control.
    EXPECT_EQ(0, Host_NX_EnableDlgItem(dialog, 999, 1, kInterfaceVersion));
    EXPECT_EQ(0, Host_NX_SetDlgString_UTF16(dialog, 999, u"x", kInterfaceVersion));
    EXPECT_EQ(0, Host_NX_GetDlgString_UTF16(dialog, 999, untouched, 4, kInterfaceVersion));
    EXPECT_EQ(u'#', untouched[0]);
}

TEST_F(HostDialogTest, ValueKindOneIsTheCheckStateOfAButton) {
    HWND dialog = OpenPanel(panel);
    ASSERT_NE(nullptr, dialog);
    const int32_t box = 300;
    // A checkbox added at run time with id 300. Its id goes in the HMENU parameter, as Win32
    // requires for child windows.
    ASSERT_NE(nullptr, CreateWindowExW(0, W(u"button"), W(u"Shade"),
                                       WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 10, 80, 14,
                                       dialog, reinterpret_cast<HMENU>(static_cast<intptr_t>(box)),
                                       nullptr, nullptr));

    // Value kind 1 sets and reads the check state. Kind 2 must be refused and leave the box
    // checked. Unchecking afterwards shows kind 1 works in both directions.
    ASSERT_EQ(1, Host_NX_SetDlgItemVal(dialog, box, 1, BST_CHECKED, kInterfaceVersion));
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, box));
    EXPECT_EQ(BST_CHECKED, Host_NX_GetDlgItemVal(dialog, box, 1, kInterfaceVersion));
    EXPECT_EQ(0, Host_NX_SetDlgItemVal(dialog, box, 2, BST_UNCHECKED, kInterfaceVersion))
        << "the host knows no other value kind";
    EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(dialog, box));
    ASSERT_EQ(1, Host_NX_SetDlgItemVal(dialog, box, 1, BST_UNCHECKED, kInterfaceVersion));
    EXPECT_EQ(BST_UNCHECKED, Host_NX_GetDlgItemVal(dialog, box, 1, kInterfaceVersion));
}

// The current window must be the desktop's main window. It must also be top-level (no parent),
// visible, and titled after the host.
TEST_F(HostDialogTest, CurrentWindowIsTheTopLevelMainWindow) {
    HWND main = Host_NX_GetCurrentWindow(kInterfaceVersion);
    EXPECT_EQ(desktop.MainWindow(), main);
    ASSERT_NE(nullptr, main);
    EXPECT_EQ(nullptr, GetParent(main));
    EXPECT_TRUE(IsWindowVisible(main));
    EXPECT_EQ(u"Varlune", WindowTextOf(main));
}

// A modal dialog disables its owner while it is up. Taking it down must both re-enable the main
// window and destroy the dialog.
TEST_F(HostDialogTest, ModalDialogDisablesTheMainWindowUntilTakenDown) {
    ASSERT_TRUE(IsWindowEnabled(desktop.MainWindow()));
    ASSERT_TRUE(desktop.PutUpModalDialog());
    HWND modal = desktop.ModalDialog();
    EXPECT_FALSE(IsWindowEnabled(desktop.MainWindow()));
    EXPECT_EQ(desktop.MainWindow(), GetWindow(modal, GW_OWNER));
    EXPECT_TRUE(IsWindowVisible(modal));
    desktop.TakeDownModalDialog();
    EXPECT_TRUE(IsWindowEnabled(desktop.MainWindow()));
    EXPECT_FALSE(IsWindow(modal));
}

// The notice is an OK-only box. It answers IDOK and takes nothing from the queue, so the first
// question still gets IDYES. Once the two queued answers are used up, the fourth box answers IDNO.
// All four boxes are recorded, with button texts that keep their '&' marks.
TEST_F(HostDialogTest, QuestionsTakeTheQueuedAnswersAndNoticesTakeNone) {
    HWND main = desktop.MainWindow();
    desktop.AnswerNextBoxes({IDYES, IDNO});
    EXPECT_EQ(IDOK, MessageBoxW(main, W(u"Please select a region."), W(u"No Region Selected"),
                                MB_ICONINFORMATION));
    EXPECT_EQ(IDYES, Ask(main, u"Do you really want to delete the selected staff set?",
                         u"Delete Staff Set?"));
    EXPECT_EQ(IDNO, Ask(main, u"Replace?", u"Replace Current Staff Set?"));
    EXPECT_EQ(IDNO, Ask(main, u"Unscripted?", u"Yes/No?")) << "an empty queue answers No";

    const std::vector<BoxSeen>& boxes = desktop.BoxesSeen();
    ASSERT_EQ(4u, boxes.size());
    EXPECT_EQ(main, boxes[0].owner);
    EXPECT_EQ(u"No Region Selected", boxes[0].caption);
    EXPECT_EQ(u"Please select a region.", boxes[0].text);
    EXPECT_EQ(std::vector<std::u16string>{u"OK"}, boxes[0].buttons);
    EXPECT_EQ(IDOK, boxes[0].answer);
    EXPECT_EQ(u"Delete Staff Set?", boxes[1].caption);
    EXPECT_EQ((std::vector<std::u16string>{u"&Yes", u"&No"}), boxes[1].buttons);
    EXPECT_EQ(IDYES, boxes[1].answer);
    EXPECT_EQ(IDNO, boxes[3].answer);
}

// Beeps are recorded only for the watched module, here the test executable itself. They must
// appear in call order with the values as passed, 0xFFFFFFFF included.
TEST_F(HostDialogTest, BeepsOfWatchedCodeAreSeenInOrder) {
    ASSERT_TRUE(desktop.RecordBeepsOf(GetModuleHandleA(nullptr)));
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBeep(0xFFFFFFFF);
    EXPECT_EQ((std::vector<UINT>{MB_ICONEXCLAMATION, 0xFFFFFFFF}), desktop.Beeps());
}
