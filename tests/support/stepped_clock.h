// Test support: the platform clock as the tests drive it. Linked with
// -Wl,--wrap=_Z13plat_clock_msv, every look at the clock moves it on by
// clock_step_ms, so that time passes by the frames run and the presses
// taken, however busy the machine.
#pragma once

// By default a look at the clock takes longer than a double-click (half a
// second): no two presses are ever a double-click unless a test sets a
// quicker pace.
const long SLOW_FRAME_MS = 600;
extern long clock_step_ms;
