/*
 * Sends message boxes to a counter, fills the start-up constants, trig tables and standard day,
 * loads the bundled trainer, and ends the bench if any alert was counted.
 */
#include "bench_trainer.h"

#include "tests/support/trainer.h"
#include "platform/window.h"
#include "toolkit/HL_MNW.h"

#include <cstdio>
#include <cstdlib>

int bench_alerts;

namespace {
void count_alert(const char*, const char*)
{
    ++bench_alerts;
}
} // namespace

void bench_load_trainer(const char* bench)
{
    plat_set_message_box_handler(count_alert);
    fill_constants();
    fill_trig_tables();
    standard_day();
    load_bundled_trainer();
    if (bench_alerts) {
        fprintf(stderr, "%s: the bundled trainer did not load cleanly\n", bench);
        std::exit(1);
    }
}
