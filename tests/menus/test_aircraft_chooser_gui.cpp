// The simulator in its window at KSBD: File › Open Aircraft answered the way
// desktop users answer a file list, with a double-click. The chooser takes
// the first press and closes; the rest of the double-click lands where the
// windshield is, whose middle switches mouse flight control.
#include "tests/support/ksbd_world.h"
#include "tests/support/menu_press.h"
#include "tests/support/scratch_files.h"
#include "tests/support/stepped_clock.h"

#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
// The chooser's first row, inside the middle of the windshield.
const float ROW_X = 400, ROW_Y = 540;

// A folder holding a copy of the bundled trainer, shown by the chooser.
std::string aircraft_folder()
{
    const std::string folder = ::testing::TempDir() + "aircraft_chooser_" + std::to_string(getpid()) + "/";
    std::filesystem::create_directories(folder);
    remove_at_exit(folder);
    std::filesystem::copy_file(PROGRAM_DIR "/Aircraft/Trainer.acf", folder + "Trainer.acf",
                               std::filesystem::copy_options::overwrite_existing);
    return folder;
}

void queue_press(int frames_held)
{
    queue_input(PLAT_BUTTON_DOWN);
    for (int k = 0; k < frames_held; ++k) queue_input(PLAT_NONE);
    queue_input(PLAT_BUTTON_UP);
    queue_input(PLAT_NONE);
}
} // namespace

// A double-click on the trainer in the chooser opens it and leaves mouse
// flight control as it was, off or on; each press in a frame of its own, as
// a slow machine takes them, a tenth of a second a look at the clock. A
// later click on the same spot switches the mode.
TEST(AircraftChooser, ADoubleClickOnAnAircraftLeavesMouseFlightAsItWas)
{
    clock_step_ms = 100;
    start_at_ksbd();
    park_at_ksbd();
    set.controls_type = -1;   // no joystick
    const std::string folder = aircraft_folder();

    for (int engaged : {0, 1}) {
        SCOPED_TRACE(engaged);
        msc.mouse_is_joy = engaged;
        pln.C_path[0] = 0;
        copy_bounded(wrk_path, folder.c_str(), 400);
        queue_input(PLAT_NONE);   // a frame to look
        queue_input(PLAT_MOUSE_MOVE, ROW_X, ROW_Y);
        queue_press(1);
        queue_press(1);
        APPLICATION_handlemenu(100);   // File › Open Aircraft
        EXPECT_EQ(std::string(pln.C_path), folder + "Trainer.acf");
        EXPECT_EQ(mnw.topwin, 0);
        for (int k = 0; k < 6; ++k) MACIBM_event_proc();
        EXPECT_EQ(msc.mouse_is_joy, engaged);
    }

    queue_input(PLAT_MOUSE_MOVE, ROW_X + 40, ROW_Y - 60);
    queue_input(PLAT_NONE);
    MACIBM_event_proc();
    press_at(ROW_X, ROW_Y);
    EXPECT_EQ(msc.mouse_is_joy, 0);
    MACIBM_finishup();
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
