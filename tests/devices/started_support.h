// Test support: the simulator started for real in this process, in its window
// under Xvfb, on a first run in scratch folders of its own. The program's data
// come from the build's program folder; the aircraft chooser answers with the
// bundled trainer, and notices are recorded (the welcome and any other) so
// that nothing waits for a person.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The notices shown so far, their lines joined.
extern std::vector<std::string> notices;
bool any_notice(const char* words);

// The settings folder of this run ($XDG_CONFIG_HOME/korvan), made on first use.
std::string settings_folder();

// Start-up up to the run loop, as the program's own start does it.
void start_simulator();
// A test that starts the simulator quits it at its end, as the user's Quit
// does: its sound, speech, stick and window are closed, and the next test
// starts from nothing of them.
struct StartedSimulator : ::testing::Test {
    void TearDown() override;
};
// One frame of the run loop.
void frame();
// A click of the mouse at drawing point (x, y) of the open window (or of the
// screen when none is open), sent as the screen's pixels place it and taken
// in the next frame.
void click_window(float x, float y);
// The screen as the user sees it: pixel (x, y) of the root window, y down from
// the top, as 0xRRGGBB.
unsigned screen_pixel(int x, int y);
// Screen pixel of drawing point (x, y) of the open window.
void window_to_screen(float x, float y, int* px, int* py);
