// Loading designs as the simulator loads them and flying them on the flat
// world: shared by the tests that every accepted aircraft and situation flies.
#pragma once

#include "toolkit/plane_record.h"

#include <string>
#include <vector>

// A scratch folder of the test program's own (named after `name`), removed
// when it ends.
std::string flyable_scratch(const char* name);
// The bundled trainer as its file holds it (file units), read once.
const planestruct& trainer_as_filed();

// The alerts since the last load or fresh world, title and text joined.
extern std::vector<std::string> notices;

// A design of a round of crafted files (the folder `round` beside the
// clone), as its file holds it (file units).
planestruct crafted_design(const char* round, const char* name);
// An airframe at another empty mass; its load and fuel in step.
void empty_mass(planestruct& p, float lb);

// Floats of 20 ft under the trainer `p`, `beside` ft either side of its
// centre line (0: one float on it), their keels `keel` ft above the wheels'
// contact points, `radius` ft at their widest.
void on_floats(planestruct& p, float beside, float keel, float radius = 1.2f);

// Writes the design in pln (file units) to `path` and loads it as the
// simulator does at start-up, where a refusal would open the chooser: the
// refusal's notice ends the load instead. Returns that notice, or when it
// loaded what it told as it went on ("" for nothing); the loaded record is
// kept for fresh_world. The program's folder
// (its airfoils, flaps and sounds) is `program` when given.
std::string load_as_simulator(const std::string& path, const std::string& program = "");

// The flat world at sea level (all water with `water`), a standard day, no
// stick, and the aircraft of the last load.
void fresh_world(int water);

// The pilot's stick and pedals at (ptch, roll, hdng), each -1 to 1, as the
// pilot moves them: the yoke follows at its own rate, through the stick's
// response curve, as in flight.
void pilot_stick(float ptch, float roll, float hdng = 0);

// A situation as the simulator saves it, 300 m up at 50 m/s over the flat
// window, written to `path`; its lines.
std::vector<std::string> saved_situation(const std::string& path);
