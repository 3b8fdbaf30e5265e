#include "staffsetpanel/PanelCommandStates.h"

#include "framework/data/NKMusicRegion.h"
#include "resources/StaffSetPanelIds.h"
#include "staffsetpanel/StaffSetQueries.h"
#include "staffsetpanel/StaffSetSlots.h"

PanelCommandStates::PanelCommandStates(int32_t s)
    : s_(s), setRow_(IsStaffSetSlot(s)), exists_(setRow_ && ::SetExists(s)),
      hasRegion_(!NKMusicRegion::CurrentSelection().IsEmpty()) {}

bool PanelCommandStates::Enabled(int32_t controlId) const {
    switch (controlId) {
    case NK_PANEL_SWITCH_TO:
        return s_ == kAllStavesRow || exists_;
    case NK_PANEL_NAME_FIELD:
        return setRow_;
    case NK_PANEL_CREATE_SET:
        return setRow_ && hasRegion_;
    case NK_PANEL_RENAME:
    case NK_PANEL_DELETE_SET:
        return exists_;
    case NK_PANEL_ADD_STAVES:
    case NK_PANEL_REMOVE_STAVES:
        return exists_ && hasRegion_;
    case NK_PANEL_MOVE_UP:
        return exists_ && CanMoveUp(s_);
    case NK_PANEL_MOVE_DOWN:
        return exists_ && CanMoveDown(s_);
    default:
        return false;
    }
}
