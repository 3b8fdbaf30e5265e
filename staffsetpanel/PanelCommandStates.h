// Which of the panel's commands can act on a row, as the score stands: the one rule that
// enables the buttons and the row's menu alike. The row is a selection value (-1 none, 0 all
// staves, 1 to 8 a set); the controls are named by their dialog item ids.
#pragma once

#include <cstdint>

class PanelCommandStates {
public:
    // Reads whether the set exists and whether the score has a region selected, once.
    explicit PanelCommandStates(int32_t row);

    // Whether the control with this item id may be used: a command's button, the name field,
    // or the row menu's command of its own. False for any other id.
    bool IsEnabled(int32_t controlId) const;

    // A slot's row (1 to 8), whether or not a set is stored there.
    bool IsSetRow() const { return isSetRow_; }
    bool SetExists() const { return exists_; }

private:
    int32_t row_;
    bool isSetRow_;
    bool exists_;
    bool hasRegion_;
};
