// The instrument panel's two rows of four locations: at most three of the
// wide instruments fit in one row, the fourth must be narrow.
#pragma once

// The standard six (airspeed, horizon, altimeter, turn-slip, HSI and
// vertical speed, kinds 1-3 and 5-7) are wide.
int is_wide_instrument(int kind);
// 1 when ins_of_loc[1..4] (the top row) or ins_of_loc[5..8] (the bottom
// row) holds more than three wide instruments.
int panel_rows_overfull(const int ins_of_loc[9]);
// The four lines of the alert that refuses such a panel.
extern const char* const panel_rows_alert[4];
