// A list view with LVS_EX_CHECKBOXES, in a dialog the host creates from the plug-in's
// template, as a list of staves to choose from would be: the state image a row starts with,
// the notifications a toggle sends, what Space does with several rows selected, and what a
// click on a row's check box does. Under Wine it measures the real list view (printed as
// "measured:" lines), natively the substitute, and both are held to what Wine 8.0 (common
// controls 5.81) was seen to do at 96 dpi: a row starts unchecked (image 1, checked is 2); a
// change of image is told before and after (LVN_ITEMCHANGING, LVN_ITEMCHANGED); Space
// toggles the focused row alone, however many are selected, then selects it alone; the
// check box is the row's first 15 pixels, the label starts after it; a click on it toggles
// its row without selecting or focusing it, leaves the keyboard focus where it was, and is
// told as one NM_CLICK.
#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/HostDialogFixture.h"

namespace {

int CheckImage(UINT state) {
    return static_cast<int>((state & LVIS_STATEIMAGEMASK) >> 12);
}

// The dialog's side: every change of a row's check image the list reported, and the clicks.
struct CheckChanges : NotificationWatch {
    struct Change {
        int row;
        int from;
        int to;
        bool before; // LVN_ITEMCHANGING rather than LVN_ITEMCHANGED
    };
    std::vector<Change> changes;
    int clicks = 0;

    void Notified(const NMHDR& header) override {
        if (header.code == LVN_ITEMCHANGED || header.code == LVN_ITEMCHANGING) {
            const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
            if ((change.uChanged & LVIF_STATE) &&
                CheckImage(change.uNewState) != CheckImage(change.uOldState))
                changes.push_back({change.iItem, CheckImage(change.uOldState),
                                   CheckImage(change.uNewState), header.code == LVN_ITEMCHANGING});
        } else if (header.code == NM_CLICK) {
            ++clicks;
        }
    }
};

void DispatchAll() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

class ListViewCheckBoxes : public HostDialogTest {
protected:
    void SetUp() override {
        HostDialogTest::SetUp();
        ASSERT_NE(nullptr, OpenPanel(seen));
        list = GetDlgItem(seen.dialog, NK_PANEL_SET_LIST);
        SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT,
                     LVS_EX_CHECKBOXES | LVS_EX_FULLROWSELECT);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 160;
        std::u16string title = u"Staff";
        column.pszText = reinterpret_cast<LPWSTR>(&title[0]);
        SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
        std::u16string names[] = {u"Flute 1", u"Oboe 1", u"Horn in F 1", u"Violin I"};
        for (int row = 0; row < 4; ++row) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = reinterpret_cast<LPWSTR>(&names[row][0]);
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
        ShowWindow(seen.dialog, SW_SHOW);
        DispatchAll();
        seen.changes.clear();
    }

    int Image(int row) {
        return CheckImage(
            static_cast<UINT>(SendMessageW(list, LVM_GETITEMSTATE, row, LVIS_STATEIMAGEMASK)));
    }
    void SetState(int row, UINT state, UINT mask) {
        LVITEMW item{};
        item.stateMask = mask;
        item.state = state;
        SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }
    void Press(UINT key) {
        SendMessageW(list, WM_KEYDOWN, key, 0);
        if (key == VK_SPACE)
            SendMessageW(list, WM_CHAR, L' ', 0);
        SendMessageW(list, WM_KEYUP, key, 0xC0000000);
        DispatchAll();
    }
    // A point on the row's check box, found by asking the list itself.
    bool CheckBoxOf(int row, POINT& at) {
        RECT bounds{};
        bounds.left = LVIR_BOUNDS;
        SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&bounds));
        for (int x = bounds.left; x < bounds.right; ++x) {
            LVHITTESTINFO hit{};
            hit.pt = {x, (bounds.top + bounds.bottom) / 2};
            if (SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == row &&
                (hit.flags & LVHT_ONITEMSTATEICON)) {
                at = hit.pt;
                return true;
            }
        }
        return false;
    }
    std::string Changes() {
        std::string said;
        for (const CheckChanges::Change& change : seen.changes)
            said += (change.before ? " changing " : " changed ") + std::to_string(change.row) +
                    ":" + std::to_string(change.from) + "->" + std::to_string(change.to);
        return said;
    }

    CheckChanges seen;
    HWND list = nullptr;
};

} // namespace

TEST_F(ListViewCheckBoxes, ARowStartsUncheckedAndSettingItsImageIsNotifiedBeforeAndAfter) {
    EXPECT_EQ(1, Image(0)) << "image 1: unchecked";
    SetState(2, INDEXTOSTATEIMAGEMASK(2), LVIS_STATEIMAGEMASK);
    DispatchAll();
    std::printf("measured: a row starts with image %d; checking row 2:%s\n", Image(0),
                Changes().c_str());
    EXPECT_EQ(2, Image(2)) << "image 2: checked";
    ASSERT_EQ(2u, seen.changes.size());
    EXPECT_TRUE(seen.changes[0].before);
    EXPECT_FALSE(seen.changes[1].before);
    for (const CheckChanges::Change& change : seen.changes) {
        EXPECT_EQ(2, change.row);
        EXPECT_EQ(1, change.from);
        EXPECT_EQ(2, change.to);
    }
}

TEST_F(ListViewCheckBoxes, SpaceTogglesOnlyTheFocusedRowWhateverIsSelected) {
    SetState(0, LVIS_SELECTED, LVIS_SELECTED);
    SetState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    DispatchAll();
    seen.changes.clear();
    Press(VK_SPACE);
    std::printf("measured: Space with rows 0 and 1 selected, 1 focused: images %d %d %d %d;%s\n",
                Image(0), Image(1), Image(2), Image(3), Changes().c_str());
    EXPECT_EQ(0u, SendMessageW(list, LVM_GETITEMSTATE, 0, LVIS_SELECTED));
    EXPECT_EQ(static_cast<LRESULT>(LVIS_SELECTED | LVIS_FOCUSED),
              SendMessageW(list, LVM_GETITEMSTATE, 1, LVIS_SELECTED | LVIS_FOCUSED))
        << "Space selects the focused row alone, as without check boxes";
    EXPECT_EQ(1, Image(0));
    EXPECT_EQ(2, Image(1));
    Press(VK_SPACE);
    EXPECT_EQ(1, Image(1)) << "a second Space unchecks it again";
}

TEST_F(ListViewCheckBoxes, AClickOnACheckBoxTogglesItsRow) {
    POINT at{};
    ASSERT_TRUE(CheckBoxOf(3, at)) << "no point of row 3 is its check box";
    const HWND button = GetDlgItem(seen.dialog, NK_PANEL_CLOSE);
    SetFocus(button);
    PostMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
    PostMessageW(list, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
    DispatchAll();
    const UINT selected =
        static_cast<UINT>(SendMessageW(list, LVM_GETITEMSTATE, 3, LVIS_SELECTED | LVIS_FOCUSED));
    std::printf("measured: a click on row 3's check box at (%ld, %ld): images %d %d %d %d; row 3 "
                "selected %d, focused %d; %d NM_CLICK;%s\n",
                static_cast<long>(at.x), static_cast<long>(at.y), Image(0), Image(1), Image(2),
                Image(3), (selected & LVIS_SELECTED) != 0, (selected & LVIS_FOCUSED) != 0,
                seen.clicks, Changes().c_str());
    EXPECT_EQ(2, Image(3));
    EXPECT_EQ(1, Image(0));
    EXPECT_EQ(0u, selected) << "the check box toggles its row without choosing it";
    EXPECT_EQ(1, seen.clicks);
    EXPECT_EQ(button, GetFocus()) << "the keyboard stays where it was";
    RECT label{};
    label.left = LVIR_LABEL;
    SendMessageW(list, LVM_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&label));
    EXPECT_EQ(0, at.x);
    EXPECT_EQ(15, label.left) << "the label starts after the check box";
    LVHITTESTINFO onLabel{};
    onLabel.pt = {label.left, at.y};
    EXPECT_EQ(3, SendMessageW(list, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&onLabel)));
    EXPECT_EQ(static_cast<UINT>(LVHT_ONITEMLABEL), onLabel.flags);
}
