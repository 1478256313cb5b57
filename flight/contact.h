// Ground and water contact of the force build-up.
#pragma once

// Contact points: 0 nose (or tail) wheel, 1 and 2 left and right main wheels,
// 3 to 6 skid ends (left front, left rear, right front, right rear), 7 the
// body bottoms, 8 the wing tips. Points 7 and 8 stand for many points each.
const int CONTACT_POINTS = 9;

// Which points touched on the last call made within 50 m of the surface.
extern int o_down[CONTACT_POINTS];

// The contact phase of one step, run while the aircraft is within 50 m
// of the surface (above that it does nothing): over a water cell, unless a
// deck or drawn surface lies under the aircraft, the bodies meet the waves;
// otherwise the wheels, skids, wing tips and body bottoms meet the ground.
// Adds gear forces and moments, sets flt.onground on any touch, and plays
// the touch-down sounds and stick jolts of points that have just touched.
void contact_phase();

// 1 when a contact point of the last contact phase ran into the side of a
// drawn roof, platform, deck or runway, far below its top: a crash.
int wall_struck();

// What the contact phase remembers from one step to the next (touches,
// braked wheels' holds, a wall met), kept aside and put back around steps
// that are not the flight's own.
void keep_contact_memory();
// A new start: no wheel held, no point touching, no stiffness left from the
// flight before.
void forget_contacts();
void put_back_contact_memory();

// One ground contact point: number w (0..8), arms in metres (aircraft axes),
// spring (N/m) and damper (N s/m), axial and side friction coefficients (for
// wheels: rolling and braking). 1 when the point touches and pushes; its
// deflection is left in pln.condef[w] (0 when clear of the ground).
int handle_contact_point(int w, float Xarm, float Yarm, float Zarm, float g_con, float g_dmp, float fco1,
                         float fco2);

// World x (east) and z (south) of the point at arms (X, Z) for the present
// heading; pitch and roll are ignored.
void contact_world_xz(float Xarm, float Zarm, float* x, float* z);

// Rolling, braking and side friction coefficients of a surface type (27..31
// runway surfaces, 32 open terrain; any other code counts as open terrain),
// with the runway friction setting applied.
void surface_friction(int surf_type, float* rolling, float* braking, float* side);
// Height (m) that the surface's bumps add to the ground at world (x, z).
float surface_bump(int surf_type, float x, float z);

// A banner line of the force trace in "Korvan.out": three yen signs, the
// title, then yen signs to 100 characters; an empty title is a rule line.
void contact_banner(const char* title);

// How quickly the points that touched in the last contact phase pull the
// aircraft back and damp it, each spring, damper and friction over the mass
// it moves: the sum of their squared frequencies (1/s^2) and of their
// damping rates (1/s). Both 0 when nothing touched.
struct contact_stiffness {
    float spring, damping;
};
contact_stiffness last_contact_stiffness();
// Of last_contact_stiffness, the friction's part.
contact_stiffness last_friction_stiffness();
// The accelerations (m/s^2, world axes; deg/s^2, body rates) that the
// fractions strut_cut of the last contact phase's struts' push (springs and
// dampers below their force cap, with the friction sliding on their load)
// and friction_cut of its friction that sticks give.
struct ground_push {
    float aX, aY, aZ, Pdot, Qdot, Rdot;
};
ground_push ground_push_cut(float strut_cut, float friction_cut);
// 1 when the last contact phase met the ground or a deck (whether or not a
// point touched), 0 when it met the water or was not run (high up).
int contacts_on_ground();
// The inverse mass (1/kg) with which a force along one axis, at arms a and b
// (m) off the centre of gravity about which the aircraft's unit-mass
// inertias are Ja and Jb (m^2), moves its point.
float moved_per_newton(float a, float Ja, float b, float Jb);
// Adds a touching point's spring k (N/m) and damping c (N s/m: a damper, or
// friction that answers speed) moving it by inv (1/kg) to this contact
// phase's stiffness.
void add_contact_stiffness(float k, float c, float inv);
