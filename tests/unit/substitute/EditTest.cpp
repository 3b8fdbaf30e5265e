// The panel's name field as a user and the dialog see it. Runs against the substitute natively
// and against Wine's USER32 in the Windows build, with Wine's measured behaviour as the
// expectation.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "simhost/desktop/UserInput.h"
#include "tests/support/DialogProbe.h"
#include "tests/support/PanelKeysFixture.h"
#include "tests/unit/substitute/ReliedMessages.h"

using probe::DialogProbe;
using relied::Relied;

namespace {

constexpr int kNameField = 102;

class Edit : public ::testing::Test {
protected:
    Edit() { panel.log.Take(); }
    DialogProbe panel;
};

} // namespace

TEST_F(Edit, SettingTheFieldsTextStoresItAndTellsTheDialogNothingItActsOn) {
    EXPECT_TRUE(SetWindowTextW(panel.Item(kNameField), probe::W(u"abc")));
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
    EXPECT_EQ(u"abc", probe::Text(panel.Item(kNameField)));
    EXPECT_EQ(3, GetWindowTextLengthW(panel.Item(kNameField)));
}

TEST_F(Edit, TypingReplacesTheWholeTextOneReportedUnitAtATime) {
    const HWND field = panel.Item(kNameField);
    SetWindowTextW(field, probe::W(u"old name"));
    panel.log.Take();
    EXPECT_TRUE(UserInput::TypeText(field, u"Xy"));
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
    EXPECT_EQ(u"Xy", probe::Text(field));
    EXPECT_EQ(field, GetFocus());

    EXPECT_TRUE(UserInput::TypeText(field, u""));
    EXPECT_EQ(u"", probe::Text(field)) << "typing nothing empties the field";
    UserInput::TypeText(field, u"");
    EXPECT_EQ(u"", probe::Text(field));
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
    SetWindowTextW(field, probe::W(u"Xy"));

    SendMessageW(field, EM_SETSEL, 1, 1);
    SendMessageW(field, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(probe::W(u"--")));
    EXPECT_EQ(u"X--y", probe::Text(field));
    SendMessageW(field, WM_CHAR, '\b', 1);
    EXPECT_EQ(u"X-y", probe::Text(field));
}

TEST_F(Edit, ADisabledFieldCannotBeTypedInto) {
    const HWND field = panel.Item(kNameField);
    SetWindowTextW(field, probe::W(u"kept"));
    EnableWindow(field, FALSE);
    EXPECT_FALSE(UserInput::TypeText(field, u"lost"));
    EXPECT_EQ(u"kept", probe::Text(field));
}

namespace {

// A key pressed in the field holding "abcd" with the anchor and caret where EM_SETSEL puts
// them (wParam the anchor, lParam the caret), and the text and selection it leaves.
struct CaretKeyCase {
    int anchor, caret;
    const char* key; // as the scenario language names it
    const char16_t* text;
    DWORD start, end; // EM_GETSEL
};

std::ostream& operator<<(std::ostream& out, const CaretKeyCase& c) {
    return out << c.key << " from " << c.anchor << "," << c.caret;
}

// Measured under Wine 8: an arrow moves one unit from the caret even where there is a
// selection, Up and Down do what Left and Right do, Shift+Delete without a selection removes
// the unit before the caret.
const CaretKeyCase kCaretKeys[] = {
    {2, 2, "Home", u"abcd", 0, 0},        {2, 2, "End", u"abcd", 4, 4},
    {2, 2, "Left", u"abcd", 1, 1},        {2, 2, "Right", u"abcd", 3, 3},
    {2, 2, "Up", u"abcd", 1, 1},          {2, 2, "Down", u"abcd", 3, 3},
    {0, 0, "Left", u"abcd", 0, 0},        {4, 4, "Right", u"abcd", 4, 4},
    {1, 3, "Home", u"abcd", 0, 0},        {1, 3, "End", u"abcd", 4, 4},
    {1, 3, "Left", u"abcd", 2, 2},        {1, 3, "Right", u"abcd", 4, 4},
    {3, 1, "Left", u"abcd", 0, 0},        {3, 1, "Right", u"abcd", 2, 2},
    {2, 2, "Shift+Home", u"abcd", 0, 2},  {2, 2, "Shift+End", u"abcd", 2, 4},
    {2, 2, "Shift+Left", u"abcd", 1, 2},  {2, 2, "Shift+Right", u"abcd", 2, 3},
    {1, 3, "Shift+Left", u"abcd", 1, 2},  {1, 3, "Shift+Home", u"abcd", 0, 1},
    {3, 1, "Shift+Right", u"abcd", 2, 3}, {3, 1, "Shift+End", u"abcd", 3, 4},
    {0, 0, "Shift+Left", u"abcd", 0, 0},  {2, 2, "Delete", u"abd", 2, 2},
    {4, 4, "Delete", u"abcd", 4, 4},      {1, 3, "Delete", u"ad", 1, 1},
    {3, 1, "Delete", u"ad", 1, 1},        {2, 2, "Shift+Delete", u"acd", 1, 1},
    {2, 2, "Backspace", u"acd", 1, 1},    {0, 0, "Backspace", u"abcd", 0, 0},
    {3, 1, "Backspace", u"ad", 1, 1},     {0, 0, "D", u"dabcd", 1, 1},
    {1, 3, "Shift+D", u"aDd", 2, 2},
};

class EditKeys : public PanelKeysFixture, public ::testing::WithParamInterface<CaretKeyCase> {
protected:
    EditKeys() : field(panel.Item(kNameField)) {
        SetFocus(field);
        panel.Pump();
    }

    // The codes of the notifications the field sent its parent since the last call.
    std::vector<WORD> FieldNotifications() {
        std::vector<WORD> codes;
        const std::string prefix = "dlg WM_COMMAND " + std::to_string(kNameField) + " ";
        for (const std::string& line : panel.log.Take())
            if (line.compare(0, prefix.size(), prefix) == 0)
                codes.push_back(
                    static_cast<WORD>(std::stoul(line.substr(prefix.size()), nullptr, 16)));
        return codes;
    }

    const HWND field;
};

} // namespace

TEST_P(EditKeys, AKeyMovesTheCaretOrRemovesTextAndTellsTheDialogOnlyOfAChange) {
    const CaretKeyCase& c = GetParam();
    SetWindowTextW(field, probe::W(u"abcd"));
    SendMessageW(field, EM_SETSEL, static_cast<WPARAM>(c.anchor), c.caret);
    FieldNotifications();

    Press(c.key);

    EXPECT_EQ(c.text, probe::Text(field));
    DWORD start = 99, end = 99;
    const LRESULT both = SendMessageW(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                                      reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(c.start, start);
    EXPECT_EQ(c.end, end);
    EXPECT_EQ(MAKELONG(c.start, c.end), both);
    // Both notifications exactly when the text changed; none for a caret move.
    const std::vector<WORD> told = probe::Text(field) == u"abcd"
                                       ? std::vector<WORD>{}
                                       : std::vector<WORD>{EN_UPDATE, EN_CHANGE};
    EXPECT_EQ(told, FieldNotifications());
    EXPECT_EQ(field, GetFocus());
}

INSTANTIATE_TEST_SUITE_P(Edit, EditKeys, ::testing::ValuesIn(kCaretKeys));
