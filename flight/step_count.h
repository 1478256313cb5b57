// How finely a frame's flight is cut: the force build-up and the integrator
// advance the body rates and the velocity by explicit steps, which stay
// stable only while each step is short against the quickest damping the
// aircraft has at the moment.
#pragma once

// The number of equal steps a frame of prd seconds is flown in: 2 when the
// aircraft's damping allows (the ordinary case), more when a light or small
// aircraft at speed, or a long frame, needs them.
int flight_step_count(float prd);

// Within a frame cut in steps of dt seconds, `done` flown and `left` to fly
// (the one under way among them): the steps to fly the rest in. More than
// `left` when the contacts now ask for shorter steps than the frame was cut
// in (a point that touched since, or wheels' friction stiffened by the load
// a touchdown puts on them), up to the cap of steps on the ground: the
// ground's share stays 1 while the steps keep up.
int ground_steps_left(float dt, int done, int left);

// A new start measures the aircraft afresh on its own first frame.
void forget_step_count();

// The quickest rate (1/s) at which the air and the propellers damp the
// aircraft's roll, pitch, yaw or climb as it now flies.
float quickest_damping();

// The share of each explicit increment that a step of dt seconds takes, per
// motion: 1 while the steps keep up with its damping k; 1 / (k dt) past them,
// in a frame held at the cap of steps, where the damping is then taken
// implicitly: stable at any k, the motion settling within the step.
// `strut` and `friction` are the shares of the contacts' push (ground_push_cut)
// while the gear, skids or airframe rest on the ground or a deck: 1 while the
// steps keep up with the contacts' springs, dampers and friction; past them
// (a light aircraft on stiff springs, in a frame at the cap) the shares that
// keep them stable, as if they were that much softer: the weight, the thrust
// and the air act in full, and the aircraft comes to rest a little deeper on
// its gear.
struct step_shares {
    float roll, pitch, yaw, climb, strut, friction;
};
step_shares damping_shares(float dt);
