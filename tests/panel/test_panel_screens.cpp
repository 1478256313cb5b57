// Whole panels through the real frame loop in a window under Xvfb: the
// trainer and variations of its panel fields, with pixel checks at known
// places and a screenshot of each under the build folder.
#include "tests/support/menu_press.h"
#include "tests/support/panel_frame.h"
#include "tests/support/screenshot.h"
#include "tests/support/test_window.h"
#include "tests/support/trainer.h"

#include "cockpit/P_INIT.h"
#include "cockpit/P_UPDATE.h"
#include "flight/timed_managers.h"
#include "records/cockpit_state.h"
#include "cockpit/instrument_primitives.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/plane_record.h"
#include "records/world_state.h"
#include "shell/scene_frame.h"
#include "world/world_services.h"
#include "shell/DO_APP.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {
using rgb = std::array<int, 3>;
std::vector<unsigned char> shot(800 * 600 * 3);

class PanelScreens : public ::testing::Test {
protected:
    void SetUp() override
    {
        open_test_window();
        load_bundled_trainer();   // also points app_path at the program folder
        standard_day();
        atm.T = 288.15f;
        all_systems_working();
        done_initing = 1;
        msc.paused = 1;           // the flight stands still; the panel still draws
        msc.prd = 0.05f;
        msc.init_time = 100;
        ins.ecam_mode = 3;
        ins.r_rat = ins.g_rat = ins.b_rat = 1;
        set.view_is_fullscreen = 0;
        mnw.topwin = 0;
    }

    // Lays out, builds the backdrop and runs one real frame.
    void frame()
    {
        ASSERT_EQ(panel_frame(), 1);
        // The swapped frame is gone: draw it once more and read it before the swap.
        OGL_plot_background();
        update_scenery();
        glFinish();
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, shot.data());
    }

    void save(const char* name)
    {
        ASSERT_TRUE(write_screenshot(SHOT_DIR, name, shot));
    }
};

rgb at(int x, int y)
{
    const unsigned char* p = &shot[(y * 800 + x) * 3];
    return {p[0], p[1], p[2]};
}

bool shows(int x, int y, int c)
{
    rgb p = at(x, y);
    for (int k = 0; k < 3; ++k)
        if (std::abs(p[k] - (int)std::lround(col_rgb[c][k] * 255)) > 12) return false;
    return true;
}

bool any_shows(int x1, int y1, int x2, int y2, int c)
{
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if (shows(x, y, c)) return true;
    return false;
}
} // namespace

TEST_F(PanelScreens, TrainerLampsPausedAndNeedles)
{
    pln.gear_retract = 1;
    set.gear_handle = 1;
    pln.gear_stat[0] = pln.gear_stat[1] = pln.gear_stat[2] = 1;
    flt.vind = 60;
    msc.est_Vs = 20;
    for (int e = 0; e < 8; ++e) flt.alpha[4][e] = pln.alpha_max[4];
    nav.overOM = 1;
    msc.cntr10 = 2;
    flt.tac[0] = 0;
    frame();
    save("panel_trainer");
    EXPECT_TRUE(shows(12, 321, 2));                                   // stall lamp
    EXPECT_TRUE(shows((int)osrad + 500, 296, 66));                    // lit outer marker
    EXPECT_TRUE(shows((int)osrad + 510 + 5, 296, 15));                // dark middle marker
    EXPECT_TRUE(shows((int)osrad + 623, 19, 46));                     // gear down and locked
    EXPECT_TRUE(any_shows(742, 318, 778, 325, 41));                   // "PAUSED"
    // The RPM needle at rest points straight down from the dial's centre.
    float x = en_x[1][0] + oseng, y = en_y[1];
    EXPECT_TRUE(any_shows((int)x - 1, (int)y - 19, (int)x + 1, (int)y - 17, 0));
}

namespace {
// What the panel's knobs, holds and levers set.
std::vector<unsigned char> panel_settings()
{
    std::vector<unsigned char> v;
    auto add = [&v](const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        v.insert(v.end(), b, b + n);
    };
    add(&nav, sizeof nav);
    add(&ott, sizeof ott);
    add(flt.throrqst, sizeof flt.throrqst);
    return v;
}
} // namespace

// A press that puts a pulled-down menu away is the menu's: no knob, hold or
// lever under it moves. Pressed anew, each takes the click.
TEST_F(PanelScreens, APressThatPutsAMenuAwayMovesNoControl)
{
    frame();
    flt.throrqst[0] = 0;
    const struct {
        const char* name;
        float title_x, x, y;
    } cases[] = {
        {"COM 1 megahertz up, File down", 60, osrad + 534, 177},
        {"NAV 1 50 kHz down, About down", 20, osrad + 626, 165},
        {"altitude hold up, Settings down", 160, 315, 320},
        {"throttle, View down", 255, oseng + 675, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<unsigned char> before = panel_settings();
        EXPECT_TRUE(menu_then_press(c.title_x, c.x, c.y));
        EXPECT_TRUE(panel_settings() == before);

        press_at(c.x, c.y);
        EXPECT_TRUE(panel_settings() != before);
    }
}

TEST_F(PanelScreens, GlassTwinWithItsPageLight)
{
    pln.paneltype = 2;
    pln.supptype = 1;
    pln.numen = 2;
    ins.ecam_mode = 4;
    frame();
    save("panel_glass_twin");
    EXPECT_EQ(pln.ecam, 1);
    EXPECT_TRUE(shows((int)oseng + 690, 144, 49));   // FUEL page light on
    EXPECT_TRUE(shows((int)oseng + 660, 144, 51));   // ENGN off
    EXPECT_TRUE(any_shows((int)oseng + 660, 276, (int)oseng + 700, 286, 42));   // "FUEL L:"
}

TEST_F(PanelScreens, FourEngineJetTapesAndEveryPage)
{
    pln.numen = 4;
    pln.entype = 4;
    pln.tmax = 80000;
    pln.varpitchEQ = 0;
    for (int e = 0; e < 4; ++e) flt.n1_[e] = 50 + 10 * e;
    const char* names[5] = {"panel_jet_engines", "panel_jet_fuel", "panel_jet_controls", "panel_jet_hydraulics",
                            "panel_jet_failures"};
    for (int page = 3; page <= 7; ++page) {
        ins.ecam_mode = page;
        rel.engine[1] = page == 7 ? 0 : 1;
        frame();
        save(names[page - 3]);
        EXPECT_TRUE(shows((int)oseng + 660 + 30 * (page - 3), 144, 49)) << page;
        if (page == 3) {
            // The first N1 tape: a green bar 50 units high from the tape's foot.
            float x = en_x[1][0] + oseng, y = en_y[1];
            EXPECT_TRUE(shows((int)x, (int)y + 25, 47));
            EXPECT_FALSE(shows((int)x, (int)y + 60, 47));
        }
        if (page == 7) {
            EXPECT_TRUE(any_shows((int)oseng + 727, 270, (int)oseng + 780, 277, 44));   // "ENGINE #2"
        }
    }
}

TEST_F(PanelScreens, TwinPistonHelicopterAndTheShiftedRadioStack)
{
    pln.is_heli = 1;
    pln.numen = 2;
    pln.radiotype = 2;
    pln.varpitchEQ = 1;   // so that the manifold-pressure dial is there
    flt.mpr[0] = 12;
    flt.mpr[1] = 26;
    frame();
    save("panel_helicopter_radiotype2");
    EXPECT_EQ(osrad, 156);
    // The tail number stays put; the marker lamps move with the stack.
    EXPECT_TRUE(any_shows(172, 319, 215, 326, 9));
    EXPECT_TRUE(shows((int)osrad + 510 + 5, 296, 15));
    // Both engines on engine 0's manifold-pressure dial: a solid needle, and
    // a hollow one whose middle shows the face between its two sides.
    float x = en_x[2][0] + oseng, y = en_y[2];
    for (int e = 0; e < 2; ++e) {
        int a = dial_degree(std::round(flt.mpr[e] * ins.mprtoINS) + 180);
        float s = lookup_sin[a], c = lookup_cos[a];
        int mx = (int)std::lround(x + 12 * s), my = (int)std::lround(y + 12 * c);
        int sx = (int)std::lround(x + 12 * s + 2 * c), sy = (int)std::lround(y + 12 * c - 2 * s);
        EXPECT_EQ(shows(mx, my, 0), e == 0) << e;
        EXPECT_TRUE(any_shows(sx - 1, sy - 1, sx + 1, sy + 1, 0)) << e;
    }
}

TEST_F(PanelScreens, CustomPanelBitmap)
{
    std::string dir = std::string(SHOT_DIR) + "/custom";
    std::string cmd = "mkdir -p '" + dir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
    // An 800 x 333 panel of one colour (40, 90, 160).
    std::string bmp = dir + "/Custom panl.BMP";
    ASSERT_TRUE(write_one_colour_panel(bmp.c_str(), 40, 90, 160));
    copy_bounded(pln.C_path, (dir + "/Custom.acf").c_str(), 400);
    frame();
    save("panel_custom");
    EXPECT_EQ(pln.cp, 1);
    EXPECT_EQ(at(300, 150), (rgb{40, 90, 160}));   // no faces over it
    EXPECT_TRUE(any_shows(172, 319, 215, 326, 9));  // the tail number still is
}

namespace {
// Pixels of the box [x0, x1) x [y0, y1) brighter than a dark screen's black.
int glowing(int x0, int y0, int x1, int y1)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            rgb p = at(x, y);
            n += p[0] > 8 || p[1] > 8 || p[2] > 8;
        }
    return n;
}

std::vector<unsigned char> box(int x0, int y0, int x1, int y1)
{
    std::vector<unsigned char> v;
    for (int y = y0; y < y1; ++y) v.insert(v.end(), &shot[(y * 800 + x0) * 3], &shot[(y * 800 + x1) * 3]);
    return v;
}
} // namespace

// A glass screen without power is black over its whole face, on every page of
// the systems display, the frames, scales and labels the panel build printed
// on it included, whether the electrics failed or the screen's own display.
// The labels on the bezels stay, and everything comes back with the power.
TEST_F(PanelScreens, AGlassScreenWithoutPowerIsBlackOverItsWholeFace)
{
    enum fed_by { FIRST_DISPLAY, SECOND_DISPLAY, ELECTRICS };
    const struct {
        const char* what;
        void (*fail)();
        int window;   // then closed with every row set back to working, 0 none
        int first, second, electrics;   // what has power after it
    } conditions[] = {
        {"working", [] {}, 0, 1, 1, 1},
        {"electrics failed",
         [] {
             rel.esystem = 0;
             hold_electric_loads();   // what the electrics feed goes down with them
         },
         0, 0, 0, 0},
        {"first display failed", [] { rel.efis_1 = 0; }, 0, 0, 1, 1},
        {"second display failed", [] { rel.efis_2 = 0; }, 0, 1, 0, 1},
        {"electrics mended",
         [] {
             rel.esystem = 0;
             hold_electric_loads();
         },
         19, 1, 1, 1},
        {"first display mended", [] { rel.efis_1 = 0; }, 18, 1, 1, 1},
    };
    // The faces of the glass panel's screens (its corner is at slot 9) and of
    // the systems display (in the engine area, from oseng).
    const struct {
        const char* what;
        fed_by power;
        int engine_area, x0, y0, x1, y1;
    } faces[] = {
        {"flight display", FIRST_DISPLAY, 0, 4, 150, 194, 299},
        {"lower display", FIRST_DISPLAY, 0, 4, 31, 194, 144},
        {"map display", SECOND_DISPLAY, 0, 198, 31, 385, 299},
        {"systems display", ELECTRICS, 1, 648, 167, 797, 304},
    };
    // On the bezels: the knobs' labels under the glass screens, and the
    // labels of the systems display's page buttons.
    const int bezels[2][5] = {{0, 0, 4, 389, 23}, {1, 645, 150, 799, 164}};
    const struct {
        const char* what;
        int entype, numen;
    } aircraft[] = {{"trainer", 1, 1}, {"twin jet", 4, 2}};
    for (const auto& a : aircraft) {
        std::vector<unsigned char> bezel_working[2];
        for (const auto& c : conditions) {
            for (int page : {3, 4, 6}) {
                SCOPED_TRACE(std::string(a.what) + ", " + c.what + ", page " + std::to_string(page));
                load_bundled_trainer();
                pln.paneltype = 2;
                pln.entype = a.entype;
                pln.numen = a.numen;
                if (a.entype == 4) pln.varpitchEQ = 0;
                all_systems_working();
                for (int& t : rel.fail_type) t = 1;
                c.fail();
                if (c.window) {
                    mnw.topwin = c.window;
                    process_zap(c.window);
                    mnw.topwin = 0;
                }
                ins.ecam_mode = page;
                frame();
                if (page == 4) save((std::string("panel_glass_") + (a.entype == 4 ? "jet_" : "trainer_") +
                                     std::to_string(&c - conditions)).c_str());
                for (const auto& f : faces) {
                    const int on =
                        f.power == FIRST_DISPLAY ? c.first : f.power == SECOND_DISPLAY ? c.second : c.electrics;
                    const int dx = f.engine_area ? (int)oseng : 0;
                    const int n = glowing(f.x0 + dx, f.y0, f.x1 + dx, f.y1);
                    if (on) EXPECT_GT(n, 0) << f.what;
                    else EXPECT_EQ(n, 0) << f.what;
                }
                for (int b = 0; b < 2; ++b) {
                    const int dx = bezels[b][0] ? (int)oseng : 0;
                    const std::vector<unsigned char> now =
                        box(bezels[b][1] + dx, bezels[b][2], bezels[b][3] + dx, bezels[b][4]);
                    if (bezel_working[b].empty()) bezel_working[b] = now;
                    EXPECT_TRUE(now == bezel_working[b]) << "bezel " << b;
                }
            }
        }
    }
}
