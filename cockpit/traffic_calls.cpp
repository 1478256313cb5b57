// Life on the frequency: the controller's calls to other traffic (and now and
// then to the pilot), and the carrier's landing signal officer.
#include "atc.h"
#include "records/cockpit_state.h"
#include "cockpit_services.h"

#include "records/flight_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_TYPES.h"

#include <cmath>

namespace {
// The deck course, in degrees, used for both the bearing and heading checks of the approach.
const float DECK_COURSE = 352;
int inloop = 0;   // "Call the ball." said for this approach

} // namespace

// Clearing the flag makes the next approach inside the window begin with "Call the ball."
void reset_LSO()
{
    inloop = 0;
}

int make_random_call(int can_be_us, int can_change_frq)
{
    static const char* const CLOCK[5] = {"10 o-clock,", "11 o-clock,", "12 o-clock,", "1 o-clock,", "2 o-clock,"};
    char s[400];
    // Cases 1 to 4 and the default (7 and 8) always address other traffic. Only the vector calls
    // (5 and 6) and the frequency change in the default case can be addressed to the pilot.
    int k = intrand(1, 8);
    switch (k) {
    case 1:
        start_command_string(s, 0);
        app_C(s, "squawk 1 2 0 0 good day.");
        break;
    case 2:
        start_command_string(s, 0);
        app_C(s, " reset transponder squawk ");
        app_squawk(s);
        app_C(s, ".");
        break;
    case 3:
        start_command_string(s, 0);
        app_C(s, "contact me on ");
        app_rand_freq(s);
        app_C(s, " please.");
        break;
    case 4:
        start_command_string(s, 0);
        app_C(s, "you have traffic at your ");
        app_C(s, CLOCK[intlim(intrand(0, 4), 0, 4)]);
        app_C(s, " should be no factor.");
        break;
    case 5:
    case 6: {
        float alt_ft = (float)flt.Y * con.mtrstoft;
        // No traffic vectors are given at or above 20000 ft. The call is skipped and 0 is
        // returned.
        if (alt_ft >= 20000) return 0;
        // The pilot is the one addressed about 10 percent of the time, and only when can_be_us is
        // set.
        int us = can_be_us && fltrand(0, 1) < 0.1f;
        start_command_string(s, us);
        int delta = (int)fallout((float)intrand(-45, 45), -20, 20);
        app_turn_string(s, (int)(flt.magpsi + delta), 10);
        app_C(s, " vectors around a ");
        app_rand_plane(s, alt_ft);
        app_C(s, delta < -30  ? " at your 12 o-clock."
                 : delta < 0  ? " at your 1 o-clock."
                 : delta < 30 ? " at your 10 o-clock."
                              : " at your 11 o-clock.");
        speakstring(s);
        return us;
    }
    default: {
        int us = can_be_us && can_change_frq && fltrand(0, 1) < 0.1f;
        start_command_string(s, us);
        app_C(s, "contact center on ");
        app_rand_freq(s);
        app_C(s, ".");
        // The frequency change returns 0 even when it was addressed to the pilot. It marks the
        // pending change that shows menu row 6.
        if (us) atc.waiting_new_frq = 1;
        break;
    }
    }
    speakstring(s);
    return 0;
}

void LSO_respond()
{
    // cardxyz is the aircraft's offset used for range, bearing and glide angle. The bearing uses
    // atan2(-x, z) and the glide angle uses height over horizontal distance.
    float x = atc.cardxyz[0], y = atc.cardxyz[1], z = atc.cardxyz[2];
    float horiz = pythag(x, z);
    float d = horiz * con.mtrstonm;
    float b = std::atan2(-x, z) * con.radtodeg;
    float g = std::atan2(y, horiz) * con.radtodeg;
    float db = fltwrapall(b - DECK_COURSE, -180, 180);
    float dpsi = fltwrapall(flt.psi - DECK_COURSE, -180, 180);
    // Outside 5 nm, or more than 10 degrees off the deck course, nothing is said and inloop keeps
    // its value.
    if (!(d < 5) || !(std::fabs(db) < 10)) return;
    // A heading more than 10 degrees off the deck course ends this approach, so lining up again
    // brings a new "Call the ball."
    if (std::fabs(dpsi) >= 10) {
        inloop = 0;
        return;
    }
    if (!inloop) {
        speakstring("Call the ball.");
        inloop = 1;
        return;
    }
    // Alpha below 6 counts as fast and above 12 as slow. A glide angle below 1 degree is low and
    // above 5 is high. Lineup is off when the bearing is more than 3 degrees either side.
    int close = d < 0.5f, fast = flt.Alpha < 6, slow = flt.Alpha > 12;
    int left = db > 3, right = db < -3, low = g < 1, high = g > 5;
    const char* call = nullptr;
    // Inside 0.5 nm only "Wave Off!" or "Attitude!" can be called. Farther out, glide path and
    // speed take priority, and lineup is corrected only when nothing else is wrong.
    if (close) {
        if (high || low) call = "Wave Off!";
        else if (fast || slow) call = "Attitude!";
    } else if (high && fast) call = "Power Off";
    else if (high && slow) call = "Power On";
    else if (low && (fast || slow)) call = "Power";
    else if (high) call = "Power Off";
    else if (low) call = "Power";
    else if (fast) call = "Power Off";
    else if (slow) call = "Power";
    else if (left) call = "Right for lineup";
    else if (right) call = "Come left";
    if (call) speakstring(call);
}
