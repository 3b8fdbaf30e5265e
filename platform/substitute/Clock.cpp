#include "platform/substitute/Clock.h"

namespace {

// Milliseconds since the window system started.
DWORD& Now() {
    static DWORD now = 0;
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
