// What the host knows of the staff set panel from outside, as a user or a script drives it:
// the order of the dialog's items and the buttons' captions, and the files the panel keeps in
// the preference folder. The simulated host states these itself, without the plug-in's
// headers, so that a run through it checks the plug-in against them. The ids of the template,
// its items and the panel's timer are the dialog's own, shared with the .rc and the plug-in;
// the message the host sends its dialogs is the host interface's (platform/HostMessages.h).
#pragma once

#include "resources/StaffSetPanelIds.h"

namespace PanelFacts {

// The panel's items in the template's order, which is the order a user tabs through.
constexpr int kItemsInTabOrder[] = {
    NK_PANEL_SET_LIST,      NK_PANEL_SWITCH_TO, NK_PANEL_CLOSE,     NK_PANEL_ADD_STAVES,
    NK_PANEL_REMOVE_STAVES, NK_PANEL_MOVE_UP,   NK_PANEL_MOVE_DOWN, NK_PANEL_DELETE_SET,
    NK_PANEL_NAME_FIELD,    NK_PANEL_RENAME,    NK_PANEL_CREATE_SET};

// In the host's preference folder: the file the panel writes (its place on the screen) and
// the one the user edits for it.
constexpr const char* kPreferencesFile = "qmpluginprefs.txt";
constexpr const char* kOptionsFile = "qmpluginoptions.txt";

// The captions of the panel's push buttons, by which a user and a scenario press them: each
// button that acts on the score in the template's order, then the one that closes the panel.
constexpr const char* kButtonCaptions[] = {"&Switch To", "&Add Staves", "R&emove Staves",
                                           "^",          "v",           "&Delete Set",
                                           "&Rename",    "&Create Set", "&Close"};

// The items of the menu a row of the list opens, by which a scenario chooses them.
constexpr const char* kRowMenuItems[] = {"&Switch To",       "&Rename",     "&Choose Staves...",
                                         "Create Set &Here", "&Add Staves", "R&emove Staves",
                                         "Move &Up",         "Move Do&wn",  "&Delete Set"};

} // namespace PanelFacts
