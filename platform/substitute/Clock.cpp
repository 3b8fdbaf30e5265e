#include "platform/substitute/Clock.h"

namespace {

// Milliseconds since the window system started. It starts where a freshly booted Windows
// would not, so that nothing takes 0 for "never".
DWORD& Now() {
    static DWORD now = 1000;
    return now;
}

} // namespace

extern "C" {

DWORD WINAPI GetTickCount() {
    return Now();
}

void WINAPI Sleep(DWORD milliseconds) {
    Now() += milliseconds;
}
}
