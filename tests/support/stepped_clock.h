// Test support: the platform clock as the tests drive it. Linked with
// -Wl,--wrap=_Z13plat_clock_msv, every look at the clock moves it on by
// clock_step_ms, so that time passes by the frames run and the presses
// taken, however busy the machine.
#pragma once

// A person's pace by default: a second between looks, so that no two
// presses of a script are ever a double-click unless a test says so.
const long PERSON_PACE_MS = 1000;
extern long clock_step_ms;
