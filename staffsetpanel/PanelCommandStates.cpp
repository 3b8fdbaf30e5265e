/*
 * Works out once, per row, which panel controls can be used. The constructor takes its snapshot of
 * slot, stored set and score region, and IsEnabled combines those flags by control id; only the
 * move checks ask CanMoveUp or CanMoveDown on each call.
 */
#include "staffsetpanel/PanelCommandStates.h"

#include "framework/data/NKMusicRegion.h"
#include "resources/StaffSetPanelIds.h"
#include "staffsetpanel/StaffSetQueries.h"
#include "staffsetpanel/StaffSetSlots.h"

PanelCommandStates::PanelCommandStates(int32_t row)
    : row_(row), isSetRow_(IsStaffSetSlot(row)), exists_(isSetRow_ && ::SetExists(row)),
      hasRegion_(!NKMusicRegion::CurrentSelection().IsEmpty()) {}

bool PanelCommandStates::IsEnabled(int32_t controlId) const {
    switch (controlId) {
    case NK_PANEL_SWITCH_TO:
        // Row 0 can always switch. A slot row can switch only when its set is stored, and -1 never
        // can.
        return row_ == kAllStavesRow || exists_;
    case NK_PANEL_NAME_FIELD:
    case NK_PANEL_CHOOSE_STAVES:
        return isSetRow_;
    case NK_PANEL_CREATE_SET:
        return isSetRow_ && hasRegion_;
    case NK_PANEL_RENAME:
    case NK_PANEL_DELETE_SET:
        return exists_;
    case NK_PANEL_ADD_STAVES:
    case NK_PANEL_REMOVE_STAVES:
        return exists_ && hasRegion_;
    case NK_PANEL_MOVE_UP:
        return exists_ && CanMoveUp(row_);
    case NK_PANEL_MOVE_DOWN:
        return exists_ && CanMoveDown(row_);
    default:
        return false;
    }
}
