// The airfoil editor on a real screen: the bundled NACA 2412 opened and
// plotted over its picture, in both views, and the default flap. Leaves
// screenshots (PPM) in the build folder.
#include "tools/Sectra/airfoil_files.h"
#include "tools/Sectra/airfoil_model.h"
#include "tools/Sectra/edit_screen.h"
#include "tools/Sectra/part_flow.h"

#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/airfoil_record.h"

#include "../support/close_request.h"
#include "../support/menu_press.h"
#include "../support/screenshot.h"
#include "tests/support/scratch_files.h"
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

using namespace sectra;

namespace {
std::vector<unsigned char> shot;

const unsigned char* pixel(int x, int y)
{
    return shot.data() + (y * 800 + x) * 3;
}

int near_colour(const unsigned char* p, int c)
{
    for (int k = 0; k < 3; ++k)
        if (std::abs(p[k] - (int)(col_rgb[c][k] * 255)) > 12) return 0;
    return 1;
}

// Pixels of colour c in column x of the plot box.
int column_hits(int x, int c)
{
    int n = 0;
    for (int y = 140; y <= 541; ++y) n += near_colour(pixel(x, y), c);
    return n;
}

void draw(const char* name)
{
    MACIBM_startwind(0);
    OGL_plot_background();
    APPLICATION_update();
    take_screenshot(SCREENSHOT_DIR, name, shot);
}

int chosen(int, char* file, char* path)
{
    copy_bounded(file, "NACA 2412 (popular).afl", 400);
    snprintf(path, 400, "%s/airfoils/NACA 2412 (popular).afl", PROGRAM_DIR);
    return 1;
}
} // namespace

// Each test starts the editor afresh: its settings in a folder of its own,
// its pictures read from the program folder as the installed program reads
// them beside itself, the default airfoil, the choosers and prompts the
// user's own.
class SectraOnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string settings = ::testing::TempDir() + "sectra_gui_" + std::to_string(getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name();
        setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
        remove_at_exit(settings);
        plat_set_message_box_handler([](const char*, const char* text) { fprintf(stderr, "%s\n", text); });
        // Nothing of an earlier test's input or quit is left.
        plat_event left;
        for (int k = 0; k < 200; ++k) plat_poll_event(&left);
        plat_set_injected_keymods(-1, -1);
        plat_quit_answered();
        done_initing = 0;
        MACIBM_init();
        ASSERT_EQ(ogl_ready, 1);
        copy_bounded(app_path, PROGRAM_DIR "/", 400);
        copy_bounded(wrk_path, app_path, 400);
        reset_to_default(DEVICE_AIRFOIL);
        mx = 250;   // the plot cursor where a start puts it
        done_initing = 1;
        choose_open_file = MACIBM_open;
        choose_save_file = MACIBM_save;
        ask_save_changes = MACIBM_nuke_alert;
    }
};

TEST_F(SectraOnScreen, PlotsTheBundledNaca2412)
{
    choose_open_file = chosen;
    donewdeal(DO_OPEN, DEVICE_AIRFOIL);
    ASSERT_STREQ(msc.C_file, "NACA 2412 (popular).afl");

    // The cursor at 5 degrees (step 250), the mouse away from the box.
    mnw.mx = 700, mnw.my = 100;
    mnw.mouse_clicked = 0;
    draw("sectra_naca2412");
    // The cursor line in white over the whole box height.
    EXPECT_GE(column_hits(500, 0), 390);
    // Each curve meets the column of 0 degrees (step 200) where its value puts it.
    const int x0 = 450;
    struct {
        int colour;
        float value;
    } at_zero[] = {{1, cl[270] * cls}, {2, cd[270] * cds}, {3, cm[270] * cms}, {6, 0}};
    for (const auto& c : at_zero) {
        int row = 340 + (int)(c.value * 200);
        int found = 0;
        for (int dy = -1; dy <= 1; ++dy) found |= near_colour(pixel(x0, row + dy), c.colour);
        EXPECT_TRUE(found) << "colour " << c.colour << " at row " << row;
    }

    // Against lift: no lift curve, the zero line in the lift colour.
    APPLICATION_handlemenu(301);
    draw("sectra_naca2412_polar");
    EXPECT_EQ(column_hits(450, 6), 0);
    EXPECT_GE(column_hits(250 + fpx(250), 0), 390);

    // The flap on its own picture.
    APPLICATION_handlemenu(201);
    EXPECT_EQ(msc.device, DEVICE_FLAP);
    draw("sectra_flap");
    EXPECT_GE(column_hits(500, 0), 390);

    MACIBM_finishup();
}

// Closed from the desktop with the part changed, the editor asks as its
// Quit does: Cancel keeps it running with the change, Don't Save ends it.
TEST_F(SectraOnScreen, ClosingTheWindowAsksToSaveThePart)
{
    MACIBM_startwind(0);
    plat_event paint{PLAT_PAINT, 0, 0, 0};
    plat_inject_event(&paint);
    MACIBM_event_proc();
    msc.devicemod = 1;   // an edit not yet saved

    queue_close_and_answer(3);
    for (int k = 0; k < 4; ++k) MACIBM_event_proc();
    EXPECT_EQ(std::string(g_cs1), std::string("Save changes to ") + msc.C_file + " first?");
    EXPECT_EQ(gdone, 0);
    EXPECT_EQ(msc.devicemod, 1);

    queue_close_and_answer(2);
    for (int k = 0; k < 4; ++k) MACIBM_event_proc();
    EXPECT_EQ(gdone, 1);
    MACIBM_finishup();
}

namespace {
// The editor's screen with its first paint taken.
void start_on_screen()
{
    MACIBM_startwind(0);
    queue_input(PLAT_PAINT);
    queue_input(PLAT_NONE);
    MACIBM_event_proc();
}

std::vector<unsigned char> part_bytes()
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&afl);
    return std::vector<unsigned char>(p, p + sizeof afl);
}
} // namespace

// A press that puts a pulled-down menu away is the menu's: the number under
// it keeps its value and the part stays unchanged. Pressed anew, the number
// takes the click.
TEST_F(SectraOnScreen, APressThatPutsAMenuAwayChangesNoNumber)
{
    start_on_screen();
    ASSERT_EQ(up_handled, 1);

    // The lift intercept's tenths digit, upper half: one click adds 0.1.
    const float CL0_X = 24, CL0_Y = 462;
    const struct {
        const char* menu;
        float title_x, x, y;
    } cases[] = {
        {"About, then the lift intercept", 20, CL0_X, CL0_Y},
        {"File, then the lift intercept", 60, CL0_X, CL0_Y},
        {"Part, then the minimum drag's hundredths, lower half", 90, 34, 340},
        {"View, then the positive stall angle's units", 130, 146, 140},
        {"File, then its separator", 60, 80, 534},
    };
    const std::vector<unsigned char> before = part_bytes();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        EXPECT_TRUE(menu_then_press(c.title_x, c.x, c.y));
        EXPECT_TRUE(part_bytes() == before);
        EXPECT_EQ(msc.devicemod, 0);
    }

    // No menu down: the same press changes the number.
    const float cl0 = afl.clB[0][0][0];
    press_at(CL0_X, CL0_Y);
    EXPECT_NEAR(afl.clB[0][0][0], cl0 + 0.1f, 1e-5);
    EXPECT_EQ(msc.devicemod, 1);
    MACIBM_finishup();
}

namespace {
int prompts;
int answer = 3;   // Cancel

// The save prompt as the user meets it, answered with a press on a button.
int press_at_the_prompt(const char* name)
{
    ++prompts;
    queue_answer(answer);
    return MACIBM_nuke_alert(name);
}

// The signal and the frames until its prompt was answered.
void signal_and_answer(int sig)
{
    prompts = 0;
    raise(sig);
    // The signal reaches the editor through its event queue: on a busy
    // machine that can take a while, so only a hang ends the wait.
    for (int k = 0; k < 6000 && !prompts; ++k) {
        MACIBM_event_proc();
        usleep(10000);
    }
}

std::string text_of(const std::string& path)
{
    std::ifstream f(path);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
} // namespace

// Ctrl-C in the terminal (SIGINT), the session's SIGTERM or the terminal
// closing (SIGHUP), with the part
// changed, brings the save prompt; after Cancel the editor goes on, and its
// notices show on the screen again rather than only in Error.out. After
// Don't Save the quit is under way, and Error.out keeps what it says.
TEST_F(SectraOnScreen, AfterASignalledQuitIsCancelledNoticesShowAgain)
{
    start_on_screen();
    msc.devicemod = 1;   // an edit not yet saved
    ask_save_changes = press_at_the_prompt;
    answer = 3;
    const plat_event marker{PLAT_MOUSE_MOVE, 0, 7, 7};

    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sig);
        signal_and_answer(sig);
        ASSERT_EQ(prompts, 1);
        EXPECT_EQ(gdone, 0);
        EXPECT_EQ(msc.devicemod, 1);

        // About, then a press on its notice's button: the notice is on the
        // screen and takes the press, and the log holds nothing of it.
        MACIBM_event_proc();   // the release of the press on Cancel
        queue_input(PLAT_MOUSE_MOVE, 400, 225);
        queue_input(PLAT_BUTTON_DOWN);
        queue_input(PLAT_NONE);
        plat_inject_event(&marker);
        queue_input(PLAT_BUTTON_UP);
        queue_input(PLAT_NONE);
        APPLICATION_handlemenu(0);
        plat_event next{};
        plat_poll_event(&next);
        EXPECT_TRUE(next.kind == marker.kind && next.x == marker.x && next.y == marker.y)
            << "the notice never took the press on its button";
        for (int k = 0; k < 6 && next.kind != PLAT_BUTTON_UP; ++k) plat_poll_event(&next);
        queue_input(PLAT_BUTTON_UP);
        queue_input(PLAT_NONE);
        MACIBM_event_proc();
        EXPECT_EQ(text_of("Error.out").find(about_lines[1]), std::string::npos) << text_of("Error.out");
        EXPECT_EQ(gdone, 0);
    }

    // Don't Save: the quit goes on, and what it still has to say, with
    // nobody left to answer, is kept in Error.out.
    answer = 2;
    signal_and_answer(SIGTERM);
    ASSERT_EQ(prompts, 1);
    EXPECT_EQ(gdone, 1);
    MACIBM_alert("A notice during the quit.", "", "", "", ALERT_NOTICE);
    EXPECT_NE(text_of("Error.out").find("A notice during the quit."), std::string::npos) << text_of("Error.out");
    ask_save_changes = MACIBM_nuke_alert;
    MACIBM_finishup();
}

namespace {
void queue_key(int code)
{
    const plat_event key{PLAT_KEY_DOWN, code, 0, 0};
    plat_inject_event(&key);
}

// Save As from the File menu: the proposed name wiped from the chooser's
// field, `keys` typed in its place (without Shift: lower case) and Enter,
// then a press on the replace question's button `answer` (queue_answer's
// 2, where "Replace" stands; 3 "Cancel") and, when the chooser should still
// be open, a press on its close box.
void save_as_typing(const char* keys, int answer, int close_after)
{
    plat_set_injected_keymods(0, 0);
    queue_input(PLAT_NONE);
    for (size_t k = 0; k < strlen(msc.C_file); ++k) queue_key(8);
    for (const char* k = keys; *k; ++k) queue_key(*k == '.' ? 190 : *k);
    queue_key(13);
    queue_input(PLAT_NONE);
    queue_answer(answer);
    if (close_after) {
        // The save chooser's left close box, above its frame.
        queue_input(PLAT_MOUSE_MOVE, 244, 591);
        queue_input(PLAT_BUTTON_DOWN);
        queue_input(PLAT_NONE);
        queue_input(PLAT_BUTTON_UP);
        queue_input(PLAT_NONE);
    }
    APPLICATION_handlemenu(103);
    plat_set_injected_keymods(-1, -1);
}
} // namespace

// Save As with the name of another airfoil that is there already (a copy of
// a bundled one) asks before replacing it. Cancel keeps the file's bytes
// and the chooser open, and nothing is saved; Replace writes the part over it.
TEST_F(SectraOnScreen, SaveAsOverAnExistingAirfoilAsksFirst)
{
    start_on_screen();
    const std::string folder = ::testing::TempDir() + "sectra_save_as_" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(folder);
    remove_at_exit(folder);
    const std::string target = folder + "naca2412.afl";
    const std::string bundled = text_of(PROGRAM_DIR "/airfoils/NACA 2412 (popular).afl");
    ASSERT_FALSE(bundled.empty());
    std::ofstream(target, std::ios::binary) << bundled;
    copy_bounded(wrk_path, folder.c_str(), 400);

    save_as_typing("NACA2412.AFL", 3, 1);
    EXPECT_TRUE(text_of(target) == bundled);
    EXPECT_EQ(msc.haveaname, 0);
    EXPECT_EQ(mnw.topwin, 0);

    save_as_typing("NACA2412.AFL", 2, 0);
    EXPECT_EQ(msc.haveaname, 1);
    EXPECT_EQ(std::string(msc.C_path), target);
    const std::string saved = text_of(target);
    EXPECT_FALSE(saved == bundled);
    EXPECT_NE(saved.find("1234 device type code"), std::string::npos);
    MACIBM_finishup();
}

int main(int argc, char** argv)
{
    // Started under nohup, the editor leaves the hang-up ignored: the test meets it.
    signal(SIGHUP, SIG_DFL);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
