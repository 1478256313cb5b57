// Test support: input as the desktop sends it to an 800 x 600 window, in
// drawing units with y up, run through the program's own frames.
#pragma once

#include "platform/window.h"
#include "toolkit/HL_MNW.h"

// PLAT_NONE ends the frame that takes it.
inline void queue_input(int kind, float x = 0, float y = 0)
{
    plat_event e{kind, 0, (int)x, (int)(600 - y)};
    plat_inject_event(&e);
}

// A press at (x, y) held through one frame and let go in the next.
inline void press_at(float x, float y)
{
    queue_input(PLAT_MOUSE_MOVE, x, y);
    queue_input(PLAT_BUTTON_DOWN);
    queue_input(PLAT_NONE);
    queue_input(PLAT_BUTTON_UP);
    queue_input(PLAT_NONE);
    MACIBM_event_proc();
    MACIBM_event_proc();
}

// A click on the bar title at title_x, then a press at (x, y); 1 when the
// click pulled a menu down and the press put it away.
inline int menu_then_press(float title_x, float x, float y)
{
    queue_input(PLAT_MOUSE_MOVE, title_x, 590);
    queue_input(PLAT_BUTTON_DOWN);
    queue_input(PLAT_BUTTON_UP);
    queue_input(PLAT_NONE);
    MACIBM_event_proc();
    const int pulled = mnw.menu_up != -1;
    press_at(x, y);
    return pulled && mnw.menu_up == -1;
}
