// The cost of the trial flight at an aircraft's load: the bundled trainer
// loaded as the simulator loads it (file, derivation, trial flight, sounds),
// and the trial flight alone; the load without the trial is the difference.
// It should stay under 20 ms.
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
} // namespace

BENCHMARK(BM_load_trainer_with_trial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_trial_flight_of_trainer)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
