// Typing into the panel's list: a character searches the rows' first-column text for a row
// that starts with what has been typed, and selects it as the arrow keys do. The keys arrive
// as a user's do (UserInput::PressKey) through a host's message loop that hands every message
// to IsDialogMessageW. Runs against the substitute natively and against Wine's comctl32 in the
// Windows build; the expected values are Wine's, measured. The pauses between keys are real
// under Wine (Sleep); natively the substitute's clock moves on by as much.
//
// Measured under Wine besides what is asserted here: a second character 431 ms after the
// first still searched with it, one 471 ms after started anew; the substitute takes 450 ms.
#include <gtest/gtest.h>

#include "tests/support/PanelKeysFixture.h"
#include "tests/unit/substitute/ReliedMessages.h"

using relied::Lines;
using relied::Relied;

namespace {

// Well inside and well beyond the time after which a character starts a new search.
constexpr DWORD kWithinLapse = 300;
constexpr DWORD kBeyondLapse = 600;

std::string Changed(int row, UINT newState, UINT oldState) {
    return relied::ItemChanged(row, newState, oldState);
}

// The panel's list with the texts the panel shows in its first two columns: "-", then the
// set numbers 1 to 8; the "Name" column holds other digits (DisplayAnswer::Numbered).
class ListViewTyping : public PanelKeysFixture {
protected:
    ListViewTyping() { probe::CurrentDisplayAnswer() = probe::DisplayAnswer::Numbered; }

    // A character as a keyboard's WM_CHAR brings it (with key data), for those no key of
    // UserInput makes.
    void Type(WCHAR character) { SendMessageW(panel.list, WM_CHAR, character, 1); }

    int Focused() const {
        return static_cast<int>(
            SendMessageW(panel.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    }
};

} // namespace

TEST_F(ListViewTyping, ADigitChoosesTheRowWhoseFirstColumnStartsWithItAsAClickDoes) {
    Press("7");
    EXPECT_EQ((Lines{Changed(7, 0x1003, 0x1000)}), Relied(panel.log.Take()))
        << "row 7, not row 2, whose second column shows 7";
    EXPECT_EQ(7, panel.Mark());
    EXPECT_EQ(7, Focused());
    EXPECT_EQ(NK_PANEL_SET_LIST, GetDlgCtrlID(GetFocus()));

    Sleep(kBeyondLapse);
    Type(u'-');
    EXPECT_EQ((Lines{Changed(7, 0x1001, 0x1003), Changed(0, 0x1003, 0x1000)}),
              Relied(panel.log.Take()))
        << "the row before is deselected first";
    EXPECT_EQ(0, panel.Mark());

    Sleep(kBeyondLapse);
    SendMessageW(panel.list, WM_CHAR, u'4', 0);
    EXPECT_TRUE(Relied(panel.log.Take()).empty()) << "a character without key data is ignored";
}

TEST_F(ListViewTyping, CharactersTypedInQuickSuccessionSearchTogether) {
    Press("1");
    Press("2");
    EXPECT_EQ((Lines{Changed(1, 0x1003, 0x1000)}), Relied(panel.log.Take()))
        << "no row starts with 12";
    EXPECT_EQ(1, panel.Mark());

    Sleep(kBeyondLapse);
    Press("7");
    Press("7");
    Press("7");
    EXPECT_EQ((Lines{Changed(1, 0x1001, 0x1003), Changed(7, 0x1003, 0x1000)}),
              Relied(panel.log.Take()))
        << "repeating a digit at once searches for 77, then 777";
    EXPECT_EQ(7, panel.Mark());

    Sleep(kBeyondLapse);
    Press("3");
    Press("Down");
    Press("5");
    EXPECT_EQ(4, panel.Mark()) << "an arrow key does not end the search: 35 finds nothing";
}

TEST_F(ListViewTyping, APauseStartsANewSearch) {
    Press("1");
    Sleep(kWithinLapse);
    Press("2");
    EXPECT_EQ(1, panel.Mark()) << "still searching for 12";
    Sleep(kBeyondLapse);
    Press("2");
    EXPECT_EQ(2, panel.Mark());
    Sleep(kBeyondLapse);
    Press("2");
    EXPECT_EQ(2, panel.Mark()) << "a row already chosen stays chosen";
    Relied(panel.log.Take());

    // The row found is selected even when it already has the focus.
    panel.SetState(-1, 0, LVIS_SELECTED);
    panel.log.Take();
    Sleep(kBeyondLapse);
    Press("2");
    EXPECT_EQ((Lines{Changed(2, 0x1003, 0x1001)}), Relied(panel.log.Take()));
}

// One character searches from the row below the focused one, wrapping; a longer search from
// the focused row. Letters match either case.
TEST_F(ListViewTyping, ALetterAfterAPauseGoesToTheNextRowStartingWithIt) {
    probe::CurrentDisplayAnswer() = probe::DisplayAnswer::IntoBuffer; // "r0c0" to "r8c0"
    Press("R");
    EXPECT_EQ(0, panel.Mark()) << "with no focused row, from the top";
    Press("3");
    EXPECT_EQ(3, panel.Mark()) << "r3";
    Sleep(kBeyondLapse);
    Press("R");
    EXPECT_EQ(4, panel.Mark());
    Press("R");
    EXPECT_EQ(4, panel.Mark()) << "rr starts no row";
    SendMessageW(panel.list, LVM_SETSELECTIONMARK, 0, 2);
    Sleep(kBeyondLapse);
    Press("R");
    EXPECT_EQ(5, panel.Mark()) << "from the focused row, not the mark";
    Press("Home");
    Press("End");
    Sleep(kBeyondLapse);
    Press("R");
    EXPECT_EQ(0, panel.Mark()) << "wrapping";
}

TEST_F(ListViewTyping, ACharacterThatStartsNoRowChangesNothingButJoinsTheSearch) {
    Press("9");
    Press("0");
    Press("A");
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
    EXPECT_EQ(-1, panel.Mark());
    EXPECT_EQ(-1, Focused());

    Sleep(kBeyondLapse);
    Type(u'+');
    Type(u'6');
    EXPECT_EQ(-1, panel.Mark()) << "+6";
    Sleep(kBeyondLapse);
    Type(u' ');
    Type(u'6');
    EXPECT_EQ(6, panel.Mark()) << "a blank does not search at all";
    Sleep(kBeyondLapse);
    Type(u'\u00E9');
    Type(u'2');
    EXPECT_EQ(6, panel.Mark()) << "a letter beyond ASCII searches";
}
