// The plug-in's one door to Win32. On Windows this is the real SDK; elsewhere it declares
// the same names, with the same values, for the substitute in platform/substitute/.
#pragma once

#ifdef _WIN32

#include <windows.h>
// commctrl.h needs the types of windows.h first.
#include <commctrl.h>

#else

#include <cstdint>

#define WINAPI
#define CALLBACK

// BOOL is an int, not bool, so a function can return values other than TRUE and FALSE through it,
// as TrackPopupMenu does with TPM_RETURNCMD.
typedef int BOOL;
typedef unsigned int UINT;
// Fixed-width types keep DWORD at 32 bits, WORD at 16 and BYTE at 8 on every host, so records and
// packed values have the sizes Win32 code expects.
typedef uint32_t DWORD;
typedef uint16_t WORD;
typedef uint8_t BYTE;
// LONG stays 32 bits even where the host's long is 64.
typedef int32_t LONG;
// The _PTR types follow pointer size, so WPARAM, LPARAM and LRESULT can carry an address, as
// SetWindowPos does when it sends a WINDOWPOS by its address in lParam.
typedef intptr_t INT_PTR;
typedef uintptr_t UINT_PTR;
typedef intptr_t LONG_PTR;
typedef UINT_PTR WPARAM;
typedef LONG_PTR LPARAM;
typedef LONG_PTR LRESULT;
typedef char CHAR;
typedef const CHAR* LPCSTR;
// WCHAR is 16 bits on Windows; the substitute keeps it so, whatever wchar_t is here.
typedef char16_t WCHAR;
// Wide text is therefore passed as u"" literals or std::u16string data, never as wchar_t strings.
typedef const WCHAR* LPCWSTR;
typedef WCHAR* LPWSTR;

struct HINSTANCE__;
// Each handle type points to its own incomplete struct that is never defined, so one kind of
// handle cannot be passed for another. The substitute turns such pointers into numbers with
// reinterpret_cast.
typedef HINSTANCE__* HINSTANCE;
typedef HINSTANCE HMODULE;
struct HWND__;
typedef HWND__* HWND;

// FARPROC takes no arguments; a caller casts it to the real signature before calling.
typedef INT_PTR(WINAPI* FARPROC)();

struct HMENU__;
typedef HMENU__* HMENU;
struct HMONITOR__;
typedef HMONITOR__* HMONITOR;
// These four are the same void pointer type, so they convert into one another without a cast.
typedef void* HICON;
typedef void* HCURSOR;
typedef void* HBRUSH;
typedef void* LPVOID;
typedef CHAR* LPSTR;
typedef UINT* PUINT;

// A dialog procedure answers through INT_PTR, a window procedure through LRESULT; both take the
// same four arguments as SendMessageW.
typedef INT_PTR(CALLBACK* DLGPROC)(HWND, UINT, WPARAM, LPARAM);
typedef LRESULT(CALLBACK* WNDPROC)(HWND, UINT, WPARAM, LPARAM);
typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

#ifndef TRUE
// Defined only when no other header has already defined them.
#define TRUE 1
#define FALSE 0
#endif

// Both macros first narrow to 32 bits, so bits above 31 of a 64-bit LPARAM are ignored. Example:
// 0x006400C8 gives LOWORD 200 and HIWORD 100.
#define LOWORD(l) ((WORD)(((DWORD)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD)(l)) >> 16) & 0xffff))
// Each half keeps only 16 bits: MAKELONG(200, 100) is 100 * 65536 + 200, and -1 becomes 0xFFFF in
// its half. The macros going through DWORD zero-extend, so MAKELPARAM(0, 0xFFFF) is positive on a
// 64-bit host.
#define MAKELONG(a, b) ((LONG)(((WORD)(a)) | ((DWORD)((WORD)(b))) << 16))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)MAKELONG(l, h))
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)MAKELONG(l, h))
// MAKEINTRESOURCEW makes a pointer value below 65536 out of a number. IS_INTRESOURCE tells such a
// value from a real string address by its bits above 15. Example: MAKEINTRESOURCEW(101) is the
// pointer value 101, which IS_INTRESOURCE accepts.
#define MAKEINTRESOURCEW(i) ((LPWSTR)((UINT_PTR)((WORD)(i))))
#define IS_INTRESOURCE(r) ((((UINT_PTR)(r)) >> 16) == 0)

// right and bottom lie just outside the rectangle, so its width is right - left, as Width in
// Placement.cpp computes it.
struct RECT {
    LONG left, top, right, bottom;
};
typedef RECT* LPRECT;
struct MONITORINFO {
    DWORD cbSize;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
};
struct POINT {
    LONG x, y;
};
struct MINMAXINFO {
    POINT ptReserved, ptMaxSize, ptMaxPosition, ptMinTrackSize, ptMaxTrackSize;
};
// time and pt record when and where the message was queued.
struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};
// cbClsExtra and cbWndExtra ask for extra bytes per class and per window; lpszClassName is the
// name CreateWindowExW looks up.
struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra, cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
};

// Messages.
#define WM_CREATE 0x0001
#define WM_DESTROY 0x0002
#define WM_SIZE 0x0005
#define WM_ACTIVATE 0x0006
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_ENABLE 0x000A
#define WM_SETTEXT 0x000C
#define WM_GETTEXT 0x000D
#define WM_GETTEXTLENGTH 0x000E
#define WM_CLOSE 0x0010
#define WM_SHOWWINDOW 0x0018
#define WM_GETMINMAXINFO 0x0024
#define WM_SETFONT 0x0030
#define WM_WINDOWPOSCHANGING 0x0046
#define WM_WINDOWPOSCHANGED 0x0047
#define WM_NOTIFY 0x004E
#define WM_NCDESTROY 0x0082
#define WM_NCACTIVATE 0x0086
// PeekMessageW filters on these numbers. The range WM_KEYDOWN to WM_SYSKEYUP that TrackPopupMenu
// drains therefore also holds WM_CHAR, but not WM_SYSCHAR.
#define WM_KEYDOWN 0x0100
#define WM_KEYUP 0x0101
#define WM_CHAR 0x0102
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_INITDIALOG 0x0110
#define WM_COMMAND 0x0111
#define WM_TIMER 0x0113
#define WM_MOUSEMOVE 0x0200
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_MOUSEHOVER 0x02A1
#define WM_USER 0x0400
// The low word of WM_ACTIVATE's wParam holds one of these.
#define WA_INACTIVE 0
#define WA_ACTIVE 1
#define WA_CLICKACTIVE 2
#define SIZE_RESTORED 0
// wParam flags of mouse messages that say which buttons are down.
#define MK_LBUTTON 0x0001

// The keyboard, and how a dialog takes its keys.
#define WM_NEXTDLGCTL 0x0028
#define WM_GETDLGCODE 0x0087
#define DM_GETDEFID (WM_USER + 0)
#define DM_SETDEFID (WM_USER + 1)
// DM_GETDEFID answers with this value in its high word when a default button exists, and the
// button's id in its low word.
#define DC_HASDEFID 0x534B
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
// DLGC_WANTALLKEYS and DLGC_WANTMESSAGE share the value 4, so they are the same answer to
// WM_GETDLGCODE.
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTMESSAGE 0x0004
#define DLGC_HASSETSEL 0x0008
#define DLGC_DEFPUSHBUTTON 0x0010
#define DLGC_UNDEFPUSHBUTTON 0x0020
#define DLGC_RADIOBUTTON 0x0040
#define DLGC_WANTCHARS 0x0080
#define DLGC_STATIC 0x0100
#define DLGC_BUTTON 0x2000
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_DELETE 0x2E
#define VK_LSHIFT 0xA0
#define VK_LMENU 0xA4
// Bits of the high word of a key message's lParam: KF_UP marks a release, KF_REPEAT a key that was
// already down, KF_ALTDOWN Alt held, and KF_EXTENDED an extended key.
#define KF_EXTENDED 0x0100
#define KF_ALTDOWN 0x2000
#define KF_REPEAT 0x4000
#define KF_UP 0x8000

// Buttons and edit fields.
#define BM_GETCHECK 0x00F0
#define BM_SETCHECK 0x00F1
#define BM_SETSTYLE 0x00F4
#define BM_CLICK 0x00F5
// A button's notification code, carried in the high word of WM_COMMAND's wParam.
#define BN_CLICKED 0
#define BST_UNCHECKED 0
#define BST_CHECKED 1
#define EN_CHANGE 0x0300
#define EM_GETSEL 0x00B0
#define EM_SETSEL 0x00B1
#define EM_REPLACESEL 0x00C2

// Window styles and placement.
#define WS_POPUP 0x80000000u
// Styles are unsigned, so OR-ing them into a DWORD never sign-extends.
#define WS_CHILD 0x40000000u
#define WS_VISIBLE 0x10000000u
#define WS_DISABLED 0x08000000u
#define WS_CAPTION 0x00C00000u
#define WS_BORDER 0x00800000u
#define WS_DLGFRAME 0x00400000u
#define WS_SYSMENU 0x00080000u
#define WS_THICKFRAME 0x00040000u
#define WS_TABSTOP 0x00010000u
// 0x00CF0000 is WS_CAPTION | WS_SYSMENU | WS_THICKFRAME plus 0x00030000. The low bit of that
// addition has the same value as WS_TABSTOP.
#define WS_OVERLAPPEDWINDOW 0x00CF0000u
#define WS_EX_DLGMODALFRAME 0x00000001u
#define WS_EX_WINDOWEDGE 0x00000100u
#define WS_EX_CLIENTEDGE 0x00000200u
#define DS_FIXEDSYS 0x0008u
#define DS_SETFONT 0x0040u
#define DS_MODALFRAME 0x0080u
// The most negative int, a value no real coordinate takes.
#define CW_USEDEFAULT ((int)0x80000000)
// Window-data indices are negative, so they never clash with byte offsets into a window's extra
// data.
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWLP_USERDATA (-21)
#define GW_OWNER 4
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
// Flags combine; SWP_NOSIZE and SWP_NOMOVE make SetWindowPos ignore cx, cy and x, y.
#define SWP_NOSIZE 0x0001u
#define SWP_NOMOVE 0x0002u
#define SWP_NOZORDER 0x0004u
#define SWP_NOACTIVATE 0x0010u
#define SWP_SHOWWINDOW 0x0040u
#define SWP_HIDEWINDOW 0x0080u
#define SWP_NOOWNERZORDER 0x0200u
// Indices for GetSystemMetrics.
#define SM_CXSCREEN 0
#define SM_CYSCREEN 1
#define SM_CYCAPTION 4
#define SM_CXBORDER 5
#define SM_CYBORDER 6
#define SM_CXDLGFRAME 7
#define SM_CYDLGFRAME 8
#define SM_CXEDGE 45
#define SM_CYEDGE 46
// Tells MonitorFromRect what to return for a rectangle outside every monitor: null, or the nearest
// monitor.
#define MONITOR_DEFAULTTONULL 0x00000000u
#define MONITOR_DEFAULTTONEAREST 0x00000002u
// PM_NOREMOVE leaves the message queued; PM_REMOVE takes it out.
#define PM_NOREMOVE 0x0000u
#define PM_REMOVE 0x0001u

// Message boxes and beeps.
#define MB_OK 0x00000000u
#define MB_YESNO 0x00000004u
#define MB_ICONEXCLAMATION 0x00000030u
#define MB_ICONINFORMATION 0x00000040u
// Answers a message box returns for the button pressed.
#define IDOK 1
#define IDCANCEL 2
#define IDYES 6
#define IDNO 7

// Notifications and the list view (report style).
struct NMHDR {
    // Every WM_NOTIFY record starts with NMHDR, so a handler reads code first and then casts
    // lParam to the larger record that code implies.
    HWND hwndFrom;
    UINT_PTR idFrom;
    UINT code;
};
// mask says which fields count; for example LVIF_TEXT | LVIF_PARAM covers pszText, cchTextMax and
// lParam.
struct LVITEMW {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    // May hold LPSTR_TEXTCALLBACKW instead of an address; cchTextMax is the buffer's size in
    // characters.
    LPWSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
    int iGroupId;
    UINT cColumns;
    PUINT puColumns;
};
// The same layout with narrow text, read through LVM_GETITEMA.
struct LVITEMA {
    UINT mask;
    int iItem;
    int iSubItem;
    UINT state;
    UINT stateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
    int iIndent;
    int iGroupId;
    UINT cColumns;
    PUINT puColumns;
};
// iSubItem links the column to the subitem whose text it shows; cx is its width in pixels.
struct LVCOLUMNW {
    UINT mask;
    int fmt;
    int cx;
    LPWSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
};
struct LVCOLUMNA {
    UINT mask;
    int fmt;
    int cx;
    LPSTR pszText;
    int cchTextMax;
    int iSubItem;
    int iImage;
    int iOrder;
};
// uChanged names the fields that changed; ptAction is where the mouse was, for notifications
// caused by a click.
struct NMLISTVIEW {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
};
// Starts with NMLISTVIEW's fields in the same order, so it can be read as one; uKeyFlags is added
// at the end.
struct NMITEMACTIVATE {
    NMHDR hdr;
    int iItem;
    int iSubItem;
    UINT uNewState;
    UINT uOldState;
    UINT uChanged;
    POINT ptAction;
    LPARAM lParam;
    UINT uKeyFlags;
};
// The parent fills item.pszText, either in the buffer given or by pointing it at its own text.
struct NMLVDISPINFOW {
    NMHDR hdr;
    LVITEMW item;
};
struct NMLVDISPINFOA {
    NMHDR hdr;
    LVITEMA item;
};
// pszText and cchTextMax name the buffer the parent writes the tip into.
struct NMLVGETINFOTIPW {
    NMHDR hdr;
    DWORD dwFlags;
    LPWSTR pszText;
    int cchTextMax;
    int iItem;
    int iSubItem;
    LPARAM lParam;
};
// iDelta is the change the up-down control proposes.
struct NMUPDOWN {
    NMHDR hdr;
    int iPos;
    int iDelta;
};

// NM_FIRST is 0, so NM_CLICK is 0U - 2, the largest UINT minus 1: notification codes are negative
// numbers held as unsigned values, and they match NMHDR's UINT code exactly.
#define NM_FIRST (0U - 0U)
#define NM_CLICK (NM_FIRST - 2)
#define NM_DBLCLK (NM_FIRST - 3)
// LVN_FIRST is the largest UINT minus 99, so LVN_ITEMCHANGED, one below it, is the largest UINT
// minus 100.
#define LVN_FIRST (0U - 100U)
#define LVN_ITEMCHANGING (LVN_FIRST - 0)
#define LVN_ITEMCHANGED (LVN_FIRST - 1)
#define LVN_INSERTITEM (LVN_FIRST - 2)
#define LVN_DELETEITEM (LVN_FIRST - 3)
#define LVN_GETDISPINFOA (LVN_FIRST - 50)
#define LVN_GETDISPINFOW (LVN_FIRST - 77)
#define LVN_GETINFOTIPW (LVN_FIRST - 58)
#define TVN_FIRST (0U - 400U)
#define TVN_SELCHANGEDA (TVN_FIRST - 2)
#define TVN_SELCHANGEDW (TVN_FIRST - 51)
#define TCN_FIRST (0U - 550U)
#define TCN_SELCHANGE (TCN_FIRST - 1)
// 721 becomes unsigned before the subtraction, so UDN_FIRST wraps as the others do.
#define UDN_FIRST (0U - 721)
#define UDN_DELTAPOS (UDN_FIRST - 1)
#define UDS_SETBUDDYINT 0x0002

// LVM_GETITEMW, for example, is 0x1000 + 75 = 0x104B.
#define LVM_FIRST 0x1000
#define LVM_GETITEMCOUNT (LVM_FIRST + 4)
#define LVM_GETITEMA (LVM_FIRST + 5)
#define LVM_DELETEITEM (LVM_FIRST + 8)
#define LVM_DELETEALLITEMS (LVM_FIRST + 9)
#define LVM_GETNEXTITEM (LVM_FIRST + 12)
#define LVM_GETITEMRECT (LVM_FIRST + 14)
#define LVM_ENSUREVISIBLE (LVM_FIRST + 19)
#define LVM_REDRAWITEMS (LVM_FIRST + 21)
#define LVM_INSERTCOLUMNA (LVM_FIRST + 27)
#define LVM_GETCOLUMNWIDTH (LVM_FIRST + 29)
#define LVM_SETITEMSTATE (LVM_FIRST + 43)
#define LVM_GETITEMSTATE (LVM_FIRST + 44)
#define LVM_SETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 54)
#define LVM_GETEXTENDEDLISTVIEWSTYLE (LVM_FIRST + 55)
#define LVM_GETSELECTIONMARK (LVM_FIRST + 66)
#define LVM_SETSELECTIONMARK (LVM_FIRST + 67)
#define LVM_GETITEMW (LVM_FIRST + 75)
#define LVM_INSERTITEMW (LVM_FIRST + 77)
#define LVM_GETCOLUMNW (LVM_FIRST + 95)
#define LVM_INSERTCOLUMNW (LVM_FIRST + 97)
#define LVM_GETITEMTEXTW (LVM_FIRST + 115)
// List view styles go in the low word of the window style.
#define LVS_REPORT 0x0001
#define LVS_SINGLESEL 0x0004
#define LVS_SHOWSELALWAYS 0x0008
// Extended list view styles are set with LVM_SETEXTENDEDLISTVIEWSTYLE; they are a separate set
// from the WS_EX_ bits.
#define LVS_EX_FULLROWSELECT 0x00000020
#define LVS_EX_INFOTIP 0x00000400
#define LVCF_FMT 0x0001
#define LVCF_WIDTH 0x0002
#define LVCF_TEXT 0x0004
#define LVCF_SUBITEM 0x0008
#define LVCFMT_LEFT 0x0000
// Bits of LVITEMW's mask.
#define LVIF_TEXT 0x0001
#define LVIF_IMAGE 0x0002
#define LVIF_PARAM 0x0004
#define LVIF_STATE 0x0008
#define LVIF_DI_SETITEM 0x1000
// State bits of a row. LVIS_STATEIMAGEMASK holds the state image index in bits 12 to 15.
#define LVIS_FOCUSED 0x0001
#define LVIS_SELECTED 0x0002
#define LVIS_STATEIMAGEMASK 0xF000
// Flags for LVM_GETNEXTITEM that say which following row to find.
#define LVNI_ALL 0x0000
#define LVNI_FOCUSED 0x0001
#define LVNI_SELECTED 0x0002
// The pointer value -1, never a real address: it is compared against, never read through.
#define LPSTR_TEXTCALLBACKW ((LPWSTR)(INT_PTR)-1)
#define LPSTR_TEXTCALLBACKA ((LPSTR)(INT_PTR)-1)

// Window creation and placement records, and the rest of the window system's vocabulary.
struct WINDOWPOS {
    // WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED carry this record; flags uses the SWP_ bits.
    HWND hwnd;
    HWND hwndInsertAfter;
    int x, y, cx, cy;
    UINT flags;
};
struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    // The order cy, cx, y, x is the reverse of CreateWindowExW's x, y, width, height.
    int cy, cx, y, x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};
struct INITCOMMONCONTROLSEX {
    // dwSize is the record's size, and dwICC the ICC_ classes asked for.
    DWORD dwSize;
    DWORD dwICC;
};
#define WM_MOVE 0x0003
#define WM_NCCREATE 0x0081
#define WM_SYSCOMMAND 0x0112
#define SC_CLOSE 0xF060
#define WS_CLIPSIBLINGS 0x04000000u
#define WS_EX_NOPARENTNOTIFY 0x00000004u
#define WS_EX_CONTROLPARENT 0x00010000u
#define DS_3DLOOK 0x0004u
#define BS_PUSHBUTTON 0x0000
#define BS_DEFPUSHBUTTON 0x0001
#define BS_CHECKBOX 0x0002
#define BS_AUTOCHECKBOX 0x0003
#define BS_TYPEMASK 0x000F
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_UPDATE 0x0400
#define SM_CXFRAME 32
#define SM_CYFRAME 33
#define SM_CXMINTRACK 34
#define SM_CYMINTRACK 35
#define SM_CXMAXTRACK 59
#define SM_CYMAXTRACK 60
#define NM_SETFOCUS (NM_FIRST - 7)
#define NM_KILLFOCUS (NM_FIRST - 8)
#define NM_RELEASEDCAPTURE (NM_FIRST - 16)
// A parent that answers this with TRUE gets no LVN_DELETEITEM for each row.
#define LVN_DELETEALLITEMS (LVN_FIRST - 4)
#define LVN_ITEMACTIVATE (LVN_FIRST - 14)
#define LVIS_ACTIVATING 0x0020
// Which part of a row LVM_GETITEMRECT measures: all of it, or its label.
#define LVIR_BOUNDS 0
#define LVIR_LABEL 2

// Check boxes in a list view: the state image of each row, and where a point falls.
#define LVS_EX_CHECKBOXES 0x00000004
// Shifts an index into LVIS_STATEIMAGEMASK: INDEXTOSTATEIMAGEMASK(2) is 2 << 12 = 0x2000.
#define INDEXTOSTATEIMAGEMASK(i) ((i) << 12)
#define LVM_HITTEST (LVM_FIRST + 18)
#define LVHT_NOWHERE 0x1
#define LVHT_ONITEMLABEL 0x4
#define LVHT_ONITEMSTATEICON 0x8
// pt is the point asked about; flags, iItem and iSubItem are filled in with where it falls.
struct LVHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
    int iSubItem;
};
// Asks InitCommonControlsEx for the list view class.
#define ICC_LISTVIEW_CLASSES 0x00000001

// Context menus: the request, the popup menu and the right button that opens it.
#define WM_CONTEXTMENU 0x007B
// wParam carries the menu handle, as TrackPopupMenu sends it.
#define WM_INITMENUPOPUP 0x0117
#define WM_ENTERMENULOOP 0x0211
#define WM_EXITMENULOOP 0x0212
// The WM_SYSCOMMAND request to enter a window's menus from the keyboard.
#define SC_KEYMENU 0xF100
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define MK_RBUTTON 0x0002
#define NM_RCLICK (NM_FIRST - 5)
#define LVN_KEYDOWN (LVN_FIRST - 55)
#pragma pack(push, 1)
// With packing 1, flags follows wVKey with no padding, so the layout does not depend on the host's
// alignment rules.
struct NMLVKEYDOWN {
    NMHDR hdr;
    WORD wVKey;
    UINT flags;
};
#pragma pack(pop)
#define VK_APPS 0x5D
#define VK_F4 0x73
#define VK_F10 0x79
// MF_ENABLED, MF_STRING and MF_BYCOMMAND are 0: they only name the absence of a flag, and by
// command id is what a lookup does without MF_BYPOSITION.
#define MF_ENABLED 0x0000
#define MF_GRAYED 0x0001
#define MF_DISABLED 0x0002
#define MF_STRING 0x0000
#define MF_SEPARATOR 0x0800
#define MF_BYCOMMAND 0x0000
#define MF_BYPOSITION 0x0400
// The alignment flags are 0 as well; only TPM_RIGHTBUTTON and TPM_RETURNCMD set bits.
#define TPM_LEFTALIGN 0x0000
#define TPM_TOPALIGN 0x0000
#define TPM_RIGHTBUTTON 0x0002
#define TPM_RETURNCMD 0x0100

extern "C" {
// Loader.
HMODULE WINAPI GetModuleHandleA(LPCSTR moduleName);
// extern "C" links these by their unmangled names, the same names the substitute defines in its
// own extern "C" blocks.
FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR procName);
HMODULE WINAPI LoadLibraryA(LPCSTR fileName);
BOOL WINAPI FreeLibrary(HMODULE module);

// Time (Clock.h).
DWORD WINAPI GetTickCount();
void WINAPI Sleep(DWORD milliseconds);

// Message boxes and beeps.
int WINAPI MessageBoxW(HWND owner, LPCWSTR text, LPCWSTR caption, UINT style);
BOOL WINAPI MessageBeep(UINT type);

// Windows, dialogs and their items.
WORD WINAPI RegisterClassW(const WNDCLASSW* windowClass);
HWND WINAPI CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style,
                            int x, int y, int width, int height, HWND parent, HMENU menu,
                            HINSTANCE instance, LPVOID param);
HWND WINAPI CreateDialogParamW(HINSTANCE instance, LPCWSTR templateName, HWND parent,
                               DLGPROC dialogProc, LPARAM initParam);
BOOL WINAPI DestroyWindow(HWND window);
LRESULT WINAPI DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI IsWindow(HWND window);
HWND WINAPI GetDlgItem(HWND dialog, int id);
int WINAPI GetDlgCtrlID(HWND window);
HWND WINAPI GetParent(HWND window);
HWND WINAPI GetWindow(HWND window, UINT relation);
LONG WINAPI GetWindowLongW(HWND window, int index);
LONG WINAPI SetWindowLongW(HWND window, int index, LONG value);
BOOL WINAPI ShowWindow(HWND window, int command);
BOOL WINAPI IsWindowVisible(HWND window);
BOOL WINAPI EnableWindow(HWND window, BOOL enable);
BOOL WINAPI IsWindowEnabled(HWND window);
HWND WINAPI SetActiveWindow(HWND window);
HWND WINAPI GetActiveWindow();
HWND WINAPI SetFocus(HWND window);
HWND WINAPI GetFocus();
BOOL WINAPI SetWindowTextW(HWND window, LPCWSTR text);
int WINAPI GetWindowTextW(HWND window, LPWSTR text, int capacity);
int WINAPI GetWindowTextLengthW(HWND window);
BOOL WINAPI CheckDlgButton(HWND dialog, int id, UINT check);
UINT WINAPI IsDlgButtonChecked(HWND dialog, int id);
BOOL WINAPI InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL WINAPI GetWindowRect(HWND window, RECT* rect);
BOOL WINAPI GetClientRect(HWND window, RECT* rect);
BOOL WINAPI SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height,
                         UINT flags);
int WINAPI GetSystemMetrics(int index);
HMONITOR WINAPI MonitorFromRect(const RECT* rect, DWORD flags);
BOOL WINAPI GetMonitorInfoW(HMONITOR monitor, MONITORINFO* info);
BOOL WINAPI MapDialogRect(HWND dialog, RECT* rect);
int WINAPI MulDiv(int number, int numerator, int denominator);

// Messages and timers.
LRESULT WINAPI SendMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL WINAPI PostMessageW(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// first and last bound the message numbers taken; 0 and 0 take any.
BOOL WINAPI PeekMessageW(MSG* message, HWND window, UINT first, UINT last, UINT remove);
BOOL WINAPI TranslateMessage(const MSG* message);
LRESULT WINAPI DispatchMessageW(const MSG* message);
BOOL WINAPI IsDialogMessageW(HWND dialog, MSG* message);
short WINAPI GetKeyState(int virtualKey);
BOOL WINAPI GetKeyboardState(BYTE* state);
BOOL WINAPI SetKeyboardState(BYTE* state);
HWND WINAPI GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// A zero period or a null procedure follows the Win32 rules: with no procedure, WM_TIMER goes to
// the window.
UINT_PTR WINAPI SetTimer(HWND window, UINT_PTR id, UINT period, TIMERPROC procedure);
BOOL WINAPI KillTimer(HWND window, UINT_PTR id);

// Popup menus (PopupMenus.h).
HMENU WINAPI CreatePopupMenu();
BOOL WINAPI AppendMenuW(HMENU menu, UINT flags, UINT_PTR id, LPCWSTR text);
BOOL WINAPI DestroyMenu(HMENU menu);
BOOL WINAPI TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                           const RECT* reserved2);
int WINAPI GetMenuItemCount(HMENU menu);
UINT WINAPI GetMenuItemID(HMENU menu, int position);
UINT WINAPI GetMenuState(HMENU menu, UINT item, UINT flags);
int WINAPI GetMenuStringW(HMENU menu, UINT item, LPWSTR text, int capacity, UINT flags);
BOOL WINAPI ClientToScreen(HWND window, POINT* point);
BOOL WINAPI SetCursorPos(int x, int y);
BOOL WINAPI GetCursorPos(POINT* point);

// Window data of pointer size, and the common controls.
LONG_PTR WINAPI GetWindowLongPtrW(HWND window, int index);
// Pointer-sized window data, such as GWLP_USERDATA.
LONG_PTR WINAPI SetWindowLongPtrW(HWND window, int index, LONG_PTR value);
BOOL WINAPI InitCommonControlsEx(const INITCOMMONCONTROLSEX* classes);
}

#endif
