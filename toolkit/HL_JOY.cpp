// The stick's force feedback and closing it.
#include "HL_JOY.h"

#include "HL_FUNCT.h"
#include "HL_MNW.h"
#include "platform/joystick.h"

#include <cstring>

joyinfostruct joyinfoex;
int n_button_pressed[JOY_BUTTONS];
int o_button_pressed[JOY_BUTTONS];

int joy_forces_off = 0;

void JOY_force(int type, int a1, int a2, int a3)
{
    // Tested before the code, so while it is set every command, the clears included, is dropped.
    if (joy_forces_off) return;
    switch (type) {
    case 19:
        // Code 19 drives axis 0 from a1 and axis 1 from a2, both with the same a3 limited to
        // 0..100.
        plat_ff_spring(0, intlim(a1, -100, 100), intlim(a3, 0, 100));
        plat_ff_spring(1, intlim(a2, -100, 100), intlim(a3, 0, 100));
        break;
    case 20: plat_ff_vibration(0, intlim(a1, 0, 100), intlim(a2, 0, 50)); break;
    case 21: plat_ff_vibration(1, intlim(a1, 0, 100), intlim(a2, 0, 50)); break;
    case 22: plat_ff_vibration_clear(0); break;
    case 23: plat_ff_vibration_clear(1); break;
    case 24: plat_ff_buffeting(intlim(a1, 0, 100)); break;
    case 25: plat_ff_buffeting_clear(); break;
    // a2 is a heading wrapped by one turn into 0..359, so -90 becomes 270.
    case 26: plat_ff_jolt(intlim(a1, 0, 100), intwrap(a2, 0, 359), intlim(a3, 0, 2500)); break;
    case 27: plat_ff_clear(); break;
    default: break;
    }
}

void JOY_close()
{
    plat_ff_close();
    plat_joy_close();
}
