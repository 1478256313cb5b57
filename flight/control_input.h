// Control input: stick, mouse and keyboard yoke, trims and autopilot.
#pragma once

// The first step of every flight step: pilot and autopilot to control
// surfaces, throttle requests and thrust vectors.
void update_controls();

// What the control input remembers from one frame to the next (the
// autopilot's integrators, the throttle lever last seen, the glide slope
// flown), kept aside and put back around steps that are not the flight's own.
void keep_control_memory();
void put_back_control_memory();
// A new start: the autopilot's modes engage afresh, their integrators from
// nothing, whatever the flight before held.
void forget_autopilot_memory();
// All of it, as at the program's start: the throttle lever is taken where it
// stands when next read, as the settings that say it has not taken over yet.
void forget_control_memory();
