// The panel's list view: which selections and checks it reports to its dialog, in which
// order, when rows are added, selected, checked, clicked and removed, where it keeps the focus
// and the selection mark, and how it asks for the text it shows. Runs against the substitute
// natively and against Wine's comctl32 in the Windows build; the expected values are Wine's,
// measured. Of the many notifications the list view sends, the expectations keep those the
// panel acts on (ReliedMessages.h).
#include <gtest/gtest.h>

#include "simhost/desktop/UserInput.h"
#include "tests/support/DialogProbe.h"
#include "tests/unit/substitute/ReliedMessages.h"

using probe::DialogProbe;
using relied::Lines;
using relied::Relied;

namespace {

// A reported state change, from the states Wine reports (state image 1 is unchecked, 2
// checked); a change of the focus alone is not reported to the panel.
std::string Changed(int row, UINT newState, UINT oldState) {
    // The states go new first, then old, as every expectation below writes them; bits 12 to 15
    // hold the state image, LVIS_SELECTED is 2 and LVIS_FOCUSED is 1, so 0x1003 is an unchecked
    // row that is selected and focused, and 0x2000 a checked row that is neither.
    return relied::ItemChanged(row, newState, oldState);
}

// Each test starts from a freshly filled list; the expectations below take it to hold nine
// unchecked rows (0x1000), none selected, focused or marked, with callback text of the form r4c2
// and lParam 100 plus the row.
class ListView : public ::testing::Test {
protected:
    // The log is not emptied here, so a test's first Take also returns whatever filling the list
    // logged.
    ListView() { panel.FillList(); }
    DialogProbe panel;
};

} // namespace

TEST_F(ListView, SelectingARowOfASingleSelectionListDeselectsAndUnfocusesTheFormerOne) {
    EXPECT_TRUE(panel.SetState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED));
    // Row 3 goes from 0x1000 to 0x1003: its image 1 is kept and selection and focus arrive in one
    // report.
    EXPECT_EQ((Lines{Changed(3, 0x1003, 0x1000)}), Relied(panel.log.Take()));
    EXPECT_EQ(3, panel.Mark()) << "the first focused row becomes the selection mark";

    // Selecting row 5 takes selection and focus from row 3, which keeps only its image (0x1001)
    // and is reported before row 5.
    panel.SetState(5, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ((Lines{Changed(3, 0x1001, 0x1003), Changed(5, 0x1003, 0x1000)}),
              Relied(panel.log.Take()))
        << "the former row is deselected first";
    EXPECT_EQ(3, panel.Mark()) << "a later selection leaves the mark";
    EXPECT_EQ(5, SendMessageW(panel.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    EXPECT_EQ(5, SendMessageW(panel.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));

    // Setting the state row 5 already has changes no bit, so nothing is reported.
    panel.SetState(5, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_TRUE(Relied(panel.log.Take()).empty()) << "no change, no report";
}

TEST_F(ListView, DeselectingEveryRowReportsOnlyTheRowThatWasSelected) {
    panel.SetState(5, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    panel.log.Take();
    // Row -1 applies the state to every row, but only row 5 had the selected bit, so it alone is
    // reported; the mask names only LVIS_SELECTED, so its focus bit stays.
    panel.SetState(-1, 0, LVIS_SELECTED);
    EXPECT_EQ((Lines{Changed(5, 0x1001, 0x1003)}), Relied(panel.log.Take()));
    EXPECT_EQ(0x1001u, panel.StateOf(5)) << "the focus stays";
    EXPECT_EQ(5, panel.Mark());
}

TEST_F(ListView, TheStateImageChangesAloneOrTogetherWithTheSelection) {
    // 0x2000 is state image 2, checked; row 4 then goes from 0x1000 to 0x2002 in a single report.
    panel.SetState(2, 0x2000, LVIS_STATEIMAGEMASK);
    panel.SetState(4, 0x2000 | LVIS_SELECTED, LVIS_STATEIMAGEMASK | LVIS_SELECTED);
    EXPECT_EQ((Lines{Changed(2, 0x2000, 0x1000), Changed(4, 0x2002, 0x1000)}),
              Relied(panel.log.Take()))
        << "one report for a check and a selection together";
    EXPECT_EQ(-1, panel.Mark()) << "selecting without the focus sets no mark";
}

TEST_F(ListView, FocusingARowWhileNoneHasTheFocusOrTheMarkSetsTheMark) {
    // With no focused row and no mark, focusing row 6 also makes it the mark; focusing row 2 next
    // moves the focus only.
    panel.SetState(6, LVIS_FOCUSED, LVIS_FOCUSED);
    EXPECT_EQ(6, panel.Mark());
    panel.SetState(2, LVIS_FOCUSED, LVIS_FOCUSED);
    EXPECT_EQ(6, panel.Mark());
    EXPECT_EQ(2, SendMessageW(panel.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    EXPECT_TRUE(Relied(panel.log.Take()).empty()) << "the focus alone selects nothing";
    // LVM_SETSELECTIONMARK answers with the mark it replaces.
    EXPECT_EQ(6, SendMessageW(panel.list, LVM_SETSELECTIONMARK, 0, 4)) << "the former mark";
    EXPECT_EQ(4, panel.Mark());
}

TEST_F(ListView, RowsInsertedWithStateReportItAndMoveTheMarkAndFocus) {
    LVITEMW item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    item.iItem = 0;
    item.pszText = LPSTR_TEXTCALLBACKW;
    item.lParam = 200;
    item.state = 0x2000 | LVIS_SELECTED | LVIS_FOCUSED;
    item.stateMask = LVIS_STATEIMAGEMASK | LVIS_SELECTED | LVIS_FOCUSED;
    // The row is inserted checked, selected and focused, so it is reported from state 0, as a row
    // that had no state before.
    EXPECT_EQ(0, SendMessageW(panel.list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ((Lines{Changed(0, 0x2003, 0)}), Relied(panel.log.Take()));
    EXPECT_EQ(0, panel.Mark());

    // Only LVIF_PARAM is in the mask now, so the state left in item from the first insert is
    // ignored and the new row 0 arrives plain, pushing the first one to row 1.
    item.mask = LVIF_PARAM;
    item.iItem = 0;
    item.lParam = 201;
    EXPECT_EQ(0, SendMessageW(panel.list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
    EXPECT_EQ(1, panel.Mark()) << "mark and focus move with their row";
    EXPECT_EQ(1, SendMessageW(panel.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    // Eleven rows: the nine filled plus the two inserted.
    EXPECT_EQ(11, SendMessageW(panel.list, LVM_GETITEMCOUNT, 0, 0));
}

TEST_F(ListView, DeletingTheFocusedRowPassesTheFocusToTheRowTakingItsPlace) {
    panel.SetState(3, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    panel.log.Take();
    // Deleting selected and focused row 3 reports its deselection (0x1003 to 0x1000); the row that
    // moves up into index 3 takes the focus, which alone is not reported.
    EXPECT_TRUE(SendMessageW(panel.list, LVM_DELETEITEM, 3, 0));
    EXPECT_EQ((Lines{Changed(3, 0x1000, 0x1003)}), Relied(panel.log.Take()))
        << "the deleted row is deselected";
    EXPECT_EQ(0x1001u, panel.StateOf(3)) << "the former row 4, silently focused";
    EXPECT_EQ(3, panel.Mark());

    // With the mark on 5, deleting row 1 shifts the mark to 4 and the focus from 3 to 2, both
    // without a report.
    SendMessageW(panel.list, LVM_SETSELECTIONMARK, 0, 5);
    EXPECT_TRUE(SendMessageW(panel.list, LVM_DELETEITEM, 1, 0));
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
    EXPECT_EQ(4, panel.Mark());
    EXPECT_EQ(2, SendMessageW(panel.list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
    // Row 42 does not exist: both the delete and the state change fail and nothing is logged.
    EXPECT_FALSE(SendMessageW(panel.list, LVM_DELETEITEM, 42, 0));
    EXPECT_FALSE(panel.SetState(42, LVIS_SELECTED, LVIS_SELECTED));
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
}

// Unlike deleting one row, deleting them all deselects the selected row without a word.
TEST_F(ListView, DeletingAllRowsReportsNoDeselection) {
    panel.SetState(2, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    panel.log.Take();
    // The selected row 2 disappears without a report, and the mark goes back to -1.
    EXPECT_TRUE(SendMessageW(panel.list, LVM_DELETEALLITEMS, 0, 0));
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
    EXPECT_EQ(0, SendMessageW(panel.list, LVM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ(-1, panel.Mark());
}

TEST_F(ListView, AClickSelectsAndMarksTheRow) {
    // A click selects, focuses and marks the row in one report.
    EXPECT_TRUE(UserInput::ClickRow(panel.list, 2));
    EXPECT_EQ((Lines{Changed(2, 0x1003, 0x1000)}), Relied(panel.log.Take()));
    EXPECT_EQ(2, panel.Mark());

    SendMessageW(panel.list, LVM_SETSELECTIONMARK, 0, 7);
    EXPECT_TRUE(UserInput::ClickRow(panel.list, 5));
    EXPECT_EQ((Lines{Changed(2, 0x1001, 0x1003), Changed(5, 0x1003, 0x1000)}),
              Relied(panel.log.Take()));
    EXPECT_EQ(5, panel.Mark()) << "a click sets the mark whatever it was";
    // ClickRow reports failure for row 9, one past the last of the nine rows.
    EXPECT_FALSE(UserInput::ClickRow(panel.list, 9)) << "no such row";
}

TEST_F(ListView, AClickBelowTheRowsDeselectsButKeepsFocusAndMark) {
    UserInput::ClickRow(panel.list, 6);
    panel.log.Take();
    // Rows are 13 pixels high from y 16, so the ninth row ends at y 133 and y 180 lies below every
    // row; the release is queued before the press is sent so that it is waiting when the press is
    // handled, and Pump delivers it.
    PostMessageW(panel.list, WM_LBUTTONUP, 0, MAKELPARAM(20, 180));
    SendMessageW(panel.list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 180));
    panel.Pump();
    EXPECT_EQ((Lines{Changed(6, 0x1001, 0x1003)}), Relied(panel.log.Take()));
    EXPECT_EQ(6, panel.Mark());
    EXPECT_EQ(0x1001u, panel.StateOf(6)) << "deselected, still focused";
}

TEST_F(ListView, AClickIntoTheInactiveDialogActivatesItBeforeSelecting) {
    SetActiveWindow(panel.log.host);
    panel.log.Take();
    UserInput::ClickRow(panel.list, 1);
    // The list reports the selection before the dialog logs its activation.
    EXPECT_EQ((Lines{Changed(1, 0x1003, 0x1000), "dlg WM_ACTIVATE 1"}), Relied(panel.log.Take()))
        << "the row is selected before the dialog is activated";
    EXPECT_EQ(panel.dialog, GetActiveWindow());

    // Clicking the selected row again changes nothing; clicking beside the rows activates
    // before deselecting.
    SetActiveWindow(panel.log.host);
    panel.log.Take();
    // Clicking the row that is already selected only activates the dialog.
    UserInput::ClickRow(panel.list, 1);
    EXPECT_EQ((Lines{"dlg WM_ACTIVATE 1"}), Relied(panel.log.Take()));

    SetActiveWindow(panel.log.host);
    panel.log.Take();
    // Y 150 is below the last row as well; this time activation comes first and the deselection of
    // row 1 follows.
    PostMessageW(panel.list, WM_LBUTTONUP, 0, MAKELPARAM(20, 150));
    SendMessageW(panel.list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 150));
    panel.Pump();
    EXPECT_EQ((Lines{"dlg WM_ACTIVATE 1", Changed(1, 0x1001, 0x1003)}), Relied(panel.log.Take()));
}

TEST_F(ListView, ADoubleClickSelectsTheRowThenReportsTheDoubleClick) {
    EXPECT_TRUE(UserInput::DoubleClickRow(panel.list, 7));
    // The selection is reported before the double click.
    EXPECT_EQ((Lines{Changed(7, 0x1003, 0x1000), "dlg NM_DBLCLK"}), Relied(panel.log.Take()));
    EXPECT_EQ(0x1003u, panel.StateOf(7));
}

TEST_F(ListView, ADisabledListIsBeyondTheUsersReach) {
    EnableWindow(panel.list, FALSE);
    panel.log.Take();
    // Both clicks report failure, nothing is logged and row 1 keeps its plain 0x1000.
    EXPECT_FALSE(UserInput::ClickRow(panel.list, 1));
    EXPECT_FALSE(UserInput::DoubleClickRow(panel.list, 1));
    EXPECT_TRUE(Relied(panel.log.Take()).empty());
    EXPECT_EQ(0x1000u, panel.StateOf(1));
}

TEST_F(ListView, RowsLieBelowTheHeaderAcrossAllColumns) {
    RECT bounds{LVIR_BOUNDS, 0, 0, 0};
    ASSERT_TRUE(SendMessageW(panel.list, LVM_GETITEMRECT, 8, reinterpret_cast<LPARAM>(&bounds)));
    // Row 8 starts at 16 + 8 × 13 = 120 and spans the full 360-pixel width of all columns; row 1's
    // label starts at 16 + 13 = 29.
    EXPECT_EQ("0,120 360x13", probe::Describe(bounds));
    RECT label{LVIR_LABEL, 0, 0, 0};
    ASSERT_TRUE(SendMessageW(panel.list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&label)));
    EXPECT_EQ("2,29 38x13", probe::Describe(label));
    RECT none{LVIR_BOUNDS, 0, 0, 0};
    // Row 9 does not exist, so no rectangle is returned.
    EXPECT_FALSE(SendMessageW(panel.list, LVM_GETITEMRECT, 9, reinterpret_cast<LPARAM>(&none)));
}

TEST_F(ListView, TextIsAskedOfTheDialogInTheCallersBuffer) {
    WCHAR buffer[64] = {};
    LVITEMW item{};
    item.iSubItem = 2;
    item.pszText = buffer;
    item.cchTextMax = 64;
    // The answer is the length of r4c2; the display request logs row 4, subitem 2, the 64-unit
    // buffer and mask 1, LVIF_TEXT.
    EXPECT_EQ(4, SendMessageW(panel.list, LVM_GETITEMTEXTW, 4, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(u"r4c2", std::u16string(reinterpret_cast<const char16_t*>(buffer)));
    EXPECT_EQ((Lines{"4 2 64 mask 1"}), panel.log.displayRequests);

    panel.log.displayRequests.clear();
    LVITEMW full{};
    full.mask = LVIF_TEXT | LVIF_PARAM | LVIF_STATE;
    full.iItem = 4;
    full.stateMask = 0xFFFF;
    full.pszText = buffer;
    full.cchTextMax = 64;
    // Only the text is asked of the dialog (mask 1 again); lParam 104 and state 0x1000 come from
    // what the list itself keeps.
    ASSERT_TRUE(SendMessageW(panel.list, LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&full)));
    EXPECT_EQ(u"r4c0", std::u16string(reinterpret_cast<const char16_t*>(buffer)));
    EXPECT_EQ(104, full.lParam);
    EXPECT_EQ(0x1000u, full.state);
    EXPECT_EQ((Lines{"4 0 64 mask 1"}), panel.log.displayRequests);
    EXPECT_TRUE(Relied(panel.log.Take()).empty()) << "reading changes nothing";
}

TEST_F(ListView, TextTheDialogPointsToIsCopiedAndCutToTheBuffer) {
    // The dialog answers with a pointer to its own text rather than filling the buffer, so the
    // list must copy it into the caller's buffer.
    probe::CurrentDisplayAnswer() = probe::DisplayAnswer::OwnText;
    WCHAR buffer[4] = {};
    LVITEMW item{};
    item.iSubItem = 1;
    item.pszText = buffer;
    item.cchTextMax = 4;
    // The four-unit buffer holds three characters and the terminator, so r6c0 is cut to r6c and 3
    // is returned.
    EXPECT_EQ(3, SendMessageW(panel.list, LVM_GETITEMTEXTW, 6, reinterpret_cast<LPARAM>(&item)));
    EXPECT_EQ(u"r6c", std::u16string(reinterpret_cast<const char16_t*>(buffer)));
    EXPECT_EQ(buffer, item.pszText);

    CHAR narrow[16] = {};
    LVITEMA asNarrow{};
    asNarrow.mask = LVIF_TEXT;
    asNarrow.iItem = 6;
    asNarrow.pszText = narrow;
    asNarrow.cchTextMax = 16;
    // The ANSI request is answered in chars, here the full r6c0, since 16 bytes are enough.
    ASSERT_TRUE(SendMessageW(panel.list, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&asNarrow)));
    EXPECT_STREQ("r6c0", narrow);
}

TEST_F(ListView, ColumnsKeepWhatTheyWereGiven) {
    WCHAR title[16] = {};
    LVCOLUMNW column{};
    column.mask = LVCF_FMT | LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.pszText = title;
    column.cchTextMax = 16;
    // Column 1 answers with the title and width it was given, and subitem 0 as measured.
    ASSERT_TRUE(SendMessageW(panel.list, LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column)));
    EXPECT_EQ(u"Name", std::u16string(reinterpret_cast<const char16_t*>(title)));
    EXPECT_EQ(110, column.cx);
    EXPECT_EQ(0, column.iSubItem);
    EXPECT_EQ(static_cast<LRESULT>(LVS_EX_FULLROWSELECT),
              SendMessageW(panel.list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    // There is no column 5, so the request fails.
    EXPECT_FALSE(SendMessageW(panel.list, LVM_GETCOLUMNW, 5, reinterpret_cast<LPARAM>(&column)));
}

// The tip style is the list's to keep; a mouse resting on a row makes the list ask for no tip
// (WineListViewInfoTipTest measures the same with the real cursor under Wine).
TEST_F(ListView, TheTipStyleIsKeptAndAMouseAtRestAsksForNoTip) {
    // The mask names only LVS_EX_INFOTIP, so LVS_EX_FULLROWSELECT stays set alongside it.
    SendMessageW(panel.list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_INFOTIP, LVS_EX_INFOTIP);
    EXPECT_EQ(static_cast<LRESULT>(LVS_EX_FULLROWSELECT | LVS_EX_INFOTIP),
              SendMessageW(panel.list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    RECT label{};
    label.left = LVIR_LABEL;
    ASSERT_TRUE(SendMessageW(panel.list, LVM_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&label)));
    // The centre of row 2's label, so the mouse rests on a row.
    const LPARAM onRow = MAKELPARAM((label.left + label.right) / 2, (label.top + label.bottom) / 2);
    panel.log.Take();
    SendMessageW(panel.list, WM_MOUSEMOVE, 0, onRow);
    SendMessageW(panel.list, WM_MOUSEHOVER, 0, onRow);
    // None of the lines logged after the move and the hover names an info tip request.
    for (const std::string& line : panel.log.Take())
        EXPECT_EQ(std::string::npos, line.find("LVN_GETINFOTIPW")) << line;
}
