// How finely a frame's flight is cut: the force build-up and the integrator
// advance the body rates and the velocity by explicit steps, which stay
// stable only while each step is short against the quickest damping the
// aircraft has at the moment.
#pragma once

// The number of equal steps a frame of prd seconds is flown in: 2 when the
// aircraft's damping allows (the ordinary case), more when a light or small
// aircraft at speed, or a long frame, needs them.
int flight_step_count(float prd);

// The quickest rate (1/s) at which the air and the propellers damp the
// aircraft's roll, pitch, yaw or climb as it now flies.
float quickest_damping();
