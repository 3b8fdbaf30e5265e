// The seven functions the host looks up in the plug-in module by name, declared from their
// one list, EntryPointList.h.
//
// What holds for every entry point:
//
// - They are exported undecorated (the build makes the DLL's .def file and the native
//   module's linker version script from the same list) with the callee-cleans convention;
//   arguments and results are 32-bit.
// - The host calls them on its user-interface thread, one at a time, and everything the
//   plug-in does afterwards (dialog messages, timers) runs on that thread too. The plug-in
//   starts no threads and takes no locks.
// - Order: VarluneExtensionVersion first, before anything that depends on the host's
//   version; then VarluneExtensionInit; then one of the enumerate functions with index 0 to
//   build the menu. VarluneExtensionGetMenuStatus may come whenever the host updates its
//   menu, VarluneExtensionInvoke whenever the user picks the command, and
//   VarluneExtensionTerminate once, last, before the host unloads the module.
// - Pointers are the host's: the plug-in writes through them during the call only and keeps
//   none. Nothing is thrown out of an entry point.
#pragma once

#include <cstdint>

#include "platform/win32.h"

// Sizes of the menu entry records the host passes to the two enumerate functions.
constexpr uint32_t kMenuEntrySize8Bit = 196;
constexpr uint32_t kMenuEntrySizeUtf16 = 772;

// Each function, and what it does, is an entry of EntryPointList.h.
extern "C" {
#define NK_ENTRY_POINT(name, argumentBytes, result, parameters) result WINAPI name parameters;
#include "shell/EntryPointList.h"
}
