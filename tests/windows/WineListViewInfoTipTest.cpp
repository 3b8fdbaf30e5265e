// What the real list view does with LVS_EX_INFOTIP, in the panel's own dialog as the host
// creates it from the plug-in's template. The mouse is brought over a row in both ways a
// user's mouse can arrive (the real cursor, and the mouse messages themselves) and left to
// rest well past the system's hover time while every message is dispatched; last the list is
// told outright that the mouse rests there (WM_MOUSEHOVER). Measured with Wine 8.0 (common
// controls 5.81): the list reports the rest (NM_HOVER) but never asks its dialog for a tip
// (LVN_GETINFOTIPW or A), and its tooltip window stays hidden. The panel's tips are therefore
// asked for by the scenarios themselves, on every platform.
#include <cstdio>

#include <shlwapi.h>

#include "tests/support/HostDialogFixture.h"

namespace {

// The dialog's side: its handle, and what it saw of tip requests, copied while each lasted.
struct TipRequests : NotificationWatch {
    int wide = 0;
    int narrow = 0;
    int item = -2;
    int subItem = -2;
    int textMax = -2;
    int hovers = 0; // NM_HOVER: the list saw the mouse rest

    void Notified(const NMHDR& header) override {
        if (header.code == LVN_GETINFOTIPW) {
            const auto& tip = reinterpret_cast<const NMLVGETINFOTIPW&>(header);
            ++wide;
            item = tip.iItem;
            subItem = tip.iSubItem;
            textMax = tip.cchTextMax;
        } else if (header.code == LVN_GETINFOTIPA) {
            ++narrow;
        } else if (header.code == NM_HOVER) {
            ++hovers;
        }
    }
};

// Every message of the thread dispatched for that long.
void DispatchFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(10);
    }
}

// The dialog is made as the plug-in gets it: neither the host program nor the DLL carries a
// manifest, so the list is the common controls' version 5 class.
class WineListViewInfoTip : public HostDialogTest {
protected:
    void SetUp() override {
        HostDialogTest::SetUp();
        ASSERT_NE(nullptr, OpenPanel(tips));
        HMODULE served = GetModuleHandleW(L"comctl32.dll");
        auto getVersion = reinterpret_cast<DLLGETVERSIONPROC>(
            reinterpret_cast<void*>(GetProcAddress(served, "DllGetVersion")));
        if (getVersion)
            getVersion(&version);
        list = GetDlgItem(tips.dialog, NK_PANEL_SET_LIST);
        SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_INFOTIP | LVS_EX_FULLROWSELECT,
                     LVS_EX_INFOTIP | LVS_EX_FULLROWSELECT);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = 120;
        column.pszText = const_cast<LPWSTR>(L"Name");
        SendMessageW(list, LVM_INSERTCOLUMNW, 0, reinterpret_cast<LPARAM>(&column));
        for (int row = 0; row < 2; ++row) {
            LVITEMW item{};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = const_cast<LPWSTR>(L"A row");
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        }
        ShowWindow(tips.dialog, SW_SHOW);
        SetForegroundWindow(tips.dialog);
        DispatchFor(200);
    }

    // The middle of row 1's label, in the list's client coordinates.
    POINT RowOne() {
        RECT label{};
        label.left = LVIR_LABEL;
        SendMessageW(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&label));
        return {(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    }

    TipRequests tips;
    HWND list = nullptr;
    DLLVERSIONINFO version{sizeof(DLLVERSIONINFO), 0, 0, 0, 0};
};

} // namespace

TEST_F(WineListViewInfoTip, ListKeepsTheStyle) {
    EXPECT_TRUE(SendMessageW(list, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0) & LVS_EX_INFOTIP);
}

TEST_F(WineListViewInfoTip, AMouseRestingOnARowAsksNoTipAndShowsNone) {
    POINT onRow = RowOne();
    POINT onScreen = onRow;
    ClientToScreen(list, &onScreen);
    SetCursorPos(onScreen.x - 3, onScreen.y);
    DispatchFor(100);
    SetCursorPos(onScreen.x, onScreen.y);
    DispatchFor(1500);
    ASSERT_EQ(list, WindowFromPoint(onScreen)) << "the cursor rests on the list";
    const int hoversOfTheCursor = tips.hovers;
    const LPARAM at = MAKELPARAM(onRow.x, onRow.y);
    PostMessageW(list, WM_MOUSEMOVE, 0, MAKELPARAM(onRow.x - 3, onRow.y));
    PostMessageW(list, WM_MOUSEMOVE, 0, at);
    DispatchFor(1500);
    SendMessageW(list, WM_MOUSEHOVER, 0, at);
    DispatchFor(500);
    HWND tooltip = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETTOOLTIPS, 0, 0));
    std::printf("measured: comctl32 %lu.%lu; %d hovers of the cursor, %d in all; %d wide and %d "
                "narrow tip requests (item %d, subitem %d, cchTextMax %d); tooltip window %p, "
                "visible %d\n",
                version.dwMajorVersion, version.dwMinorVersion, hoversOfTheCursor, tips.hovers,
                tips.wide, tips.narrow, tips.item, tips.subItem, tips.textMax,
                static_cast<void*>(tooltip), tooltip ? IsWindowVisible(tooltip) : 0);
    EXPECT_EQ(5u, version.dwMajorVersion);
    EXPECT_GE(tips.hovers, 1) << "the list saw the mouse rest on the row";
    EXPECT_EQ(0, tips.wide);
    EXPECT_EQ(0, tips.narrow);
    EXPECT_FALSE(tooltip && IsWindowVisible(tooltip)) << "no tip shows";
}
