// The flight step: one frame of the simulated flight.
#pragma once

// The longest frame period the flight takes, s.
const float PRD_MAX = 0.11f;
// An aircraft higher (m) or faster (m/s) than these has left the flight any
// design can fly: a crash.
const float TOP_OF_THE_AIR = 1e5f;
const float FASTEST = 1e4f;

// Controls, masses, ground effect, terrain, atmosphere, engines, traffic,
// serial output, the event and second ticks, the frame-period adaptation, the
// clocks, the steps of force build-up and integration (two halves of the
// frame, or as many as the aircraft's damping needs), and the crash
// test with its restart.
void update_flight();
// The two parts of a flight step that fly the aircraft, without its
// controls, traffic, serial output, ticks, clocks, frame-period adaptation
// or crash test (a trial flight flies with them alone): first what the
// forces need (masses, ground effect, terrain height, atmosphere, engines),
// then the path's bank and the steps of force build-up and integration,
// which end with the first step that leaves the state no number.
void ready_forces();
void move_aircraft();
// The weight, air data, position and heading of an aircraft just placed, as
// its first flight step would give them, without moving it: a start while
// paused shows on the panel at once.
void show_placed_flight();

// The phases of a hovering rotor's wander in its own wash, which run on
// from frame to frame (its rates are drawn from the toolkit's random numbers
// each frame): a trial flight keeps them, starts each of its flights from
// the same, and puts them back.
struct hover_wander_phases {
    float phase1, phase2;
};
hover_wander_phases hover_wander();
void set_hover_wander(const hover_wander_phases& phases);

// One row of the density-by-height table atm.hr, from thousands of feet and
// slugs per cubic foot.
void assign_hr(int row, float kft, float slug_ft3);
// The density-by-height table of the atmosphere (22 rows to 259,000 ft).
void init_density_table();
// Density of the air at height y (m) on a day of sea-level temperature
// temp_SL (degrees F), kg/m^3, as the flight step finds it.
float air_density(float y, float temp_SL);

// Deck pitch (the_dot_now) or roll (phi_dot_now) of ship en (18 the frigate,
// 16 the carrier) at msc.init_time into *the or *phi, degrees; returns its
// rate, degrees/s.
float the_dot_now(float* the, int en);
float phi_dot_now(float* phi, int en);

// Universal time of day from local time at longitude lon, and back: seconds,
// 0..86400, one time-zone rule both ways.
float zulu_with_locl(float locl, float lon);
float locl_with_zulu(float zulu, float lon);

// 1 when the aircraft as it now stands has crashed: on the ground with a sink
// rate above 25 m/s, or pitch or bank past 120 degrees (45 for a helicopter);
// or, anywhere, a number of the flight state that is NaN or infinite, a
// height past TOP_OF_THE_AIR or a speed past FASTEST; or run into the side of
// a building, the rig or a ship in the last step.
int crashed();
// Every new start and every aircraft loaded counts its crashes at the
// restart point from none.
void forget_crashes_at_restart();
