// A pilot's stick on SDL's own joystick path: the simulator started with a
// (virtual) stick plugged in finds it and says nothing, the trainer's
// elevator and ailerons follow its axes, its buttons and hat do their
// commands, its throttle lever and stick fly the take-off, and unplugging it
// in the climb leaves the flight going.
#include "started_support.h"

#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/plane_record.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {
SDL_Joystick* stick = nullptr;

// SDL's axis range: -32768 full left or forward .. 32767 full right or back.
void axes(Sint16 x, Sint16 y)
{
    SDL_JoystickSetVirtualAxis(stick, 0, x);
    SDL_JoystickSetVirtualAxis(stick, 1, y);
}

// Runs frames for `seconds` of the simulator's own time.
void fly(float seconds)
{
    for (float t = 0; t < seconds;) {
        frame();
        t += msc.prd;
    }
}

struct surfaces {
    float lail, rail, lelev, relev;
};
surfaces now()
{
    return {flt.lailndef, flt.railndef, flt.lhstbdef, flt.rhstbdef};
}

float height_above_ground()
{
    return (float)flt.Y - env.localh_cg;
}
} // namespace

struct StickOnSdl : StartedSimulator {};

TEST_F(StickOnSdl, FoundFlownAndUnpluggedInTheClimb)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0);
    int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_FLIGHT_STICK, 4, 16, 1);
    ASSERT_GE(index, 0) << SDL_GetError();
    stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr);
    // Stick centred, throttle lever at its middle, hat centred.
    for (int a = 0; a < 4; ++a) SDL_JoystickSetVirtualAxis(stick, a, 0);
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_CENTERED);

    start_simulator();
    EXPECT_FALSE(any_notice("joystick")) << "a notice that no joystick was found";
    ASSERT_EQ(set.controls_type, 15);
    // On a slow screen the frame-rate warning would stop the world: off, as
    // the pilot of a slow machine sets it in the Warnings window.
    msc.warn_frame = 0;
    fly(1);
    const surfaces centred = now();

    // Each axis to its ends: the surfaces go to nearly their full throws
    // (the null zone and the response curve take a little) and come back.
    const struct {
        Sint16 x, y;
        float lail, rail, lelev, relev;   // expected throws, from centre
    } moves[] = {
        {32767, 0, -pln.ailn_dn, pln.ailn_up, 0, 0},      // right
        {-32768, 0, pln.ailn_up, -pln.ailn_dn, 0, 0},     // left
        {0, 32767, 0, 0, pln.elev_up, pln.elev_up},       // back
        {0, -32768, 0, 0, -pln.elev_dn, -pln.elev_dn},    // forward
    };
    ASSERT_GT(pln.ailn_up, 0);
    ASSERT_GT(pln.elev_up, 0);
    for (const auto& m : moves) {
        axes(m.x, m.y);
        fly(0.6f);
        const surfaces s = now();
        const float want[4] = {m.lail, m.rail, m.lelev, m.relev};
        const float got[4] = {s.lail - centred.lail, s.rail - centred.rail, s.lelev - centred.lelev,
                              s.relev - centred.relev};
        for (int k = 0; k < 4; ++k) {
            // Aileron droop with pitch moves the ailerons a little with the elevator.
            float slack = 0.1f * std::fabs(want[k]) + 0.5f + std::fabs(pln.ailpitch);
            EXPECT_NEAR(got[k], want[k], slack) << "stick " << m.x << ", " << m.y << " surface " << k;
        }
        axes(0, 0);
        fly(0.6f);
        const surfaces back = now();
        EXPECT_NEAR(back.rail, centred.rail, 0.05f);
        EXPECT_NEAR(back.lelev, centred.lelev, 0.05f);
    }

    // Buttons by their default functions: button 2 toggles the speed brake
    // on its press; button 4 holds the parking brake while held and lets go
    // on its release.
    ASSERT_EQ(set.joy_response[5], 21);
    ASSERT_EQ(set.joy_response[7], 20);
    const float sbrk = flt.sbrk;
    SDL_JoystickSetVirtualButton(stick, 1, 1);
    fly(0.3f);
    EXPECT_NE(flt.sbrk, sbrk);
    SDL_JoystickSetVirtualButton(stick, 1, 0);
    fly(0.1f);
    SDL_JoystickSetVirtualButton(stick, 1, 1);
    fly(0.3f);
    SDL_JoystickSetVirtualButton(stick, 1, 0);
    EXPECT_EQ(flt.sbrk, sbrk);
    SDL_JoystickSetVirtualButton(stick, 3, 1);
    fly(0.3f);
    EXPECT_EQ(set.parkbrake, 1);
    SDL_JoystickSetVirtualButton(stick, 3, 0);
    fly(0.1f);
    EXPECT_EQ(set.parkbrake, 0);

    // The lever full forward and a little back pressure once the trainer
    // flies: it takes off and climbs.
    SDL_JoystickSetVirtualAxis(stick, 2, -32768);
    const double start_X = flt.X, start_Z = flt.Z;
    float t = 0;
    while (t < 120 && height_above_ground() < 60) {
        axes(0, flt.vind * con.ktstomsc > 1.3f * msc.est_Vs ? 9000 : 0);
        frame();
        t += msc.prd;
    }
    ASSERT_GE(height_above_ground(), 60) << "no take-off in " << t << " s, at " << flt.vind << " knots";
    EXPECT_FALSE(flt.onground);

    // The hat trims the elevator by its default functions: forward nose
    // down, back nose up, while held.
    ASSERT_EQ(set.joy_response[0], 2);
    ASSERT_EQ(set.joy_response[1], 1);
    const float trim = flt.elv_trim;
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_UP);
    fly(0.3f);
    const float down = flt.elv_trim;
    EXPECT_LT(down, trim);
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_DOWN);
    fly(0.3f);
    EXPECT_GT(flt.elv_trim, down);
    SDL_JoystickSetVirtualHat(stick, 0, SDL_HAT_CENTERED);

    // Unplugged in the climb with the stick centred: no notice, and the
    // flight goes on where it was, climbing on the lever's last setting.
    axes(0, 0);
    fly(0.5f);
    const size_t shown = notices.size();
    SDL_JoystickDetachVirtual(index);
    const double X = flt.X, Z = flt.Z;
    const float h = height_above_ground();
    fly(5);
    EXPECT_EQ(notices.size(), shown);
    EXPECT_EQ(gdone, 0);
    EXPECT_FALSE(flt.onground);
    EXPECT_GT(height_above_ground(), 0.8f * h);
    EXPECT_GT(std::hypot(flt.X - X, flt.Z - Z), 5 * 0.8 * msc.est_Vs) << "the flight stood still";
    EXPECT_GT(std::hypot(flt.X - start_X, flt.Z - start_Z), 100) << "put back on the runway";
    // The stick's throttle setting still holds.
    EXPECT_GT(flt.throrqst[0], 0.9f);
    SDL_JoystickClose(stick);
}
