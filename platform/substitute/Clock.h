// The substitute's clock (GetTickCount): time passes only while a program sleeps (Sleep),
// never by itself, so that whatever depends on the time between two user actions (the list
// view's typing search) gives the same answer on every run. Timers do not follow this
// clock; they tick when the host says (Timers.h).
#pragma once

#include "platform/win32.h"
