// Settings › Rendering Options on a screen without an 800 x 600 mode (the
// simulator runs fitted to the desktop): the resolution button shows the size
// the next start asks for, as it is when the table has no row for it, and
// only a step of its arrows writes "VidRes.prf".
#include "started_support.h"

#include "platform/window.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TEXT.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
const float LABEL_X = 434, LABEL_Y = 412;   // the resolution button's text

std::string resolution_file()
{
    return settings_folder() + "/VidRes.prf";
}

std::string file_text()
{
    std::ifstream in(resolution_file(), std::ios::binary);
    if (!in) return "(none)";
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool text_colour(unsigned p)
{
    const int got[3] = {(int)(p >> 16 & 255), (int)(p >> 8 & 255), (int)(p & 255)};
    for (int k = 0; k < 3; ++k)
        if (std::abs(got[k] - (int)(col_rgb[47][k] * 255)) > 12) return false;
    return true;
}

// The screen pixels in the button's text colour around its text.
std::string label_dots()
{
    int x1, y1, x2, y2;
    window_to_screen(LABEL_X - 3, LABEL_Y + 10, &x1, &y1);
    window_to_screen(LABEL_X + 14 * 6, LABEL_Y - 3, &x2, &y2);
    std::string dots;
    for (int y = y1; y <= y2; ++y) {
        for (int x = x1; x <= x2; ++x) dots += text_colour(screen_pixel(x, y)) ? '#' : '.';
        dots += '\n';
    }
    return dots;
}

// The same pixels for `text` drawn alone in the button's place; the window's
// own frame follows.
std::string dots_of(const char* text)
{
    OGL_setstate(0, 0, 0, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    OGL_string(47, LABEL_X, LABEL_Y, text, 999, 6);
    plat_swap();
    std::string dots = label_dots();
    frame();
    return dots;
}

void expect_shown(const char* text)
{
    frame();
    std::string shown = label_dots();
    ASSERT_NE(shown.find('#'), std::string::npos) << "no text on the button";
    EXPECT_EQ(shown, dots_of(text)) << "the button shows other than \"" << text << "\"";
}

void open_rendering_options()
{
    // Settings, then its item "Rendering Options...".
    click_window((mnw.menux1[3] + mnw.menux2[3]) / 2, (mnw.menuy1[3] + mnw.menuy2[3]) / 2);
    frame();
    frame();
    ASSERT_EQ(mnw.menu_up, 3);
    click_window((mnw.itemx1[3][4] + mnw.itemx2[3][4]) / 2, (mnw.itemy1[3][4] + mnw.itemy2[3][4]) / 2);
    frame();
    frame();
    ASSERT_EQ(mnw.topwin, 10);
}

void close_window()
{
    plat_event key{PLAT_KEY_DOWN, 27, 0, 0}, end{PLAT_NONE, 0, 0, 0};
    plat_inject_event(&key);
    plat_inject_event(&end);
    frame();
    frame();
    ASSERT_EQ(mnw.topwin, 0);
}

void click_and_settle(float x, float y)
{
    click_window(x, y);
    frame();
    frame();
}
} // namespace

struct RenderingOnScreen : StartedSimulator {};

TEST_F(RenderingOnScreen, ShowsTheNextStartsSizeAndWritesOnlyASteppedOne)
{
    start_simulator();
    // No file asks for 800 x 600, which this screen does not offer: the
    // simulator runs fitted to the desktop, without a word.
    ASSERT_EQ(mnw.XRES, 1280);
    ASSERT_EQ(mnw.YRES, 800);
    EXPECT_FALSE(any_notice("resolution"));
    ASSERT_EQ(file_text(), "(none)");

    open_rendering_options();
    expect_shown("  800 x 600 ");
    // A click on the window's empty space changes nothing and writes nothing.
    click_and_settle(200, 100);
    EXPECT_EQ(file_text(), "(none)");

    // The arrows step the size for the next start; the button follows the file.
    click_and_settle(LABEL_X + 30 + 7, LABEL_Y - 7);
    EXPECT_EQ(file_text(), "I\n1 version\n640\n480\n");
    expect_shown("  640 x 480 ");
    click_and_settle(200, 100);
    EXPECT_EQ(file_text(), "I\n1 version\n640\n480\n");
    expect_shown("  640 x 480 ");
    click_and_settle(LABEL_X + 30 + 7, LABEL_Y + 8);
    EXPECT_EQ(file_text(), "I\n1 version\n800\n600\n");
    expect_shown("  800 x 600 ");
    close_window();

    // The desktop's own size, which the table has no row for, written by
    // hand: shown as it is, and kept.
    std::ofstream(resolution_file(), std::ios::binary) << "I\n1 version\n1280\n800\n";
    open_rendering_options();
    expect_shown(" 1280 x 800 ");
    click_and_settle(200, 100);
    click_and_settle(LABEL_X, LABEL_Y + 40);
    EXPECT_EQ(file_text(), "I\n1 version\n1280\n800\n");
    expect_shown(" 1280 x 800 ");
    close_window();
    EXPECT_EQ(file_text(), "I\n1 version\n1280\n800\n");
}
