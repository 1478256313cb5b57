// The simulator's frames at night with the cockpit lights failed, read back
// from the window: the panel goes dark, while the menu bar, a pulled-down
// menu and a settings window look as they do by day.
#include "tests/support/ksbd_world.h"
#include "tests/support/screenshot.h"

#include "records/cockpit_state.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "shell/DO_APP.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<unsigned char> shot;

// One frame drawn as the frame loop draws it, read back before the swap.
void frame(const std::string& name)
{
    OGL_plot_background();
    APPLICATION_update();
    if (mnw.menu_up != -1) MACIBM_draw_menu();
    take_screenshot(SHOT_DIR, name.c_str(), shot);
}

// Mean of red, green and blue over a rectangle of the last frame, 0..255.
float brightness(float x1, float y1, float x2, float y2)
{
    double sum = 0;
    int n = 0;
    for (int y = (int)y1; y <= (int)y2; ++y)
        for (int x = (int)x1; x <= (int)x2; ++x, ++n)
            for (int k = 0; k < 3; ++k) sum += shot[(y * 800 + x) * 3 + k];
    return n ? (float)(sum / (3.0 * n)) : 0;
}

struct looks {
    float panel, menu_bar, menu, window;
};

// The panel and the menu bar, then the Settings menu pulled down, then the
// instrument reliability window, each after two frames.
looks look(const std::string& name)
{
    looks l;
    for (int k = 0; k < 2; ++k) frame(name + "_panel");
    l.panel = brightness(0, 5, 799, 330);
    l.menu_bar = brightness(0, 586, 799, 597);
    // Settings pulled down by a click on its title; its items 0..19.
    mnw.mx = (mnw.menux1[3] + mnw.menux2[3]) / 2, mnw.my = 590;
    mnw.mouse_clicked = 1;
    MACIBM_handleclick();
    EXPECT_EQ(mnw.menu_up, 3);
    mnw.mx = mnw.my = -100;
    for (int k = 0; k < 2; ++k) frame(name + "_menu");
    l.menu = brightness(mnw.itemx1[3][0], mnw.itemy1[3][19], mnw.itemx2[3][0] - 1, mnw.itemy2[3][0] - 1);
    mnw.menu_up = -1;
    APPLICATION_handlemenu(315);   // Settings > Instrument Reliability...
    EXPECT_EQ(mnw.topwin, 18);
    for (int k = 0; k < 2; ++k) frame(name + "_window");
    l.window = brightness(mnw.x, mnw.y, mnw.x + mnw.dx - 1, mnw.y + mnw.dy - 1);
    MACIBM_startwind(0);
    return l;
}
} // namespace

// At midnight, with the cockpit lights failed or the electrics that feed
// them, against noon with everything working.
TEST(NightLights, ThePanelGoesDarkTheMenusAndWindowsStayReadable)
{
    start_at_ksbd();
    park_at_ksbd();
    atm.cld_type = 0;
    msc.locl_time = 12 * 3600;
    const looks day = look("night_lights_noon");
    ASSERT_GT(day.menu_bar, 60);
    ASSERT_GT(day.window, 60);

    const struct {
        const char* failed;
        void (*fail)();
    } cases[] = {
        {"lights", [] { rel.clights = 0; }},
        {"electrics", [] { rel.esystem = rel.clights = rel.radios = rel.efis_1 = rel.efis_2 = 0; }},
    };
    for (const auto& c : cases) {
        park_at_ksbd();
        atm.cld_type = 0;
        msc.locl_time = 0;
        c.fail();
        const looks night = look(std::string("night_lights_") + c.failed);
        EXPECT_LT(night.panel, 0.4f * day.panel) << c.failed;
        EXPECT_NEAR(night.menu_bar, day.menu_bar, 0.05f * day.menu_bar) << c.failed;
        EXPECT_NEAR(night.menu, day.menu, 0.05f * day.menu) << c.failed;
        EXPECT_NEAR(night.window, day.window, 0.05f * day.window) << c.failed;
    }
}
