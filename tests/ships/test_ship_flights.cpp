// The ships and the rig in the simulator's own frames at KSBD over the bundled world: where the
// world window puts them, the carrier's catapult and wires and the rig's helideck under the
// flying trainer, the rig's and a building's sides run into, a culled vessel, and how they look
// (screenshots kept beside this test).
#include "tests/support/ksbd_world.h"
#include "tests/support/screenshot.h"
#include "tests/support/trainer.h"

#include "cockpit/P_INIT.h"
#include "records/cockpit_state.h"
#include "records/flight_state.h"
#include "flight/start_placement.h"
#include "shell/DO_APP.h"
#include "shell/INITGEN.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"
#include "world/INITNAV.h"
#include "world/terrain_grid.h"
#include "records/world_state.h"
#include "world/world_services.h"
#include "world/scene_drawing_rules.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
std::vector<unsigned char> shot;

int (*const vessel_flags[3])[GRID_J] = {frig_on_poly, carr_on_poly, oilr_on_poly};
const char* const vessel_names[3] = {"frigate", "carrier", "rig"};

// Centre of the first cell (in i, then j order) of square q holding the vessel; 0 when none.
int vessel_in_square(int v, int q, float* c)
{
    int i0 = (q % 3) * 59, j0 = (q / 3) * 79;
    for (int i = i0; i < i0 + 59; ++i)
        for (int j = j0; j < j0 + 79; ++j) {
            if (!vessel_flags[v][i][j]) continue;
            for (int k = 0; k < 3; ++k) c[k] = 0.5f * (planexyz[i][j][k] + planexyz[i + 1][j + 1][k]);
            return 1;
        }
    return 0;
}

int count_in_square(int v, int q)
{
    int i0 = (q % 3) * 59, j0 = (q / 3) * 79, n = 0;
    for (int i = i0; i < i0 + 59; ++i)
        for (int j = j0; j < j0 + 79; ++j) n += vessel_flags[v][i][j] != 0;
    return n;
}

// The frame drawn so far, read into shot without keeping it.
void read_frame()
{
    shot.resize(800 * 600 * 3);
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, shot.data());
}

// Pixels of shot below the menu bar (its top rows: the shot runs bottom up) that match.
int count_below_menus(bool (*match)(const unsigned char*))
{
    int n = 0;
    for (size_t k = 0; k < 3 * 800 * 580; k += 3) n += match(&shot[k]);
    return n;
}

class ShipFlights : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        start_at_ksbd();
        fill_ship_shapes();   // the start-up's general initialisation, which the support skips
        init_panel_layout();
        MACIBM_startwind(0);
        // The flight's first second tick loads the scenery's textures: a second parked at KSBD.
        park_at_ksbd();
        msc.paused = 0;
        msc.prd = 0.05f;
        set.controls_type = -1;
        frames(1.5f);
    }

    void SetUp() override
    {
        // A flight near a western or southern vessel slides the window; each test starts at home.
        if (env.lat_sou != 33 || env.lon_wes != -119) {
            env.lat_sou = 33;
            env.lon_wes = -119;
            load_region();
        }
        park_at_ksbd();
        // The period adapts to the clock's time since the flight last looked
        // at it, which the last test's frames (paused ones too) left anywhere:
        // one look now, so that each test flies at the period it is given.
        msc.paused = 0;
        msc.prd = 0.05f;
        msc.cntr = 9;
        frame();
        park_at_ksbd();
        msc.locl_time = 12 * 3600;
        atm.cld_type = 0;
        atm.vis_mult = 1;
        atm.level = 0;
        atm.strike_stop_time = 0;
        atm.rate_change = 0;   // the weather holds still
        set.controls_type = -1;   // no stick: the yoke stays centred
        mnw.menu_up = -1;
        mnw.topwin = 0;
        mnw.mouse_clicked = mnw.delay_dragging = 0;
        msc.prd = 0.05f;
        msc.paused = 0;
    }

    // One simulator frame: the flight step, then the scene, the clock keeping pace.
    static void frame()
    {
        mnw.time_elapsed += msc.prd;
        APPLICATION_update();
    }

    static void frames(float seconds)
    {
        for (float t = 0; t < seconds; t += msc.prd) frame();
    }

    // A click on the panel's parking-brake switch, taken by one frame.
    static void release_parking_brake()
    {
        mnw.mx = osrad + 529;
        mnw.my = 12;
        mnw.mouse_clicked = 1;
        frame();
        mnw.mouse_clicked = 0;
    }

    // The custom start at the vessel's point c plus (dx, dy, dz), heading psi, speed v.
    static void start_over(const float* c, float dx, float dy, float dz, float psi, float v)
    {
        set.cus_X = c[0] + dx;
        set.cus_Y = c[1] + dy;
        set.cus_Z = c[2] + dz;
        set.cus_psi = psi;
        set.cus_v = v;
        set_fltvars(10);
    }

    // The vessel of the south-west square nearest the start airport.
    static void vessel(int v, float* c) { ASSERT_TRUE(vessel_in_square(v, 0, c) || vessel_in_square(v, 1, c)); }
};
} // namespace

TEST_F(ShipFlights, EachCoastalSquareSouthWestOfKsbdHoldsOneOfEachVessel)
{
    // KSBD's window: squares 0 and 1 are the coast from Santa Barbara Island to Dana Point.
    EXPECT_EQ(env.lat_sou, 33);
    EXPECT_EQ(env.lon_wes, -119);
    for (int q : {0, 1})
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE(vessel_names[v]);
            EXPECT_EQ(count_in_square(v, q), 1) << "square " << q;
            float c[3];
            if (!vessel_in_square(v, q, c)) continue;
            int i = -1, j = -1;
            find_local_h(c[0], c[2], &i, &j, 0);
            EXPECT_TRUE(on_water[i][j]) << "standing in the sea";
        }
}

TEST_F(ShipFlights, ACulledVesselSetsNoFlags)
{
    struct {
        const char* what;
        int vessel;
        int overcast;   // the eye above tops that hide the sea, whose cells the frame culls
        int carr, frig, obs;
    } cases[] = {
        {"carrier in clear air", 1, 0, 1, 0, 0},   {"carrier under the tops", 1, 1, 0, 0, 0},
        {"frigate in clear air", 0, 0, 0, 1, 0},   {"frigate under the tops", 0, 1, 0, 0, 0},
        {"rig in clear air", 2, 0, 0, 0, 1},       {"rig under the tops", 2, 1, 0, 0, 0},
    };
    const float over_deck[3][2] = {{0, 55}, {-5, 105}, {0, 80}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        float p[3];
        vessel(c.vessel, p);
        start_over(p, over_deck[c.vessel][0], 3000, over_deck[c.vessel][1], 0, 60);
        if (c.overcast) {
            atm.cld_type = 1;
            atm.baseMSL = 1500;
            atm.topsMSL = 2000;
        }
        msc.paused = 1;
        frame();
        frame();
        EXPECT_EQ(env.over_carr, c.carr);
        EXPECT_EQ(env.over_frig, c.frig);
        EXPECT_EQ(env.over_obs, c.obs);
        EXPECT_EQ(env.surf_type, c.carr + c.frig + c.obs ? 27 : 32);
    }
}

TEST_F(ShipFlights, TheCatapultHoldsTheTrainerUntilTheBrakeIsReleased)
{
    set_fltvars(21);
    ASSERT_EQ(flt.cat_stage, 3);
    for (int e = 0; e < 4; ++e) flt.throrqst[e] = 1;   // full power against the hold
    double x0 = flt.X, z0 = flt.Z;
    float deck = (float)flt.Y - pln.h_eqlbm;
    for (float t = 0; t < 3; t += msc.prd) {
        frame();
        if (t < 0.2f) continue;
        ASSERT_EQ(flt.cat_stage, 3) << t;
        ASSERT_EQ(env.surf_type, 27) << t;
        ASSERT_EQ(env.over_carr, 1) << t;
    }
    EXPECT_NEAR(flt.X, x0, 0.5);
    EXPECT_NEAR(flt.Z, z0, 0.5);
    EXPECT_NEAR(flt.Y - pln.h_eqlbm, deck, 0.5) << "standing on the deck";
    EXPECT_LT(flt.v, 0.5f);
    // The frame that drew the carrier put its beacons in the navaid table, on 108.00 MHz.
    for (int n : {env.navmax - 1, env.navmax}) {
        EXPECT_EQ(nav_f12[n], 10800);
        EXPECT_EQ(nav_inreg[n], 1);
    }
    EXPECT_EQ(nav_type[env.navmax], 6);

    release_parking_brake();
    EXPECT_EQ(set.parkbrake, 0);
    EXPECT_EQ(flt.cat_stage, 4);

    float t = 0;
    while (flt.cat_stage == 4 && t < 10) {
        frame();
        t += msc.prd;
    }
    EXPECT_EQ(flt.cat_stage, 5) << "off the deck";
    EXPECT_LT(t, 6);
    EXPECT_GT(flt.v, 0.9f * msc.est_Vs) << "flying speed at the bow";
    double run = std::hypot(flt.X - x0, flt.Z - z0);
    EXPECT_GT(run, 80);
    EXPECT_LT(run, 200);
}

// The gear-deflection channel (39) as the graph records it, after a launch
// from the catapult: once the wheels leave the deck, over the water, it
// reads no deflection.
TEST_F(ShipFlights, AfterACatapultLaunchTheGearDeflectionChannelReadsNothingInTheAir)
{
    set.grfout = 1;
    set.grfsel[0] = 39;
    for (int g = 1; g < 4; ++g) set.grfsel[g] = -1;
    auto graphed = [](int k) { return grf.data[0][k][grf.cntr]; };
    set_fltvars(21);
    for (int e = 0; e < 4; ++e) flt.throrqst[e] = 1;
    frames(1);
    EXPECT_GT(graphed(1), 0.05f) << "the left main wheel rests on the deck";
    release_parking_brake();   // and with it the catapult
    ASSERT_EQ(flt.cat_stage, 4);
    float t = 0;
    for (; flt.cat_stage == 4 && t < 10; t += msc.prd) frame();
    ASSERT_EQ(flt.cat_stage, 5);
    // From a second past the bow on: the frame that leaves the deck still
    // finds the wheels on it.
    int airborne = 0;
    float off_deck = 0;
    for (t = 0; t < 15; t += msc.prd) {
        frame();
        off_deck = env.over_carr ? 0 : off_deck + msc.prd;
        if (off_deck < 1 || flt.Y - env.localh_cg < 3) continue;
        ++airborne;
        for (int k = 0; k < 3; ++k)
            ASSERT_EQ(graphed(k), 0) << "wheel " << k << " at " << off_deck << " s off the deck, "
                                     << (flt.Y - env.localh_cg) / 0.3048 << " ft up";
    }
    EXPECT_GT(airborne, 100) << "frames in the air over the water";
    set.grfout = 0;
    set.grfsel[0] = -1;
}

TEST_F(ShipFlights, AHookDownLandingTrapsInAboutAHundredMetres)
{
    float c[3];
    vessel(1, c);
    struct {
        const char* what;
        int hook;
        float lo, hi;   // the run from the wires' aft edge to the stop, m
    } cases[] = {{"hook down", 1, 85, 110}, {"hook up", 0, 150, 1e9f}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        // Just above the deck aft of the wires, along the angled deck at approach speed.
        float v = 1.2f * msc.est_Vs;
        start_over(c, -3, CARRIER_DECK_H + pln.h_eqlbm + 0.3f, 150, 352, v);
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = 0;
        set.parkbrake = 0;   // no pilot lands on the parking brake
        ins.hook_down = k.hook;
        double x0 = 0, z0 = 0, run = 0;
        int caught = 0;
        for (float t = 0; t < 8; t += msc.prd) {
            frame();
            if (!caught && (flt.wired || flt.Z < c[2] + 136)) {
                caught = 1;
                x0 = flt.X, z0 = flt.Z;
            }
            if (caught) run = std::fmax(run, std::hypot(flt.X - x0, flt.Z - z0));
        }
        ASSERT_TRUE(caught);
        EXPECT_GE(run, k.lo);
        EXPECT_LE(run, k.hi);
        if (k.hook) {
            EXPECT_EQ(env.over_carr, 1) << "stopped on the deck";
            EXPECT_NEAR(flt.Y - pln.h_eqlbm, c[1] + CARRIER_DECK_H, 0.5);
        }
    }
}

TEST_F(ShipFlights, TheTrainerParkedOnTheRigsHelideckRestsAtItsHeight)
{
    float c[3];
    vessel(2, c);
    start_over(c, 0, OILRIG_DECK_H + pln.h_eqlbm + 0.2f, 80, 0, 0);
    frames(5);
    EXPECT_EQ(env.over_obs, 1);
    EXPECT_EQ(env.surf_type, 27);
    EXPECT_FLOAT_EQ(env.obj_height, c[1] + 62);
    EXPECT_NEAR(env.localh_cg, c[1] + 62, 0.01);
    EXPECT_NEAR(flt.Y - pln.h_eqlbm, c[1] + 62, 0.3);
    EXPECT_LT(std::fabs(flt.vY), 0.1f);
    EXPECT_LT(flt.v, 0.1f);
}

namespace {
// The nearest standard building with a roof to (x, z) whose footprint is at
// least `wide` metres each way and whose roof stands `tall` metres over the
// ground at its middle: its slot, or -1.
int nearest_building(float x, float z, float wide, float tall)
{
    int best = -1;
    float nearest = 9.9e9f;
    for (int o = 0; o < OBJ_CAP; ++o) {
        const building_kind* k = building_of(obj_type[o]);
        if (!k || !k->roof_tex) continue;
        const float(*roof)[3] = obj_xyz[o][k->imax];
        float cx = 0.5f * (roof[1][0] + roof[3][0]), cz = 0.5f * (roof[1][2] + roof[3][2]);
        int i = -1, j = -1;
        float ground = find_local_h(cx, cz, &i, &j, 0);
        if (std::fabs(roof[1][0] - roof[3][0]) < wide || std::fabs(roof[1][2] - roof[3][2]) < wide) continue;
        if (roof[0][1] - ground < tall || on_water[i][j]) continue;
        float d = pythag(cx - x, cz - z);
        if (d < nearest) nearest = d, best = o;
    }
    return best;
}
} // namespace

// Rolling into a building's side, or flying low into the rig's, is a crash
// and a restart at the field; the roof above the aircraft never lifts it up
// the wall.
TEST_F(ShipFlights, RunningIntoTheSideOfABuildingOrTheRigCrashesAndNeverClimbs)
{
    int o = nearest_building((float)flt.X, (float)flt.Z, 5, 10);
    ASSERT_GE(o, 0) << "no building near KSBD";
    const float(*roof)[3] = obj_xyz[o][building_of(obj_type[o])->imax];
    float building[3] = {0.5f * (roof[1][0] + roof[3][0]), 0, 0.5f * (roof[1][2] + roof[3][2])};
    int i = -1, j = -1;
    building[1] = find_local_h(building[0], building[2], &i, &j, 0);
    float rig[3];
    vessel(2, rig);

    const struct {
        const char* what;
        const float* c;
        float dz;   // the middle of the deck or roof south of c, m
        float up;   // start height over the ground or the sea, m
    } cases[] = {
        {"rolling into a building at 78 kt", building, 0, 0},
        {"flying into the rig 10 m over the sea", rig, 80, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // 120 m west of the middle, heading east at 78 kt: the wall is met
        // about a second and a half later.
        start_over(c.c, -120, c.up + (c.up > 0 ? 0 : pln.h_eqlbm), c.dz, 90, 78 * con.ktstomsc);
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = c.up > 0 ? 0.6f : 0;
        flt.heat = 1;   // no carburettor ice, whose notice the crash would show
        for (float& ice : msc.carb_ice) ice = 0;
        float highest = 0, fastest_climb = 0;
        int restarted = 0;
        for (float t = 0; t < 6 && !restarted; t += msc.prd) {
            double x = flt.X, z = flt.Z;
            frame();
            restarted = pythag((float)(flt.X - x), (float)(flt.Z - z)) > 500;
            if (restarted) break;
            highest = std::max(highest, (float)flt.Y - c.c[1]);
            fastest_climb = std::max(fastest_climb, (float)flt.vY);
        }
        EXPECT_EQ(restarted, 1) << "flying on at " << flt.X - c.c[0] << ", " << flt.Y - c.c[1] << " m";
        EXPECT_LT(highest, c.up + 5);
        EXPECT_LT(fastest_climb * con.msctofpm, 1000);
    }
}

// A runway lies on the ground, whatever lies beside it: rolling off KSBD's
// first runway and back on at taxi speed is no crash, where the ground beside
// it lies as the world window lays it (0.2 m below) and where it stands 3.3 m
// below (a terrain square laid lower than its airport). Back on over the low
// step the wheels climb onto the runway; below the high one they roll on
// the ground beneath, never thrown up it. Only a building's, the rig's or a
// ship's side is a wall.
TEST_F(ShipFlights, RollingOffTheRunwayAndBackOnAtTaxiSpeedIsNoCrash)
{
    const int a = msc.loc_apt_wrl;
    const float h = apt_h[a], half_w = 0.5f * apt_width[a][0];
    const int hdg = apt_hdng[a][0];
    const float along[2] = {std::sin(hdg * con.degtorad), -std::cos(hdg * con.degtorad)};
    const float left[2] = {along[1], -along[0]};
    // 600 m down the runway from the parked aircraft, beside it on the left,
    // where no taxiway or connector lies.
    const float centre[2] = {(float)flt.X + 600 * along[0], (float)flt.Z + 600 * along[1]};

    const struct {
        const char* what;
        float step;     // the ground beside the runway below it, m
        float across;   // start, m left of the centre line
        float turn;     // heading from the runway's, degrees
        float end_h;    // where the wheels end, m below the runway
    } cases[] = {
        {"rolling off onto the ground 0.2 m below", 0.2f, half_w - 6, -90, 0.2f},
        {"rolling back on from it", 0.2f, half_w + 6, 90, 0},
        {"rolling off onto the ground 3.3 m below", 3.3f, half_w - 6, -90, 3.3f},
        {"rolling back from it against the runway's step", 3.3f, half_w + 6, 90, 3.3f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto& column : planexyz)
            for (auto& p : column)
                if (pythag(p[0] - centre[0], p[2] - centre[1]) < 5000) p[1] = h - c.step;
        float start[3] = {centre[0] + c.across * left[0], c.across < half_w ? h : h - c.step,
                          centre[1] + c.across * left[1]};
        start_over(start, 0, pln.h_eqlbm, 0, (float)hdg + c.turn, 6);
        set.parkbrake = 0;
        for (int e = 0; e < 4; ++e) flt.throrqst[e] = 0.3f;
        flt.heat = 1;   // no carburettor ice, whose notice the crash would show
        for (float& ice : msc.carb_ice) ice = 0;
        int restarted = 0;
        float highest = -99;
        for (float t = 0; t < 4 && !restarted; t += msc.prd) {
            double x = flt.X, z = flt.Z;
            frame();
            restarted = pythag((float)(flt.X - x), (float)(flt.Z - z)) > 20;
            highest = std::max(highest, (float)(flt.Y - pln.h_eqlbm) - h);
        }
        EXPECT_EQ(restarted, 0) << "a crash and a restart";
        EXPECT_GT(pythag((float)flt.X - start[0], (float)flt.Z - start[2]), 12) << "it did not roll across the edge";
        EXPECT_NEAR(flt.Y - pln.h_eqlbm, h - c.end_h, 0.15f);
        EXPECT_LT(highest, 0.5f);
    }
    load_region();   // the ground as it was, for the next test
}

TEST_F(ShipFlights, TheCarrierFromTheChaseViewAtNoon)
{
    set_fltvars(21);
    frames(0.5f);   // in the cockpit view every start gives, the eye at the aircraft
    set.view_type = 516;   // then the chase view, as the View menu picks it: beside the panel
    // A second down the catapult, then paused: the chase camera glides in behind the flight path.
    set.parkbrake = 0;
    flt.cat_stage = 4;
    frames(1);
    ASSERT_EQ(flt.cat_stage, 4);
    msc.paused = 1;
    for (int k = 0; k < 100; ++k) frame();
    take_screenshot(SHOT_DIR, "ship_flights_carrier_noon", shot);
    // The grey deck and hull fill much of the view below the sea's horizon.
    int grey = count_below_menus([](const unsigned char* p) {
        return std::abs(p[0] - p[1]) < 14 && std::abs(p[1] - p[2]) < 14 && p[0] > 50 && p[0] < 200;
    });
    EXPECT_GT(grey, 50000);
}

TEST_F(ShipFlights, EachVesselIsLitAtNight)
{
    struct {
        int vessel;
        float up, south;   // the eye from the vessel, m
        int lights, red;   // at least this many more pixels lit with its lights on, and red at night
        const char* shot;
    } cases[] = {
        {2, 120, 800, 20, 3, "ship_flights_rig_night"},
        {0, 40, 400, 10, 3, "ship_flights_frigate_night"},
        {1, 60, 800, 15, 0, "ship_flights_carrier_night"},
    };
    auto bright = [](const unsigned char* p) { return p[0] > 200 && p[1] > 200 && p[2] > 130; };
    auto red = [](const unsigned char* p) { return p[0] > 150 && p[1] < 60 && p[2] < 60; };
    for (const auto& k : cases) {
        SCOPED_TRACE(vessel_names[k.vessel]);
        SetUp();
        float c[3];
        vessel(k.vessel, c);
        start_over(c, 0, k.up, k.south, 0, 0);
        set.view_type = 521;   // the whole screen, no HUD
        set.view_is_fullscreen = 1;
        msc.paused = 1;
        msc.elap_time = 0.785f;   // the red lights at the top of their pulse
        // The lights come on just after five in the evening; the light of the day barely changes.
        int lit[2];
        for (int on = 0; on < 2; ++on) {
            msc.locl_time = 17 * 3600 + on * 180;
            frame();
            frame();
            read_frame();
            lit[on] = count_below_menus(bright);
        }
        EXPECT_GE(lit[1] - lit[0], k.lights) << "deck and mast-top lights";
        msc.locl_time = 0;
        frame();
        take_screenshot(SHOT_DIR, k.shot, shot);
        EXPECT_GE(count_below_menus(red), k.red) << "red beacons";
    }
}
