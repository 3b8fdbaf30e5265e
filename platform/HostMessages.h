// The message the host sends its plug-in dialogs beyond the window system's own. Part of the
// host's plug-in interface like the functions in HostFunctionList.h: the plug-in answers it,
// and the simulated host sends it.
#pragma once

#include "platform/win32.h"

// Sent to each plug-in dialog, with no arguments, when the host's own windows change state:
// a modal dialog or a message box of the host comes or goes. The main window's enabled state
// may have changed with it, and a dialog that follows that state learns of the change here
// also while the dialog is not active. The result is ignored.
constexpr UINT kHostStateChanged = 0x036D;
