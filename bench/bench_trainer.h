// The benchmarks' start: the constants and tables the start-up fills, a
// standard day, and the bundled trainer loaded as the simulator loads it.
#pragma once

// Alerts shown since the trainer was loaded: a crash, a refusal.
extern int bench_alerts;
// Loads the trainer; a bench whose trainer does not load cleanly says so,
// under its own name, and ends.
void bench_load_trainer(const char* bench);
