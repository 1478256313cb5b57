// Panel clicks as a table: aircraft, point, how the click comes, the field it
// moves, before and after.
#include "panel_support.h"

#include "cockpit/P_UPDATE.h"
#include "flight/start_placement.h"
#include "flight/timed_managers.h"
#include "records/cockpit_state.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"
#include "world/INITNAV.h"
#include "records/world_state.h"
#include "shell/DO_APP.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

float alt_ft()
{
    return ott.al_hold * con.mtrstoft;
}

} // namespace

TEST_F(Panel, ClicksTable)
{
    struct {
        const char* what;
        std::function<void()> aircraft;   // also sets the value before
        std::function<float()> x, y;
        click_kind how;
        std::function<float()> field;
        float after;
    } cases[] = {
        {"altitude hold up", [] { ott.al_hold = 1000 * con.fttomtrs; }, [] { return 315.0f; }, [] { return 320.0f; },
         PRESS, alt_ft, 1100},
        {"altitude hold down", [] { ott.al_hold = 1000 * con.fttomtrs; }, [] { return 315.0f; }, [] { return 310.0f; },
         PRESS, alt_ft, 900},
        {"altitude hold held at the ceiling", [] { ott.al_hold = 89990 * con.fttomtrs; }, [] { return 315.0f; },
         [] { return 320.0f; }, HELD, alt_ft, 90000},
        {"vertical-speed hold rounded", [] { ott.vv_hold = 140 * con.fpmtomsc; }, [] { return 400.0f; },
         [] { return 320.0f; }, PRESS, [] { return ott.vv_hold * con.msctofpm; }, 200},
        {"airspeed hold floor", [] { ott.as_hold = 3; }, [] { return 485.0f; }, [] { return 305.0f; }, KEY,
         [] { return ott.as_hold; }, 0},
        {"altitude hold lifts a small vertical speed", [] { ott.vv_hold = 200 * con.fpmtomsc; },
         [] { return osrad + 570; }, [] { return 90.0f; }, PRESS, [] { return ott.vv_hold * con.msctofpm; }, 500},
        {"altitude hold keeps a large descent", [] { ott.vv_hold = -800 * con.fpmtomsc; },
         [] { return osrad + 570; }, [] { return 90.0f; }, PRESS, [] { return ott.vv_hold * con.msctofpm; }, -800},
        {"vertical-speed hold takes the climb", [] { flt.vY = 3.5; }, [] { return osrad + 590; }, [] { return 90.0f; },
         PRESS, [] { return ott.vv_hold; }, 3.5f},
        {"HSI course click", [] { nav.obs[1] = 359.5f; }, [] { return ins.x_loc[6] - 25; },
         [] { return ins.y_loc[6] - 50; }, PRESS, [] { return nav.obs[1]; }, 0.5f},
        {"HSI course held", [] { nav.obs[1] = 10; }, [] { return ins.x_loc[6] - 50; },
         [] { return ins.y_loc[6] - 50; }, HELD, [] { return nav.obs[1]; }, 7},
        {"HSI course on the glass panel, 30 lower",
         [] {
             Panel::jet();
             nav.obs[1] = 10;
         },
         [] { return ins.x_loc[6] - 25; }, [] { return ins.y_loc[6] - 80; }, PRESS, [] { return nav.obs[1]; }, 11},
        {"heading bug wraps", [] { nav.hdsel = 1; }, [] { return ins.x_loc[6] + 35; },
         [] { return ins.y_loc[6] - 50; }, HELD, [] { return (float)nav.hdsel; }, 358},
        {"baro on round dials", [] { ins.baro = 29.92f; }, [] { return ins.x_loc[10]; },
         [] { return ins.y_loc[10] + 5; }, PRESS, [] { return ins.baro; }, 29.923f},
        {"baro limited", [] { ins.baro = 28.001f; }, [] { return ins.x_loc[10]; }, [] { return ins.y_loc[10] - 5; },
         HELD, [] { return ins.baro; }, 28},
        {"replay boxes overlap: the later wins", [] { set.replay_mode = 1; }, [] { return 391.0f; },
         [] { return 550.0f; }, PRESS, [] { return (float)set.replay_mode; }, 3},
        {"replay buttons only while replaying", [] { set.replay_mode = 0; }, [] { return 351.0f; },
         [] { return 550.0f; }, PRESS, [] { return (float)set.replay_mode; }, 0},
        {"timer start then reset on the shared edge",
         [] {
             msc.timr_time = 42;
             msc.timer_running = 0;
         },
         [] { return ins.x_loc[4] - 15; }, [] { return ins.y_loc[4] - 70; }, PRESS,
         [] { return msc.timr_time + 1000 * msc.timer_running; }, 1000},
        {"timer start adds a second", [] { msc.timr_time = 42; }, [] { return ins.x_loc[4] - 30; },
         [] { return ins.y_loc[4] - 70; }, PRESS, [] { return msc.timr_time; }, 43},
        {"audio selector: ADF", [] { nav.radout = 2; }, [] { return osrad + 550; }, [] { return 290.0f; }, PRESS,
         [] { return (float)nav.radout; }, 4},
        {"audio selector: NAV 2", [] { nav.radout = 2; }, [] { return osrad + 590; }, [] { return 290.0f; }, PRESS,
         [] { return (float)nav.radout; }, 1},
        {"NAV 2 megahertz up", [] { nav.nf[1] = 11170; }, [] { return osrad + 600; }, [] { return 180.0f; },
         PRESS, [] { return (float)nav.nf[1]; }, 11270},
        {"COM 2 kHz down", [] { nav.cf[1] = 12100; }, [] { return osrad + 560; }, [] { return 160.0f; }, HELD,
         [] { return (float)nav.cf[1]; }, 12195},
        {"transponder digit", [] { nav.tran2 = 7; }, [] { return osrad + 590; }, [] { return 135.0f; }, PRESS,
         [] { return (float)nav.tran2; }, 0},
        {"ident", [] { ins.reply_time2 = 0; }, [] { return osrad + 540; }, [] { return 150.0f; }, PRESS,
         [] { return ins.reply_time2; }, 505},
        {"parking brake releases the catapult", [] { flt.cat_stage = 3; }, [] { return osrad + 520; },
         [] { return 10.0f; }, KEY, [] { return flt.cat_stage + 10 * set.parkbrake; }, 14},
        {"aileron trim at 0.1 per second", [] { flt.ail_trim = 0; }, [] { return osrad + 600; },
         [] { return 50.0f; }, HELD, [] { return flt.ail_trim; }, 0.005f},
        {"jet throttle: a fresh click low stays forward",
         [] {
             Panel::jet();
             flt.throrqst[0] = 0.5f;
         },
         [] { return oseng + thro_x[0] + 3; }, [] { return 10.0f; }, PRESS,
         [] { return flt.throrqst[0] + 10 * flt.revving_thrust[0]; }, 0.01316f},
        {"jet throttle dragged low reverses", [] { Panel::jet(); }, [] { return oseng + thro_x[0] + 3; },
         [] { return 11.0f; }, HELD, [] { return flt.throrqst[0] + 10 * flt.revving_thrust[0]; }, 11},
        {"propeller reverse is fixed",
         [] {
             Panel::jet();
             pln.entype = 3;
         },
         [] { return oseng + thro_x[1] + 3; }, [] { return 11.0f; }, HELD,
         [] { return flt.throrqst[1] + 10 * flt.revving_thrust[1]; }, 10.05f},
        {"failed reverser lock reverses",
         [] {
             Panel::jet();
             rel.revlok[0] = 0;
         },
         [] { return oseng + thro_x[0] + 3; }, [] { return 59.0f; }, PRESS,
         [] { return flt.throrqst[0] + 10 * flt.revving_thrust[0]; }, 11},
        {"all-engines strip", [] { Panel::jet(); }, [] { return oseng + 675; }, [] { return 59.0f; }, PRESS,
         [] { return flt.throrqst[0] + flt.throrqst[1]; }, 2},
        {"throttle clears the throttle potentiometer", [] { set.thro_pot = 1; }, [] { return oseng + thro_x[0] + 3; },
         [] { return 35.0f; }, PRESS, [] { return (float)set.thro_pot; }, 0},
        {"flaps in quarter steps", [] { pln.flapEQ = 1; }, [] { return oseng + 660; }, [] { return 119.0f; }, PRESS,
         [] { return flt.flaprqst; }, 0.25f},
        {"speed brake armed only with the automatic one",
         [] {
             pln.sbrkEQ = 1;
             pln.autosbrkEQ = 0;
             flt.sbrk = 2;
         },
         [] { return oseng + 705; }, [] { return 125.0f; }, HELD, [] { return (float)flt.sbrk; }, 0},
        {"speed brake armed",
         [] {
             pln.sbrkEQ = 1;
             pln.autosbrkEQ = 1;
         },
         [] { return oseng + 705; }, [] { return 125.0f; }, HELD, [] { return (float)flt.sbrk; }, -1},
        {"elevator trim wheel", [] { flt.elv_trim = 0; }, [] { return oseng + 787; }, [] { return 90.0f; }, HELD,
         [] { return flt.elv_trim; }, 0.005f},
        {"elevator trim inert with its system failed", [] { rel.sttrim = 0; }, [] { return oseng + 787; },
         [] { return 90.0f; }, HELD, [] { return flt.elv_trim; }, 0},
    };
    for (auto& c : cases) {
        Panel::SetUp();
        c.aircraft();
        click(c.x(), c.y(), c.how);
        EXPECT_NEAR(c.field(), c.after, 1e-3) << c.what;
    }
}

TEST_F(Panel, JettisonPutsOutTheFiresWithin100Metres)
{
    pln.jettisonEQ = 1;
    flt.m_jettison = 300;
    flt.X = 1000;
    flt.Y = 200;
    flt.Z = -500;
    const float off[3] = {50, 150, 99};
    for (int f = 0; f < 3; ++f) {
        scn.fire_on[f] = 1;
        scn.firexyz[f][0] = 1000;
        scn.firexyz[f][1] = 200 - off[f];
        scn.firexyz[f][2] = -500;
    }
    click(650, 320, PRESS);
    EXPECT_EQ(flt.m_jettison, 0);
    EXPECT_EQ(scn.fire_on[0], 0);
    EXPECT_EQ(scn.fire_on[1], 1);
    EXPECT_EQ(scn.fire_on[2], 0);
}

TEST_F(Panel, HeldSwitchesActOnceWhileKnobsRepeat)
{
    pln.HUDtype = 2;
    pln.gear_retract = 1;
    ins.HUD_on = 0;
    set.gear_handle = 0;
    ott.al_hold = 0;
    msc.paused = 0;
    struct {
        float x, y;
    } points[] = {{40, 320}, {osrad + 625, 30}, {315, 320}, {760, 320}, {osrad + 510, 90}};
    for (auto& p : points) {
        click(p.x, p.y, PRESS);
        for (int f = 0; f < 30; ++f) click(p.x, p.y, HELD);
    }
    EXPECT_EQ(ins.HUD_on, 1);
    EXPECT_EQ(set.gear_handle, 1);
    EXPECT_EQ(std::count(sounds_started.begin(), sounds_started.end(), 6), 1);   // the gear sound once
    EXPECT_NEAR(alt_ft(), 3100, 0.5);   // the press and 30 held frames
    EXPECT_EQ(msc.paused, 1);
    EXPECT_EQ(ott.HDSLCT, 1);
    // Legs with a failed extension never arrive; the others in 3 to 5 s.
    EXPECT_GE(set.gear_time[0], 503);
    EXPECT_LE(set.gear_time[0], 505);

    // Keys act as clicks each time they come.
    click(760, 320, KEY);
    click(760, 320, KEY);
    EXPECT_EQ(msc.paused, 1);
    rel.lagear[2] = 0;
    click(osrad + 625, 30, KEY);
    EXPECT_EQ(set.gear_handle, 0);
    EXPECT_EQ(set.gear_time[2], 9.9e9f);
}

TEST_F(Panel, AutopilotLateralModesExcludeEachOther)
{
    click(osrad + 500, 90, PRESS);   // heading select
    click(osrad + 545, 90, PRESS);   // NAV 2
    EXPECT_EQ(ott.HDSLCT, 0);
    EXPECT_EQ(ott.NAV[1], 1);
    ott.ALHOLD = ott.VVHOLD = 1;
    click(osrad + 610, 90, PRESS);   // glide slope
    EXPECT_EQ(ott.GS2, 1);
    EXPECT_EQ(ott.ALHOLD + ott.VVHOLD, 0);
    click(osrad + 630, 90, PRESS);   // airspeed hold alone
    EXPECT_EQ(ott.ASHOLD, 1);
    EXPECT_EQ(ott.GS2, 1);
}

namespace {

struct Gps : Panel {
    void SetUp() override
    {
        Panel::SetUp();
        pln.supptype = 2;
        env.navmax = 5;
        const int types[6] = {2, 7, 2, 8, 2, 9};
        const char* ids[6] = {"ABC", "OM", "XYZ", "MM", "QRS", "IM"};
        for (int n = 0; n < 6; ++n) {
            nav_type[n] = types[n];
            std::memset(::nav_id[n], 0, 5);
            std::strcpy(::nav_id[n], ids[n]);
        }
        env.aptmax = 1;
        std::strcpy(apt_id[0], "KAAA");
        std::strcpy(apt_id[1], "KBBB");
    }
};

} // namespace

TEST_F(Gps, ScrollThroughTheModesTargets)
{
    nav.gps_index_mode = 2;
    nav.gps_index = 0;
    nav.gps_scroll_mode = 0;
    click(osrad + 546, 225, PRESS);   // scroll up: the next NDB
    EXPECT_EQ(nav.gps_index, 2);
    EXPECT_EQ(nav.gps_ndb_index, 2);
    const int xyz[4] = {34, 35, 36, 0};
    for (int c = 0; c < 4; ++c) EXPECT_EQ(nav.gps_id[c], xyz[c]) << c;
    click(osrad + 546, 215, PRESS);   // down, past the start: wraps to the last NDB
    click(osrad + 546, 215, PRESS);
    EXPECT_EQ(nav.gps_index, 4);

    // Editing the identifier: the select knob picks the first letter, the
    // scroll knob spells ABC, and the search finds it.
    click(osrad + 603, 215, PRESS);
    EXPECT_EQ(nav.gps_scroll_mode, 1);
    for (int k = 0; k < 16; ++k) click(osrad + 546, 215, PRESS);   // Q (27) back to A (11)
    EXPECT_EQ(nav.gps_id[0], 11);
    EXPECT_EQ(nav.gps_index, 4);   // "ARS" is no NDB
    click(osrad + 603, 215, PRESS);
    for (int k = 0; k < 16; ++k) click(osrad + 546, 215, PRESS);
    click(osrad + 603, 215, PRESS);
    for (int k = 0; k < 16; ++k) click(osrad + 546, 215, PRESS);
    EXPECT_EQ(nav.gps_index, 0);
    EXPECT_EQ(nav.gps_ndb_index, 0);

    // The airport button takes the remembered airport; the scroll wraps in the table.
    nav.gps_apt_index = 1;
    nav.gps_scroll_mode = 0;
    click(osrad + 630, 270, PRESS);
    EXPECT_EQ(nav.gps_index_mode, 1);
    EXPECT_EQ(nav.gps_index, 1);
    click(osrad + 546, 225, PRESS);
    EXPECT_EQ(nav.gps_index, 0);
    EXPECT_EQ(nav.gps_id[0], 21);   // K
}

TEST_F(Gps, ScrollWithoutSuchNavaidsOrTablesStaysPut)
{
    // VOR mode in a table without VORs: one round, then the target is kept.
    nav.gps_index_mode = 3;
    nav.gps_index = 3;
    nav.gps_scroll_mode = 0;
    click(osrad + 546, 225, PRESS);
    click(osrad + 546, 215, HELD);
    EXPECT_EQ(nav.gps_index, 3);

    // Empty tables leave both knobs inert.
    env.navmax = -1;
    click(osrad + 546, 225, PRESS);
    click(osrad + 603, 215, PRESS);
    EXPECT_EQ(nav.gps_index, 3);
    EXPECT_EQ(nav.gps_scroll_mode, 0);
    nav.gps_index_mode = 1;
    env.aptmax = -1;
    click(osrad + 546, 225, HELD);
    EXPECT_EQ(nav.gps_index, 3);
}

namespace {
// Flies frames until cond holds, at most `seconds` of flight.
template <class Cond>
bool fly_until(Cond cond, float seconds)
{
    float end = msc.elap_time + seconds;
    while (!cond() && msc.elap_time < end) fly_frames(1);
    return cond();
}

// The gear light of leg g on the canvas: (outer, centre) colour indices, or
// (-1, -1) when they are none of the light's colours.
std::pair<int, int> gear_light(int g)
{
    const float lx[3] = {622, 616, 628}, ly[3] = {18, 8, 8};
    auto colour_at = [](float x, float y) {
        const unsigned char* p = rgb_array + ((int)y * CANVAS_W + (int)x) * 3;
        for (int c : {29, 22, 49, 46, 44, 45}) {
            bool same = true;
            for (int k = 0; k < 3; ++k) same &= p[k] == (unsigned char)std::lround(fltlim(col_rgb[c][k], 0, 1) * 255);
            if (same) return c;
        }
        return -1;
    };
    return {colour_at(osrad + lx[g], ly[g]), colour_at(osrad + lx[g] + 1, ly[g] + 1)};
}
} // namespace

// Retractable gear with one leg's extension "   inoperative    ": the leg
// fails in flight, stays where it was when the handle moves (failed before
// the handle moved, or on its way), and its light shows it disagreeing with
// the handle; the other legs follow the handle.
TEST_F(Panel, FailedGearLegStaysAndItsLightSaysSo)
{
    const struct {
        int leg;
        int on_its_way;   // 1: fails after the handle moved
    } cases[] = {{0, 0}, {1, 0}, {2, 1}, {0, 1}};
    // The light's colours told apart on the canvas.
    float palette[80][3];
    memcpy(palette, col_rgb, sizeof palette);
    for (int k : {29, 22, 49, 46, 44, 45}) OGL_assigncolor(k, k / 100.0f, 0, 0);
    for (const auto& c : cases) {
        pln.gear_retract = 1;
        ASSERT_GT(pln.gear_type, 2);
        set_fltvars(10);   // in the air, every system working
        set.gear_handle = 1;
        for (int g = 0; g < 3; ++g) pln.gear_stat[g] = 1, set.gear_time[g] = 0;
        for (int& t : rel.fail_type) t = 1;
        if (!c.on_its_way) {
            rel.fail_type[17 + c.leg] = 3;
            ASSERT_TRUE(fly_until([&] { return !rel.lagear[c.leg]; }, 3)) << c.leg;
        }
        click(osrad + 625, 30, PRESS);   // gear up
        ASSERT_EQ(set.gear_handle, 0);
        if (c.on_its_way) {
            rel.fail_type[17 + c.leg] = 3;
            ASSERT_TRUE(fly_until([&] { return !rel.lagear[c.leg]; }, 2)) << c.leg;
        }
        fly_until([] { return false; }, 8);
        for (int g = 0; g < 3; ++g) EXPECT_EQ(pln.gear_stat[g], g == c.leg) << c.leg << " " << g;

        to_array = 1;
        memset(rgb_array, 0, sizeof rgb_array);
        update_panel();
        to_array = 0;
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(gear_light(g), g == c.leg ? std::make_pair(44, 45) : std::make_pair(29, 22)) << c.leg << " " << g;
    }
    memcpy(col_rgb, palette, sizeof palette);
}

// Closing the equipment window moves no leg by itself: a leg whose row is
// "   inoperative    " stays where it is, mid-travel too, and its light says
// so; a leg set back to working travels on to the handle; the legs still on
// their way arrive in their own time.
TEST_F(Panel, TheEquipmentWindowsCloseMovesNoLeg)
{
    const struct {
        const char* what;
        int leg;
        int stuck_before;   // 1: failed before the handle went down, 0: the row set while the legs move
        int row_at_close;   // the leg's row when the window closes
    } cases[] = {
        {"failed on the way, in the window", 0, 0, 3},
        {"stuck up, the window looked at", 1, 1, 3},
        {"stuck up, set back to working", 2, 1, 1},
        {"moving, the window looked at", 1, 0, 1},
    };
    float palette[80][3];
    memcpy(palette, col_rgb, sizeof palette);
    for (int k : {29, 22, 49, 46, 44, 45}) OGL_assigncolor(k, k / 100.0f, 0, 0);
    auto lights = [] {
        to_array = 1;
        memset(rgb_array, 0, sizeof rgb_array);
        update_panel();
        to_array = 0;
        return std::vector<std::pair<int, int>>{gear_light(0), gear_light(1), gear_light(2)};
    };
    const std::pair<int, int> green{49, 46}, red{44, 45};
    // At the frame periods pilots fly at, slow and fast machines alike.
    for (float prd : {0.0167f, 0.05f, 0.11f})
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " at " + std::to_string(prd) + " s");
        pln.gear_retract = 1;
        set_fltvars(10);   // in the air, every system working
        msc.prd = prd;
        set.gear_handle = 0;
        for (int g = 0; g < 3; ++g) pln.gear_stat[g] = 0, set.gear_time[g] = 0;
        for (int& t : rel.fail_type) t = 1;
        if (c.stuck_before) {
            rel.fail_type[17 + c.leg] = 3;
            ASSERT_TRUE(fly_until([&] { return !rel.lagear[c.leg]; }, 3));
        }
        click(osrad + 625, 30, PRESS);   // gear down
        ASSERT_EQ(set.gear_handle, 1);
        fly_until([] { return false; }, c.stuck_before ? 8 : 1);

        // The window: its row set, then closed.
        mnw.topwin = 19;
        rel.fail_type[17 + c.leg] = c.row_at_close;
        process_zap(19);
        mnw.topwin = 0;
        fly_until([] { return false; }, 0.3f);
        for (int g = 0; g < 3; ++g) {
            const int on_its_way = !c.stuck_before || (g == c.leg && c.row_at_close != 3);
            EXPECT_TRUE(!on_its_way || pln.gear_stat[g] == 0) << "leg " << g << " arrived at the close";
        }

        fly_until([] { return false; }, 8);
        const int stays = c.row_at_close == 3;
        for (int g = 0; g < 3; ++g) EXPECT_EQ(pln.gear_stat[g], !(g == c.leg && stays)) << "leg " << g;
        EXPECT_EQ(rel.lagear[c.leg], !stays);
        const auto shown = lights();
        for (int g = 0; g < 3; ++g) EXPECT_EQ(shown[g], g == c.leg && stays ? red : green) << "leg " << g;
    }
    memcpy(col_rgb, palette, sizeof palette);
}

// The legs' failures are drawn on skids and on retractable wheels, never on
// wheels fixed down.
TEST_F(Panel, GearLegFailuresOnlyWhereLegsCanFail)
{
    const struct {
        int type, retract, fails;
    } cases[] = {{2, 0, 1}, {3, 1, 1}, {6, 1, 1}, {3, 0, 0}, {5, 0, 0}};
    for (const auto& c : cases) {
        pln.gear_type = c.type;
        pln.gear_retract = c.retract;
        set_fltvars(10);
        for (int& t : rel.fail_type) t = 1;
        rel.fail_type[18] = 3;
        fly_until([] { return !rel.lagear[1]; }, 3);
        EXPECT_EQ(rel.lagear[1], !c.fails) << c.type << " " << c.retract;
        EXPECT_EQ(rel.lagear[0] + rel.lagear[2], 2);
    }
}

namespace {
// Lit pixels of the canvas in the box [x0, x1) x [y0, y1).
int lit(float x0, float y0, float x1, float y1)
{
    int n = 0;
    for (int y = (int)y0; y < (int)y1; ++y)
        for (int x = (int)x0; x < (int)x1; ++x) {
            const unsigned char* p = rgb_array + (y * CANVAS_W + x) * 3;
            n += p[0] || p[1] || p[2];
        }
    return n;
}
} // namespace

// What the electrics power is dark without them and comes back with them: the
// frequency windows and the transponder go with the radios (which fail with
// the electrics), the systems display with the electrics. Round engine gauges
// are mechanical.
TEST_F(Panel, WhatTheElectricsPowerIsDarkWithoutThem)
{
    enum fed_by { MECHANICAL, RADIOS, ELECTRICS };
    const struct {
        const char* what;
        int fail_item;   // failure item made to fail, -1 none
        int mended;      // then mended
        int radios, electrics;
    } conditions[] = {
        {"working", -1, 0, 1, 1},
        {"radios failed", 9, 0, 0, 1},
        {"electrics failed", 20, 0, 0, 0},
        {"electrics mended", 20, 1, 1, 1},
    };
    // The aircraft: 0 the trainer, 1 the glass-panel twin jet with the systems
    // display on its engine page, 2 the same on its fuel page.
    const struct {
        const char* what;
        int aircraft;
        fed_by power;
        std::function<int()> lit;
    } regions[] = {
        {"COM 1 and NAV 1 windows", 0, RADIOS, [] { return lit(osrad + 520, 237, osrad + 630, 249); }},
        {"COM 2 and NAV 2 windows", 0, RADIOS, [] { return lit(osrad + 520, 188, osrad + 630, 200); }},
        {"transponder digits", 0, RADIOS, [] { return lit(osrad + 562, 142, osrad + 645, 154); }},
        {"transponder reply light", 0, RADIOS, [] { return lit(osrad + 498, 146, osrad + 503, 151); }},
        {"ADF frequency", 0, RADIOS,
         [] { return lit(ins.x_loc[8] - 16, ins.y_loc[8] - 70, ins.x_loc[8] + 16, ins.y_loc[8] - 57); }},
        {"round engine gauges", 0, MECHANICAL, [] { return lit(oseng + 646, 150, oseng + 799, 310); }},
        {"engine page", 1, ELECTRICS, [] { return lit(oseng + 646, 150, oseng + 799, 310); }},
        {"page lights", 1, ELECTRICS, [] { return lit(oseng + 659, 143, oseng + 790, 148); }},
        {"fuel page", 2, ELECTRICS, [] { return lit(oseng + 646, 150, oseng + 799, 310); }},
    };
    // The program's colours, the table left as it was however the test ends.
    struct kept_colours {
        float rgb[80][3];
        kept_colours() { memcpy(rgb, col_rgb, sizeof rgb); }
        ~kept_colours() { memcpy(col_rgb, rgb, sizeof rgb); }
    } kept;
    fill_colours();
    for (const auto& c : conditions) {
        for (int aircraft = 0; aircraft < 3; ++aircraft) {
            load_trainer();
            if (aircraft) jet();
            else relayout();
            set_fltvars(10);   // in the air, every system working
            for (int& t : rel.fail_type) t = 1;
            if (c.fail_item >= 0) {
                rel.fail_type[c.fail_item] = 3;
                const int* flag = c.fail_item == 9 ? &rel.radios : &rel.esystem;
                ASSERT_TRUE(fly_until([&] { return !*flag; }, 3)) << c.what;
            }
            if (c.mended) {
                rel.fail_type[c.fail_item] = 1;
                mend_electrics();
            }
            nav.cf[0] = 12180, nav.nf[0] = 11030, nav.cf[1] = 12345, nav.nf[1] = 11390, nav.adff = 345;
            nav.tran1 = 1, nav.tran2 = 2, nav.tran3 = 0, nav.tran4 = 0;
            ins.reply_time1 = ins.reply_time2 = msc.elap_time + 0.05f;   // replying now
            ins.ecam_mode = aircraft == 2 ? 4 : 3;

            to_array = 1;
            memset(rgb_array, 0, sizeof rgb_array);
            update_panel();
            to_array = 0;
            for (const auto& r : regions) {
                if (r.aircraft != aircraft) continue;
                const int on = r.power == RADIOS ? c.radios : r.power == ELECTRICS ? c.electrics : 1;
                if (on) EXPECT_GT(r.lit(), 0) << r.what << ", " << c.what;
                else EXPECT_EQ(r.lit(), 0) << r.what << ", " << c.what;
            }
        }
    }
}
