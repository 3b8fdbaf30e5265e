// The panel's staves chooser as its user sees it, read from the real dialog through Win32
// alone, as PanelView reads the panel: its caption, each staff's row with its check box and
// the sets the row names, which row has the focus, and its buttons.
#pragma once

#include <string>

#include "platform/win32.h"

// Whether the plug-in dialog is the staves chooser.
bool IsChooser(HWND dialog);
// Among the plug-in dialogs the host has open, the chooser, and the newest other one (the
// panel); null when there is none.
HWND OpenChooser();
HWND OpenPanel();
HWND ChooserList(HWND chooser);

// Several lines, each starting with indent: the caption (and "disabled" when it is), a line
// for each staff, "[x]" for a checked box, and the focused row.
std::string DescribeChooser(HWND chooser, const std::string& indent);

// Where the chooser stands and how it reads at the display's scale, a line each: its place and
// size and whether it lies whole on the screen, its list's columns, and how many rows show at
// once.
std::string DescribeChooserLayout(HWND chooser, const std::string& indent);

// The row of the staff a scenario names: a score position counted from 1 ("3"), or the
// staff's name as the row shows it ("Horn in F 2"). -1 when the list has no such row.
int ChooserRowOf(HWND chooser, const std::string& staff);

// Whether the row's box is checked.
bool IsRowChecked(HWND list, int row);

// The chooser's button with that caption ("OK"), or null.
HWND ChooserButton(HWND chooser, const std::string& caption);
