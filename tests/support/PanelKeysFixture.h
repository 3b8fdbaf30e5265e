// The panel's template with its list filled and focused, for tests that press keys in it as a
// user does (UserInput::PressKey) through a host's message loop that hands every message to
// IsDialogMessageW. The record starts empty.
#pragma once

#include <gtest/gtest.h>

#include "simhost/desktop/UserInput.h"
#include "tests/support/DialogProbe.h"

class PanelKeysFixture : public ::testing::Test {
protected:
    PanelKeysFixture() {
        panel.FillList();
        SetFocus(panel.list);
        panel.Pump();
        panel.log.Take();
    }

    // A key by its scenario name ("Tab", "Shift+Tab", "7"), pressed and released.
    void Press(const char* name) {
        UserInput::KeyStroke key;
        ASSERT_TRUE(UserInput::ReadKey(name, key)) << name;
        UserInput::PressKey(key, [this] { panel.Pump(); });
    }

    probe::DialogProbe panel;
};
