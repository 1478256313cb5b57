/*
 * Each clock read adds clock_step_ms to a private count that starts at 0.
 */
#include "stepped_clock.h"

long clock_step_ms = SLOW_FRAME_MS;

namespace {
long now_ms = 0;
} // namespace

extern "C" long __wrap__Z13plat_clock_msv()
{
    return now_ms += clock_step_ms;
}
