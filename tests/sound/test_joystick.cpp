// The joystick read from injected raw values: axes, null zones and curves,
// hat and buttons, button actions and their edges, and the force commands.
#include "records/flight_state.h"
#include "platform/joystick.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_JOY.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/plane_record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {
// The raw midpoint of a 0..65535 axis: the cases below expect it to read as 0 on the control axes
// and as 0.5 on the throttle.
const unsigned CENTRE = 32767;
// The pov value the fixture uses for a hat at rest; with it no logical hat button (0 to 3) is
// pressed.
const unsigned NO_HAT = 65535;

// The reading fake_stick hands back: tests change its fields between frames, so each JOY_get sees
// the new raw values.
plat_joy_state stick;
int plugged_id;   // the id the fake stick answers to, -1 none
std::vector<std::string> notices;

// Installed as the reader in SetUp. It answers only for plugged_id and returns 0 for any other id,
// so plugged_id = -1 makes the stick read as unplugged and JOY_init finds no stick.
int fake_stick(int id, plat_joy_state* out)
{
    if (id != plugged_id) return 0;
    *out = stick;
    return 1;
}

// The message box handler, which keeps each notice text so a test can look for the wording
// JOY_init raises.
void record_notice(const char*, const char* text)
{
    notices.push_back(text);
}

struct Joystick : ::testing::Test {
    // JOY_get's outputs, written each frame and kept between frames, so a test can check what
    // stays after the stick is gone.
    float ptch = 0, roll = 0, hdng = 0, thro = 0;

    void SetUp() override
    {
        plat_set_message_box_handler(record_notice);
        plat_joy_set_reader(fake_stick);
        notices.clear();
        // Every record JOY_get reads is zeroed, and both button arrays with them, so no press or
        // edge carries over from an earlier test.
        memset(&set, 0, sizeof set);
        memset(&flt, 0, sizeof flt);
        memset(&msc, 0, sizeof msc);
        memset(&pln, 0, sizeof pln);
        memset(n_button_pressed, 0, sizeof n_button_pressed);
        memset(o_button_pressed, 0, sizeof o_button_pressed);
        stick = plat_joy_state{CENTRE, CENTRE, CENTRE, CENTRE, 0, NO_HAT};
        plugged_id = 0;
        // Stick id 0 is plugged and goes with 15; JOY_init sets 16 when the stick answers on id 1,
        // and -1 when none does.
        set.controls_type = 15;
        // With pedals on, hdng follows the r axis; AxesFromRawValues turns this off to see yaw go
        // to 0.
        set.eq_ped = 1;
        // Ratios of 1 leave each axis equal to its curve output.
        set.joy_rat_ptch = set.joy_rat_roll = set.joy_rat_hdng = 1;
        // A frame period of 0.01 s, i.e. 100 frames a second; held actions advance by this period.
        msc.prd = 0.01f;
    }

    void TearDown() override
    {
        // The reader is cleared so later tests don't call this file's fake.
        plat_joy_set_reader(nullptr);
    }

    // One JOY_get pass per call. A mouse_key of 0 is the joystick window's read: the stick axes
    // alone, with no keyboard yoke and no button actions.
    void frame(int mouse_key = 1)
    {
        JOY_get(&ptch, &roll, &hdng, &thro, mouse_key);
    }

    // Button n (1..16) held for the next frames.
    void hold(int n, bool down)
    {
        // Button n is bit n-1: button 5 is 0x10, button 6 is 0x20.
        if (down) stick.buttons |= 1u << (n - 1);
        else stick.buttons &= ~(1u << (n - 1));
    }
};
} // namespace

TEST_F(Joystick, AxesFromRawValues)
{
    struct {
        unsigned raw;
        float axis, throttle;
    } cases[] = {
        {32767, 0, 0.5f},      // centre
        {0, -1, 1},            // throttle 1.1 clamped
        {65535, 1, -0.09996f}, // about +1 clamped; throttle saturates past idle
        {16383, -0.35356f, 0.8f},
    };
    for (auto& c : cases) {
        stick.x = stick.y = stick.r = stick.z = c.raw;
        frame();
        EXPECT_NEAR(ptch, c.axis, 1e-3) << c.raw;
        EXPECT_NEAR(roll, c.axis, 1e-3) << c.raw;
        EXPECT_NEAR(hdng, c.axis, 1e-3) << c.raw;
        EXPECT_NEAR(thro, c.throttle, 1e-3) << c.raw;
    }

    stick.y = stick.r = 0;
    set.joy_rat_ptch = 0.5f;
    set.eq_ped = 0;
    frame();
    // Raw 0 reads as -1 after the curve, and the 0.5 ratio then makes it -0.5.
    EXPECT_NEAR(ptch, -0.5f, 1e-4) << "the axis ratio scales after the curve";
    EXPECT_EQ(hdng, 0) << "no pedals, no yaw";

    set.controls_type = -1;
    set.MK_ptch = 0.5f;
    frame();
    // With no stick, pitch comes only from MK_ptch: 0.5 × 0.5^1.5 ≈ 0.177, and the throttle stays
    // 0.
    EXPECT_NEAR(ptch, 0.5f * std::pow(0.5f, 1.5f), 1e-4) << "without a stick only the keyboard yoke flies";
    EXPECT_EQ(thro, 0);
    frame(0);
    EXPECT_EQ(ptch, 0) << "the joystick window sees the stick alone";
}

// Each expected output is the reduced value's sign times its magnitude to the power 1.5: 0.5 loses
// the 0.1 zone to become 0.4, and 0.4^1.5 ≈ 0.25298. Inputs inside the zone give 0.
TEST(JoyCurve, NullZoneComesOffTheTravel)
{
    struct {
        float in, nz, reduced, out;
    } cases[] = {
        {0.05f, 0.1f, 0, 0},
        {0.5f, 0.1f, 0.4f, 0.25298f},
        {1, 0.1f, 0.9f, 0.85381f},
        {-0.5f, 0.1f, -0.4f, -0.25298f},
        {-0.08f, 0.1f, 0, 0},
        {0.3f, 0, 0.3f, 0.16432f},
    };
    for (auto& c : cases) {
        float dat = c.in;
        EXPECT_NEAR(JOY_curve(&dat, c.nz), c.out, 1e-4) << c.in << " nz " << c.nz;
        // JOY_curve writes the zone-reduced value back through its pointer.
        EXPECT_NEAR(dat, c.reduced, 1e-6) << c.in << " nz " << c.nz;
    }
}

TEST_F(Joystick, ButtonsAndHatToLogicalButtons)
{
    struct {
        unsigned buttons, pov;
        // The cases map buttons 1 to 4 alone to logical 4 to 7, so button n is logical n+3 (5 → 8,
        // 16 → 19). The hat's 0, 18000, 27000 and 9000 map to logical 0 to 3.
        std::vector<int> pressed;
    } cases[] = {
        {0x0001, NO_HAT, {4}},
        {0x0002, NO_HAT, {5}},
        {0x0008, NO_HAT, {7}},
        {0x0003, NO_HAT, {}},      // 1 and 2 together: neither alone
        {0x0044, NO_HAT, {6, 10}}, // 3 alone and 7
        {0x0010, NO_HAT, {8}},
        {0x8000, NO_HAT, {19}},
        {0, 0, {0}},
        {0, 18000, {1}},
        {0, 27000, {2}},
        {0, 9000, {3}},
        {0, 4500, {}},             // forward-right is no direction
    };
    for (auto& c : cases) {
        stick.buttons = c.buttons;
        stick.pov = c.pov;
        frame();
        std::vector<int> got;
        for (int i = 0; i < JOY_BUTTONS; ++i)
            if (n_button_pressed[i]) got.push_back(i);
        EXPECT_EQ(got, c.pressed) << "buttons " << c.buttons << " hat " << c.pov;
    }
}

TEST_F(Joystick, PressReleaseAndHeldActions)
{
    set.joy_response[8] = 20;   // button 5: parking brake while held
    set.joy_response[9] = 21;   // button 6: speed brake toggle

    hold(5, true);
    frame();
    EXPECT_EQ(set.parkbrake, 1);
    // Changed between frames to show the press sets the brake once and the held button doesn't set
    // it again.
    set.parkbrake = 0.3f;   // the tail-wheel brake eases it
    frame();
    EXPECT_FLOAT_EQ(set.parkbrake, 0.3f) << "set on the press only";
    hold(5, false);
    frame();
    EXPECT_EQ(set.parkbrake, 0) << "let go on release";

    hold(6, true);
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(flt.sbrk, 2) << "one toggle per press, however long held";
    hold(6, false);
    frame();
    hold(6, true);
    frame();
    EXPECT_EQ(flt.sbrk, 0);

    hold(6, false);
    frame();
    hold(6, true);
    // A fresh press seen through the joystick window leaves sbrk unchanged.
    frame(0);
    EXPECT_EQ(flt.sbrk, 0) << "the joystick window runs no actions";
}

TEST_F(Joystick, ThrustVectorMovesAtAnyFrameRate)
{
    pln.vectEQ = 1;
    pln.varsweepEQ[6] = 1;
    set.joy_response[8] = 18;   // up while held
    set.joy_response[9] = 17;   // down while held
    flt.vectrqst = 50;

    struct {
        int button;
        float prd;
        int frames, vect;
        float sweep;
    } steps[] = {
        {5, 0.01f, 100, 80, 0.5f},    // 100 frames a second: 0.3 a frame
        {5, 0.001f, 1000, 110, 1.0f}, // 1000 frames a second: 0.03 a frame
        {5, 0.05f, 100, 120, 1.0f},   // held against the stop
        {6, 0.004f, 250, 90, 0.5f},
    };
    for (auto& s : steps) {
        msc.prd = s.prd;
        hold(s.button, true);
        for (int i = 0; i < s.frames; ++i) frame();
        hold(s.button, false);
        // A release frame before the check, so the held action has stopped.
        frame();
        EXPECT_NEAR(flt.vectrqst, s.vect, 1) << "prd " << s.prd;
        EXPECT_NEAR(flt.sweerqst, s.sweep, 0.01) << "prd " << s.prd;
    }
}

TEST_F(Joystick, UnpluggedStickLetsGoOfEveryButton)
{
    pln.vectEQ = 1;
    set.joy_response[8] = 20;
    set.joy_response[9] = 18;
    stick.y = 0;
    hold(5, true);
    hold(6, true);
    frame();
    ASSERT_EQ(set.parkbrake, 1);

    // From this frame on the fake returns no reading: the held brake is let go and the held vector
    // button stops repeating.
    plugged_id = -1;
    frame();
    EXPECT_EQ(set.parkbrake, 0);
    int vect = flt.vectrqst;
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_EQ(flt.vectrqst, vect) << "nothing repeats while the stick is gone";
    EXPECT_NEAR(ptch, -1, 1e-4) << "the axes keep their last reading";
}

TEST_F(Joystick, HelicopterThrottleButtons)
{
    pln.is_heli = 1;
    pln.entype = 1;
    set.eq_col = 1;
    set.joy_response[6] = 20;   // button 3 alone would set the brake, but it is the throttle here
    flt.throrqst[0] = 0.5f;

    struct {
        unsigned buttons;
        float throttle;
    } piston[] = {
        {0x8, 0.6f}, {0x8, 0.6f}, {0x0, 0.6f}, {0x4, 0.5f}, {0x0, 0.5f}, {0x6, 0.0f}, {0xA, 1.0f}, {0x8, 1.0f},
    };
    for (auto& p : piston) {
        stick.buttons = p.buttons;
        frame();
        EXPECT_NEAR(flt.throrqst[0], p.throttle, 1e-5) << "buttons " << p.buttons;
        EXPECT_EQ(flt.throrqst[1], flt.throrqst[0]);
    }
    EXPECT_EQ(set.parkbrake, 0);

    // For this engine type, the same pairs switch fadec_on: 2 with 3 clears it, 2 with 4 sets it.
    pln.entype = 3;
    stick.buttons = 0x6;
    frame();
    EXPECT_EQ(set.fadec_on, 0);
    stick.buttons = 0xA;
    frame();
    EXPECT_EQ(set.fadec_on, 1);
}

TEST_F(Joystick, InitFindsTheFirstStickThatAnswers)
{
    plugged_id = 1;
    EXPECT_EQ(JOY_init(), 1);
    EXPECT_EQ(set.controls_type, 16);
    EXPECT_TRUE(notices.empty());

    plugged_id = -1;
    EXPECT_EQ(JOY_init(), 0);
    EXPECT_EQ(set.controls_type, -1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("Flight control will therefore be with the mouse."), std::string::npos);
    // Nothing of another system's menus to look for.
    for (const char* other : {"My Computer", "Control Panel", "Game Devices", "Windows", "Macintosh"})
        EXPECT_EQ(notices[0].find(other), std::string::npos) << notices[0];
    // After a failed init, a frame leaves pitch at 0.
    frame();
    EXPECT_EQ(ptch, 0);
    JOY_close();
}

TEST(JoyForce, CodesBecomeEffects)
{
    // Code 27 first stops the springs; the last step checks the same.
    JOY_force(27, 0, 0, 0);
    struct Expect {
        int effect, active, level, centre, period, direction, length;
    };
    struct {
        int type, a1, a2, a3;
        std::vector<Expect> after;
    } steps[] = {
        {26, 50, 370, 3000, {{PLAT_FF_JOLT, 1, 16383, 0, 0, 1000, 2500}}},
        {26, 150, -90, -5, {{PLAT_FF_JOLT, 1, 32767, 0, 0, 27000, 0}}},
        {19, 150, -40, 120, {{PLAT_FF_X_SPRING, 1, 32767, 32767, 0, 0, 0}, {PLAT_FF_Y_SPRING, 1, 32767, -13106, 0, 0, 0}}},
        {20, 50, 80, 0, {{PLAT_FF_X_VIBRATION, 1, 16383, 0, 20, 0, 0}}},
        {21, 100, 10, 0, {{PLAT_FF_Y_VIBRATION, 1, 32767, 0, 100, 0, 0}}},
        {22, 0, 0, 0, {{PLAT_FF_X_VIBRATION, 0, 16383, 0, 20, 0, 0}, {PLAT_FF_Y_VIBRATION, 1, 32767, 0, 100, 0, 0}}},
        {23, 0, 0, 0, {{PLAT_FF_Y_VIBRATION, 0, 32767, 0, 100, 0, 0}}},
        {24, 70, 0, 0, {{PLAT_FF_BUFFETING, 1, 22936, 0, 83, 0, 0}}},
        {99, 1, 1, 1, {{PLAT_FF_BUFFETING, 1, 22936, 0, 83, 0, 0}}},
        {25, 0, 0, 0, {{PLAT_FF_BUFFETING, 0, 22936, 0, 83, 0, 0}, {PLAT_FF_X_SPRING, 1, 32767, 32767, 0, 0, 0}}},
        {27, 0, 0, 0, {{PLAT_FF_X_SPRING, 0, 32767, 32767, 0, 0, 0}, {PLAT_FF_Y_SPRING, 0, 32767, -13106, 0, 0, 0}}},
    };
    for (auto& s : steps) {
        JOY_force(s.type, s.a1, s.a2, s.a3);
        for (auto& e : s.after) {
            plat_ff_effect got;
            plat_ff_effect_of(e.effect, &got);
            std::string at = "JOY_force(" + std::to_string(s.type) + ") effect " + std::to_string(e.effect);
            EXPECT_EQ(got.active, e.active) << at;
            EXPECT_EQ(got.level, e.level) << at;
            EXPECT_EQ(got.centre, e.centre) << at;
            EXPECT_EQ(got.period_ms, e.period) << at;
            EXPECT_EQ(got.direction, e.direction) << at;
            EXPECT_EQ(got.length_ms, e.length) << at;
        }
    }
}
