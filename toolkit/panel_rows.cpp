// The rule of the panel's rows, shared by the simulator's panel layout and
// the aircraft editor's panel screen.
#include "panel_rows.h"

const char* const panel_rows_alert[4] = {
    "Invalid panel specification!",
    "There can only be THREE WIDE INSTRUMENTS ON EACH ROW of the panel (the fourth must be narrow to fit!)",
    "The WIDE instruments are the 'standard six', namely the airspeed, horizon, altimeter, turn-slip, HSI, and vertical speed.",
    "Go into Fabrex and select only 3 WIDE instruments for each row of instruments.",
};

int is_wide_instrument(int kind)
{
    return (kind >= 1 && kind <= 3) || (kind >= 5 && kind <= 7);
}

int panel_rows_overfull(const int ins_of_loc[9])
{
    int top = 0, bottom = 0;
    for (int slot = 1; slot <= 8; ++slot)
        if (is_wide_instrument(ins_of_loc[slot])) ++(slot <= 4 ? top : bottom);
    return top > 3 || bottom > 3;
}
