// Work on ticks of simulated time: the event tick (about every 0.1 s) and the
// second tick (every tenth event tick).
#pragma once

void mod_evt();
void mod_sec();
// 1 when engine e runs: one the aircraft has, with fuel, a mixture that
// burns and no failure. The second tick sets flt.eng_running by it.
int engine_runs(int e);
// Ends the identifier being keyed, so that after a pause it starts again
// from its first letter instead of sounding every element that fell due.
void end_morse_id();

// Takes the time and weather from the report in "WORLD.RWK" of the station
// nearest the aircraft, when the file is there.
void read_real_weather();

// 1 when failure item w (0..31) fails now, by its mode in rel.fail_type.
int failme(int w);

// Brings the electrical system back, and with it what its failure took down
// (the cockpit lights, radios and glass displays), each unless it is set
// "   inoperative    " on its own.
void mend_electrics();
// With the electrics failed, what runs on them stays down, though a window
// mended it; it comes back with the electrics.
void hold_electric_loads();
// The legs the equipment window repairs: one whose row is "   inoperative    "
// stays failed where it is; one failed otherwise works again and travels on to
// the handle's position. A working leg goes on as it was.
void mend_gear_legs();
