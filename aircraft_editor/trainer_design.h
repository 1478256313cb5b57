// The trainer that ships in the program folder's "Aircraft" folder: a
// four-seat, high-wing, single-engine trainer of 160 hp with a fixed-pitch
// two-blade propeller and tricycle gear.
#pragma once

namespace fabrex {

// Its file name in the "Aircraft" folder.
extern const char* const TRAINER_FILE;
// The path the bundled file carries: where it stands in any program folder,
// for it is written on the build machine and read on the user's.
extern const char* const TRAINER_PATH;

// Builds the trainer into pln on top of the default aircraft, named as Save
// As names it: TRAINER_FILE at `path`. Stored units: feet, pounds, hp, knots,
// degrees.
void build_trainer(const char* path);

} // namespace fabrex
