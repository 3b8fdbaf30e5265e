// The panel as its user sees it, read from the real dialog through Win32 alone: the list's
// rows through the list view's own display path, the selection, which buttons can be
// pressed, the name field, whether it is folded or disabled, and where it stands. The same
// code reads the real controls under Windows and the substitute ones natively.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/win32.h"

// Whether DescribePanel says where the panel stands on the screen and its size. Only a
// transcript about placement, folding or the display's scale asks for them, so that a change
// of placement changes those transcripts alone.
enum class PanelPlacement { LeftOut, Shown };

// Several lines, each starting with indent. The first names the panel, with its place and size
// when they are shown and with what else is true of the whole window (folded, disabled); with
// neither it is left out.
std::string DescribePanel(HWND panel, const std::string& indent, PanelPlacement placement);

// Rows in the list's five columns under their titles, one line each, as DescribePanel shows
// the list, so that rows from elsewhere compare with the panel's line by line.
std::string ListTable(const std::vector<std::vector<std::string>>& rows, const std::string& indent);

// The cells of every row of the panel's list, as the list view shows them.
std::vector<std::vector<std::string>> PanelRows(HWND panel);

// One line: each column of the panel's list with its title and width as the list view reports
// them, and the list's client width with the share of it the columns fill.
std::string DescribeColumns(HWND panel, const std::string& indent);
// The same line for any report-style list view.
std::string DescribeListColumns(HWND list, const std::string& indent);
// A cell of a report-style list view, as the list view shows it.
std::string ListCellText(HWND list, int item, int column);
// A list view's columns, each title with its width in pixels.
std::vector<std::pair<std::string, int>> ListColumns(HWND list);
// `columns: "A" 40, "B" 110`, and in total the sum of the widths.
std::string ColumnTitlesAndWidths(const std::vector<std::pair<std::string, int>>& columns,
                                  int& total);

// One line: the window with the keyboard focus in the user's words (a button by its caption,
// "the name field", "the list, row 3", "the panel", "the score" for the host's window or
// anything in it, "nothing"), and the panel's button that shows itself as the default one.
std::string DescribeFocus(HWND panel, HWND hostWindow, const std::string& indent);

// One line: the name field's text and what of it is selected, or where the caret stands:
// `name field: "abcd", the caret after "ab"` or `name field: "abcd", "bc" selected`.
std::string DescribeNameField(HWND panel, const std::string& indent);

// A dialog item by its caption ("&Create Set"), or null.
HWND FindButton(HWND panel, const std::string& caption);
HWND PanelList(HWND panel);
HWND PanelNameField(HWND panel);

std::u16string TextOf(HWND window);
