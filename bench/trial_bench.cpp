// The cost of the trial flight at an aircraft's load: the bundled trainer
// loaded as the simulator loads it (file, derivation, trial flight, sounds),
// and the trial flight alone; the load without the trial is the difference.
// It should stay under 20 ms. And the trial of a design whose flight turns
// to no number.
#include "bench_trainer.h"
#include "tests/support/trainer.h"

#include "flight/INITPLN.h"
#include "flight/trial_flight.h"
#include "records/flight_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"

#include <benchmark/benchmark.h>

#include <limits>


namespace {
void ready()
{
    static int done = 0;
    if (done) return;
    bench_load_trainer("trial_bench");
    done = 1;
}

void BM_load_trainer_with_trial(benchmark::State& state)
{
    ready();
    for (auto _ : state) {
        copy_bounded(pln.C_file, "Trainer.acf", 400);
        copy_bounded(pln.C_path, PROGRAM_DIR "/Aircraft/Trainer.acf", 400);
        load_plane();
    }
    state.counters["refusals"] = plane_refused + bench_alerts;
}

void BM_trial_flight_of_trainer(benchmark::State& state)
{
    ready();
    const char* why = nullptr;
    for (auto _ : state) why = trial_flight_fault();
    state.counters["refusals"] = why != nullptr;
}

// The trial of a design whose flight turns to no number on a frame's first
// step, a frame that asks the most steps a frame may (its inertia next to
// none): the trial meets it and refuses the design at once.
void BM_trial_flight_gone_no_number(benchmark::State& state)
{
    ready();
    planestruct kept = pln;
    pln.Jxx_unitmass = pln.Jyy_unitmass = pln.Jzz_unitmass = std::numeric_limits<float>::denorm_min();
    const char* why = nullptr;
    for (auto _ : state) why = trial_flight_fault();
    state.counters["refusals"] = why != nullptr;
    pln = kept;
}
} // namespace

BENCHMARK(BM_load_trainer_with_trial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_trial_flight_of_trainer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_trial_flight_gone_no_number)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
