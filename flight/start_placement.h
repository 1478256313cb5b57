// Placing the aircraft: where every flight begins.
#pragma once

// Start types: 9 the chosen airport and runway by msc.typestart (7 take-off,
// 8 VFR final, 9 ILS final); 10, 11 the custom position in set.cus_*; 12, 13,
// 14 final to the nearest grass, dirt or gravel runway; 15 a building-top
// helipad; 16 the carrier; 17 the oil rig; 18 the frigate; 19 formation behind
// the nearest other aircraft; 20 the forest fire; 21 the carrier's catapult;
// 22 a seaplane take-off on open water. A start whose target is not there
// leaves the flight as it was and says so.
void set_fltvars(int type_start);
// The aircraft just put at flt's position, speed, heading and pitch made
// ready to fly: every system working, engines running at a throttle for its
// speed, gear down unless it flies, the brake set at rest, half its fuel and
// payload, and its velocity along the heading.
void ready_to_fly();

// The least height of the centre of gravity over the sea for a start at
// speed v (m/s): afloat below a flying speed; at a flying speed clear of the
// crests by the height it could lose in WAVE_CLEAR_TIME.
const float WAVE_CLEAR_TIME = 0.1f;   // s
float start_height_over_sea(float v);
// The least height the placement leaves the centre of gravity at over a
// place of the loaded window whose ground is `ground` in grid cell (i, j),
// at speed v: resting on the ground, or over the sea as above.
float lowest_start_height(float ground, int i, int j, float v);

// The take-off spot of runway choice rway_sel of airport a (2k the runway k,
// 2k + 1 its other end): the runway k it lies on (the first when there is no
// such runway), its offset (dx east, dz south, m) from that runway's centre,
// and the heading along it. The offset is the same in every world window.
void take_off_spot(int a, int rway_sel, int* k, float* dx, float* dz, float* psi);
// The speed of an aircraft put on its take-off spot, m/s.
const float TAKE_OFF_SPOT_SPEED = 0.1f;

// A start in the air over a place or a navaid: its speed as a multiple of the
// stall speed, and its height over the ground or the station, m.
const float AIR_START_SPEED = 1.5f;
const float AIR_START_HEIGHT = 1000;
