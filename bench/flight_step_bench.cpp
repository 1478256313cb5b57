// One whole flight step (update_flight: controls, atmosphere, engines,
// traffic, ticks, the steps of force build-up and integration, the crash
// test) of the bundled trainer, parked on the runway and in cruise, at 20 Hz
// and 60 Hz frame periods, and with cold caches; and one simulated second of
// cruise at 60 and 9 frames a second, of the trainer and of the trainer with
// its inertia cut to a fiftieth, whose frames take many steps, and to a
// thousandth, whose frames take the most steps a frame may (the worst
// frame's cost); and one frame of that last whose state is no number. And a
// frame of a parked light design (100 lb empty on legs sized for 20,000 lb)
// at 9 frames a second, whose stiff springs ask the most steps a frame on the
// ground may take.
#include "world/world_services.h"
#include "tests/support/flat_window.h"

#include "bench_trainer.h"
#include "tests/support/trainer.h"
#include "records/cockpit_state.h"
#include "flight/FLTCALC.h"
#include "flight/INITPLN.h"
#include "records/flight_state.h"
#include "flight/start_placement.h"
#include "flight/step_count.h"
#include "shell/INITGEN.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_file.h"
#include "toolkit/plane_record.h"
#include "records/world_state.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {
// A flat window of ground at sea level, south-west corner at 34 N, 118 W,
// and a standard day.
void world_and_weather()
{
    env.lat_sou = 34;
    env.lon_wes = -118;
    flat_window(0);
    env.i_aircraft = 89;
    env.j_aircraft = 79;

    standard_day();
}

void load_the_trainer()
{
    static int loaded = 0;
    if (loaded) return;
    bench_load_trainer("flight_bench");
    world_and_weather();
    loaded = 1;
}

// The custom start at (60 km, y, -80 km), heading north at v, flown at the
// frame period prd.
void start(float y, float v, float prd)
{
    set.cus_X = 60000;
    set.cus_Z = -80000;
    set.cus_Y = y;
    set.cus_v = v;
    set.cus_psi = 0;
    set_fltvars(10);
    msc.prd = prd;
}

// Larger than the last-level cache: walking it leaves the flight records,
// the aircraft and the tables cold, as a frame of the running simulator with
// its scenery and drawing finds them.
std::vector<char> cache_flusher(64 << 20, 1);

void flush_caches()
{
    long sum = 0;
    for (size_t k = 0; k < cache_flusher.size(); k += 64) sum += ++cache_flusher[k];
    benchmark::DoNotOptimize(sum);
}

// The real clock keeps pace with the simulated one, so the frame period
// holds at prd; every 100 s flown the start is made again, so that every run
// times the same flight.
void fly(benchmark::State& state, float y, float v, float prd, bool cold = false)
{
    load_the_trainer();
    start(y, v, prd);
    const long restart = std::lround(100 / prd);
    long n = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            flush_caches();
            state.ResumeTiming();
        }
        mnw.time_elapsed += msc.prd;
        update_flight();
        if (++n % restart == 0) {
            state.PauseTiming();
            start(y, v, prd);
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(flt.X);
    state.counters["crashes"] = bench_alerts;
}

void BM_flight_step_parked(benchmark::State& state)
{
    fly(state, 0, 0, 0.05f);
}

void BM_flight_step_cruise(benchmark::State& state)
{
    load_the_trainer();
    fly(state, 1500, 1.5f * msc.est_Vs, 0.05f);
}

void BM_flight_step_parked_60Hz(benchmark::State& state)
{
    fly(state, 0, 0, 1 / 60.f);
}

void BM_flight_step_cruise_60Hz(benchmark::State& state)
{
    load_the_trainer();
    fly(state, 1500, 1.5f * msc.est_Vs, 1 / 60.f);
}

// Cold caches before every step, as in the running simulator.
void BM_flight_step_cruise_60Hz_cold(benchmark::State& state)
{
    load_the_trainer();
    fly(state, 1500, 1.5f * msc.est_Vs, 1 / 60.f, true);
}
// One simulated second of cruise per iteration (the whole frames nearest a
// second) at the frame period given in tenths of a millisecond, with the
// airframe's inertia kept at `inertia`.
void second_of_cruise(benchmark::State& state, float inertia)
{
    load_the_trainer();
    planestruct kept = pln;
    pln.Jxx_unitmass *= inertia;
    pln.Jyy_unitmass *= inertia;
    pln.Jzz_unitmass *= inertia;
    const float prd = state.range(0) * 1e-4f;
    const int frames = (int)std::lround(1 / prd);
    start(1500, 1.5f * msc.est_Vs, prd);
    float flown = 0;
    double steps = 0, counted = 0;
    for (auto _ : state) {
        for (int k = 0; k < frames; ++k) {
            msc.prd = prd;
            mnw.time_elapsed += prd;
            update_flight();
        }
        state.PauseTiming();
        steps += flight_step_count(prd), counted += 1;
        state.ResumeTiming();
        flown += 1;
        if (flown >= 100) {
            state.PauseTiming();
            start(1500, 1.5f * msc.est_Vs, prd);
            flown = 0;
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(flt.X);
    state.counters["crashes"] = bench_alerts;
    state.counters["steps"] = counted > 0 ? steps / counted : 0;
    pln = kept;
}

// One frame whose state is no number from its start (its position thrown
// off on purpose), of the trainer with its inertia cut to a thousandth at the
// longest frame period: a frame that asks the cap of steps. What the crash
// then does (its notices, its pause, the restart) is not timed.
void BM_frame_gone_no_number(benchmark::State& state)
{
    load_the_trainer();
    planestruct kept = pln;
    pln.Jxx_unitmass *= 1e-3f;
    pln.Jyy_unitmass *= 1e-3f;
    pln.Jzz_unitmass *= 1e-3f;
    double asked = 0, flown = 0, frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start(1500, 1.5f * msc.est_Vs, PRD_MAX);
        // One frame flown first, as a frame that goes wrong follows others.
        ready_forces();
        move_aircraft();
        int n = flight_step_count(PRD_MAX);
        flt.X = NAN;
        double t0 = msc.init_time;
        state.ResumeTiming();
        ready_forces();
        move_aircraft();
        state.PauseTiming();
        // The flight's clock counts the steps flown, each PRD_MAX / n long.
        asked += n, flown += (msc.init_time - t0) * n / PRD_MAX, frames += 1;
        state.ResumeTiming();
    }
    state.counters["steps_asked"] = frames > 0 ? asked / frames : 0;
    state.counters["steps_flown"] = frames > 0 ? flown / frames : 0;
    pln = kept;
}

void BM_flight_second(benchmark::State& state)
{
    second_of_cruise(state, 1);
}

void BM_flight_second_most_steps(benchmark::State& state)
{
    second_of_cruise(state, 0.02f);
}

// Its inertia cut to a thousandth: at 9 frames a second every frame takes
// the cap of steps, the dearest frame any design can ask for.
void BM_flight_second_capped_steps(benchmark::State& state)
{
    second_of_cruise(state, state.range(1) * 1e-4f);
}

// The trainer at 100 lb empty and 20,000 lb maximum, its nose wheel 15 ft
// ahead of the centre of gravity and its mains 10 ft behind: loaded from its
// file, so that its springs are sized for the 20,000 lb.
// The other benchmarks fly the trainer: load_bundled_trainer puts it back.
void load_light_on_long_legs()
{
    static planestruct light;
    static float light_Vs;
    static int loaded = 0;
    load_the_trainer();
    if (!loaded) {
        if (read_plane_file("Trainer.acf", PROGRAM_DIR "/Aircraft/Trainer.acf") != 1) std::exit(1);
        pln.m_empty = 100, pln.m_max = 20000, pln.m_jettison = 0, pln.pmax = 30;
        pln.ngearZ = pln.cgZ - 15, pln.mgearZ = pln.cgZ + 10;
        std::string path = "/tmp/flight_bench_light_" + std::to_string(getpid()) + ".acf";
        copy_bounded(pln.C_file, "Light.acf", 400);
        copy_bounded(pln.C_path, path.c_str(), 400);
        if (write_plane_file(path.c_str()) != 1) std::exit(1);
        load_plane();
        std::remove(path.c_str());
        world_and_weather();
        light = pln, light_Vs = msc.est_Vs;
        loaded = 1;
    }
    pln = light, msc.est_Vs = light_Vs;
}

// Parked on the runway with the brake set, no payload and 2 % of its fuel,
// at idle, at 9 frames a second.
void BM_flight_step_light_parked_capped(benchmark::State& state)
{
    load_light_on_long_legs();
    const float prd = 0.11f;
    auto park = [prd] {
        start(0, 0, prd);
        set.parkbrake = 1;
        set.controls_type = -1;   // no stick, no throttle lever: idle
        env.surf_type = 27;       // paved
        flt.m_fixed = flt.m_jettison = 0;
        flt.m_fuel = 0.02f * pln.m_fuel;
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = 0;
    };
    park();
    long n = 0;
    double steps = 0;
    float fastest = 0;
    for (auto _ : state) {
        msc.prd = prd;
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = 0;
        mnw.time_elapsed += prd;
        update_flight();
        state.PauseTiming();
        steps += flight_step_count(prd);
        fastest = fltmax2(fastest, flt.v);
        if (++n % 1000 == 0) park();
        state.ResumeTiming();
    }
    benchmark::DoNotOptimize(flt.X);
    state.counters["crashes"] = bench_alerts;
    state.counters["steps"] = n > 0 ? steps / n : 0;
    state.counters["fastest"] = fastest;
    load_bundled_trainer();
}
} // namespace

// Periods 0.0167 s (60 frames a second) and 0.11 s (the longest, 9).
BENCHMARK(BM_flight_second)->Arg(167)->Arg(1100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_flight_second_most_steps)->Arg(167)->Arg(1100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_flight_second_capped_steps)->Args({1100, 50})->Args({1100, 30})->Args({1100, 20})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_frame_gone_no_number)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_flight_step_light_parked_capped)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_flight_step_parked);
BENCHMARK(BM_flight_step_cruise);
BENCHMARK(BM_flight_step_parked_60Hz);
BENCHMARK(BM_flight_step_cruise_60Hz);
BENCHMARK(BM_flight_step_cruise_60Hz_cold);
BENCHMARK_MAIN();
