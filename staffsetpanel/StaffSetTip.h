// The tip the panel's list shows while the mouse rests on a row: what the row's cells are too
// narrow to hold. For a set, its whole name and its staves from the top down; for an empty
// slot, how to make a set there; for all staves, their number and the staves in no set. The
// tip is read when the list asks for it, never on the panel's timer.
#pragma once

#include <cstdint>

class NKString;

// The staves a tip names before it says how many more there are: a set of a section (the
// strings, a choir, the woodwinds of a large orchestra) is named whole, and a tip of this many
// lines plus its head still fits beside the panel on a small screen.
constexpr int32_t kTipStaffNames = 12;

// The tip of list row 0 (all staves) or 1 to 8 (that slot), lines parted by CR LF. The lists
// are read with the score current, the names with the part the user is looking at. A list that
// cannot be read whole gives a tip that says so, never a list of fewer staves. False, with tip
// untouched, for a row the list does not have.
bool StaffSetRowTip(NKString* tip, int32_t row);
