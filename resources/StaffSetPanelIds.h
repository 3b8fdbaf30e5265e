/* The staff set panel's dialog as both sides address it: the template's resource id, the id
   of each of its items and the id of the panel's timer. The .rc builds the template from
   these, the plug-in wraps the items by them, and the simulated host finds and drives the
   items by them, so that a number changed here changes everywhere at once.

   Plain #defines in C comments: the resource compiler reads this file through the C
   preprocessor and understands nothing else. */
#ifndef NK_STAFF_SET_PANEL_IDS_H
#define NK_STAFF_SET_PANEL_IDS_H

/* The panel's dialog template. */
#define NK_PANEL_TEMPLATE 20128

/* Its items. The two buttons carry the ids a dialog gives Enter and Escape (IDOK and
   IDCANCEL): the default button "&Switch To" and "&Close". */
#define NK_PANEL_SWITCH_TO 1
#define NK_PANEL_CLOSE 2
#define NK_PANEL_SET_LIST 101
#define NK_PANEL_NAME_FIELD 102
#define NK_PANEL_RENAME 103
#define NK_PANEL_CREATE_SET 104
#define NK_PANEL_ADD_STAVES 105
#define NK_PANEL_REMOVE_STAVES 106
#define NK_PANEL_MOVE_UP 107
#define NK_PANEL_MOVE_DOWN 108
#define NK_PANEL_DELETE_SET 109
/* A command of the row menu without a button of its own: it opens the staves chooser. */
#define NK_PANEL_CHOOSE_STAVES 110

/* The staves chooser: the modal dialog that checks a set's staves by name. Its OK and Cancel
   carry the ids of Enter and Escape as the panel's two first buttons do. */
#define NK_CHOOSER_TEMPLATE 20129
#define NK_CHOOSER_OK 1
#define NK_CHOOSER_CANCEL 2
#define NK_CHOOSER_STAFF_LIST 201

/* The panel's timer: each WM_TIMER with this id is one tick. */
#define NK_PANEL_TIMER 2

#endif
