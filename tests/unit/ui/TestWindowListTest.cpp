// The list control of the test window on a real list view: which row operations the user's
// clicks and the list's state changes reach, in which order, and what the list view shows
// when it asks the rows for their texts.
#include "simhost/desktop/UserInput.h"
#include "tests/support/TestWindowFixture.h"

namespace {

// Every test starts with the dialog open, so the list view already holds the test window's three
// rows.
class TestWindowList : public TestWindowTest {
protected:
    void SetUp() override {
        TestWindowTest::SetUp();
        ASSERT_TRUE(Open());
    }
};

} // namespace

// Clicking row 1 selects it; clicking row 2 deselects row 1 before selecting row 2. Clicking the
// already selected row again reports nothing.
TEST_F(TestWindowList, ClickingARowSelectsItAndClickingAnotherDeselectsTheFirst) {
    EXPECT_TRUE(UserInput::ClickRow(List(), 1));
    EXPECT_EQ((Calls{"RowSelected 1"}), window.Take());
    EXPECT_TRUE(UserInput::ClickRow(List(), 2));
    EXPECT_EQ((Calls{"RowDeselected 1", "RowSelected 2"}), window.Take());
    EXPECT_TRUE(UserInput::ClickRow(List(), 2));
    EXPECT_TRUE(window.calls.empty()) << "the selected row again";
}

// SetState with index -1 clears the selection on every row, but only row 0 was selected, so
// exactly one deselection is reported.
TEST_F(TestWindowList, DeselectingEveryRowReportsOnlyTheSelectedOne) {
    UserInput::ClickRow(List(), 0);
    window.Take();
    SetState(-1, 0, LVIS_SELECTED);
    EXPECT_EQ((Calls{"RowDeselected 0"}), window.Take());
}

TEST_F(TestWindowList, DoubleClickingARowSelectsItThenReportsTheDoubleClick) {
    EXPECT_TRUE(UserInput::DoubleClickRow(List(), 2));
    EXPECT_EQ((Calls{"RowSelected 2", "RowDoubleClicked"}), window.Take());
}

// SelectRow sets both the selected and the focused state on row 2 and moves the selection mark
// there, besides reporting the selection.
TEST_F(TestWindowList, SelectRowSelectsFocusesAndMarksTheRow) {
    window.list->SelectRow(2);
    EXPECT_EQ((Calls{"RowSelected 2"}), window.Take());
    EXPECT_EQ(UINT{LVIS_SELECTED | LVIS_FOCUSED}, StateOf(2) & (LVIS_SELECTED | LVIS_FOCUSED));
    EXPECT_EQ(2, SendMessageW(List(), LVM_GETSELECTIONMARK, 0, 0));
}

TEST_F(TestWindowList, TheListShowsEachRowsCellsAndQuestionMarksBeyondThem) {
    ASSERT_EQ(3, SendMessageW(List(), LVM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ(u"0", CellShown(0, 0));
    EXPECT_EQ(u"Flute", CellShown(0, 1));
    EXPECT_EQ(u"Clarinet in B\u266D", CellShown(2, 1));
    EXPECT_EQ(u"3", CellShown(2, 2));
    EXPECT_EQ(u"", CellShown(1, 4));
    EXPECT_EQ(u"???", CellShown(1, 5)) << "the sixth column, for rows of five cells";
}

// A 600-character cell comes back as its first 511 characters.
TEST_F(TestWindowList, ACellLongerThanTheDisplayBufferIsShownCut) {
    std::u16string longText(600, u'x');
    const int32_t index = window.list->AddRow(MakeRow({u"3", longText}));
    ASSERT_EQ(3, index);
    const std::u16string shown = CellShown(index, 1);
    EXPECT_EQ(511u, shown.size());
    EXPECT_EQ(longText.substr(0, 511), shown);
}

// The new row is appended at index 3 and linked both ways, through itemIndex and list; index 4 has
// no row, and the count rises to 4.
TEST_F(TestWindowList, RowsAreAddedAfterTheOthersWithTheirItemData) {
    NKDataListRow* row = MakeRow({u"3", u"Horn in F"});
    EXPECT_EQ(3, window.list->AddRow(row));
    EXPECT_EQ(3, row->itemIndex);
    EXPECT_EQ(window.list, row->list);
    EXPECT_EQ(row, window.list->RowOfItem(3));
    EXPECT_EQ(nullptr, window.list->RowOfItem(4));
    EXPECT_EQ(4, window.list->rows.Count());
}

// Removing the first row shifts the rest down, so the former row 1, "Oboe", becomes item 0 in both
// the list view and rows.
TEST_F(TestWindowList, RemovingTheFirstRowDeletesItsItemAndItsRow) {
    NKDataListRow* second = window.list->RowOfItem(1);
    EXPECT_TRUE(window.list->RemoveFirstRow());
    EXPECT_EQ(2, SendMessageW(List(), LVM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ(2, window.list->rows.Count());
    EXPECT_EQ(second, window.list->RowOfItem(0));
    EXPECT_EQ(u"Oboe", CellShown(0, 1));
}

// After Cancel the three rows remain until the next Open, which replaces them instead of adding to
// them; three cycles confirm the count stays at 3 rather than growing.
TEST_F(TestWindowList, ReopeningTheDialogLeavesOnlyTheNewRows) {
    for (int cycle = 0; cycle < 3; ++cycle) {
        window.Cancel();
        ASSERT_EQ(nullptr, window.dialogHandle);
        EXPECT_EQ(3, window.list->rows.Count()) << "rows outlive their list view until reopening";
        ASSERT_TRUE(Open());
        EXPECT_EQ(3, window.list->rows.Count()) << "cycle " << cycle;
        EXPECT_EQ(3, SendMessageW(List(), LVM_GETITEMCOUNT, 0, 0));
        EXPECT_EQ(u"Oboe", CellShown(1, 1));
    }
}

// With no dialog, lookups return null and RemoveFirstRow fails, but RemoveAllRows still empties
// rows.
TEST_F(TestWindowList, WithoutADialogTheListHasNoRowsToReport) {
    window.Cancel();
    EXPECT_EQ(nullptr, window.list->RowOfItem(0));
    EXPECT_FALSE(window.list->RemoveFirstRow());
    window.list->RemoveAllRows();
    EXPECT_EQ(0, window.list->rows.Count()) << "rows of a closed dialog's list are dropped";
}
