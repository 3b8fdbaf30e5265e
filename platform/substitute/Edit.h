// The "Edit" class: a single-line field of UTF-16 text with a selection that runs from an
// anchor to the caret, doing what Wine's single-line edit control does (measured under Wine,
// tests/unit/substitute/EditTest.cpp).
//
// Every change of the text, by WM_SETTEXT, typing (WM_CHAR), EM_REPLACESEL or a key that
// removes text, tells the parent EN_UPDATE and then EN_CHANGE through WM_COMMAND (once per
// typed character); a key that finds nothing to remove, and a caret move, tell it nothing.
//
// Typing replaces the selection; a backspace removes it or the unit before the caret; other
// control characters, Tab and DEL among them, are ignored, as by Windows' single-line field.
// The caret keys arrive as WM_KEYDOWN, with Shift read from the keyboard state: Home and End
// put the caret at either end of the text; Left and Right (and Up and Down, which do the
// same here) move it one unit from where it is, also when there is a selection. Without Shift
// the selection is dropped; with Shift it runs from the anchor, which stays, to the caret.
// Delete removes the selection or the unit after the caret; Shift+Delete removes the
// selection (on Windows cutting it to the clipboard, which is not modelled) or the unit
// before the caret. Ctrl is not looked at: no moves by word, no clipboard keys.
//
// EM_SETSEL puts the anchor at wParam and the caret at lParam (-1 or past the text: its end;
// a wParam of -1 drops the selection and leaves the caret); EM_GETSEL answers the selection's
// ends in text order. Gaining and losing the focus send EN_SETFOCUS and EN_KILLFOCUS. The
// field scrolls nothing and has no menu of its own.
#pragma once

#include "platform/win32.h"

namespace substitute {

LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace substitute
