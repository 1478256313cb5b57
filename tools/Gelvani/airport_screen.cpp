// The airport screen: the world's airport table, kept contiguous, with three
// runways per airport and each runway's lights and surface as its light code.
#include "edit_screens.h"

#include "gelvani_program.h"
#include "gelvani_records.h"
#include "nav_files.h"
#include "tool_helpers.h"

#include "toolkit/HL_BTN.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/codes.h"
#include "toolkit/program_variant.h"

#include <cstring>

namespace gelvani {

namespace {
// The light code's surface digit 1..5 against the toolkit's surface numbers.
const int SURFACE_BASE = 26;

// Copies every field of one airport, its three runways included, from slot from into slot to. The
// id and name arrays are copied whole, bytes after the text too. delete_airport uses it to close
// the gap left by a removed airport.
void copy_airport(int to, int from)
{
    for (int r = 0; r < 3; ++r) {
        apt_lat[to][r] = apt_lat[from][r];
        apt_lon[to][r] = apt_lon[from][r];
        apt_num[to][r] = apt_num[from][r];
        apt_hdng[to][r] = apt_hdng[from][r];
        apt_len[to][r] = apt_len[from][r];
        apt_width[to][r] = apt_width[from][r];
        apt_lite[to][r] = apt_lite[from][r];
        apt_lr[to][r] = apt_lr[from][r];
    }
    apt_h[to] = apt_h[from];
    apt_twr[to] = apt_twr[from];
    memcpy(apt_id[to], apt_id[from], sizeof apt_id[0]);
    memcpy(apt_name[to], apt_name[from], sizeof apt_name[0]);
}

// Turns a runway's side letter into the choice of the three-way button. 'L' gives 2, 'R' gives 3,
// and any other letter gives 1, which is shown as "x". The string "xLR" at the next use turns the
// choice back into a letter.
int side_choice(char c)
{
    return c == 'L' ? 2 : c == 'R' ? 3 : 1;
}

void runway_fields(int a, int r)
{
    // Each runway takes two rows, and each runway sits 90 units below the one before. Runway 0
    // uses rows 253 and 208, runway 1 uses 163 and 118, and runway 2 uses 73 and 28.
    const float y1 = 253 - 90 * r, y2 = 208 - 90 * r;
    instdbtn(7, 77, y1, &apt_lat[a][r], 6, 4, 1, "This is the latitude of the center of the runway.");
    instdbtn(7, 159, y1, &apt_lon[a][r], 7, 4, 1, "This is the longitude of the center of the runway.");
    instdbtn_int(7, 253, y1, &apt_num[a][r], 2, 0, "This is the runway number at one end of the runway.");
    // A letter the screen cannot show stays as it is until the user picks one.
    int side = side_choice(apt_lr[a][r]);
    // The letter is written only when the button reports a pick, so a choice of 2 stores "xLR"[1],
    // which is 'L'.
    if (in3textbtn(286, y1, "x", "L", "R", -5, &side)) apt_lr[a][r] = "xLR"[side - 1];
    instdbtn_int(7, 318, y1, &apt_hdng[a][r], 3, 0,
              "This is the heading of the runway, when looking down it from the same end of the runway you used for "
              "the number above.");
    instdbtn_int(7, 400, y1, &apt_len[a][r], 5, 0, "This is the length of the runway, not including any over-runs.");
    instdbtn_int(7, 480, y1, &apt_width[a][r], 3, 0, "This is the width of the runway, not including any over-runs.");

    int typ, gls[2], rwy[2], app[2];
    code_to_lgts(&typ, gls, rwy, app, apt_lite[a][r]);
    int surface = typ - SURFACE_BASE;
    // End 0 is edited on the runway's upper row and end 1 on its lower row.
    for (int e = 0; e < 2; ++e) {
        float y = e == 0 ? y1 : y2;
        in3textbtn(540, y, "none", "VASI", "PAPI", 16, &gls[e]);
        in5textbtn(598, y, "none", "MIRL", "REIL", "RCLS", "TDZL", 16, &rwy[e]);
        in6textbtn(654, y, "none             ", "SSALR short app 1", "SALS  short app 2", "ALSF1 full app 1 ",
                   "ALSF2 full app 2 ", "ODALS rabbit only", 57, &app[e]);
    }
    in5textbtn(273, y2, " asphault", " concrete", "  grass  ", "   dirt  ", "  gravel ", 20, &surface);
    apt_lite[a][r] = lgts_to_code(surface + SURFACE_BASE, gls, rwy, app);
}
} // namespace

// Does nothing while the table is empty (aptmax -1). Each later airport moves down one slot. For
// example, with aptmax 4 and slot 2 chosen, slot 3 goes to 2 and slot 4 goes to 3, and aptmax
// becomes 3. The selection stays at the same index, clamped, and falls to 0 once the table is
// empty.
void delete_airport()
{
    if (msc.aptmax < 0) return;
    int sel = intlim(msc.apt_index, 0, msc.aptmax);
    for (int a = sel; a < msc.aptmax; ++a) copy_airport(a, a + 1);
    --msc.aptmax;
    airport_removed(sel);
    msc.apt_index = intlim(sel, 0, intmax2(msc.aptmax, 0));
}

// Adds the new airport after the last one. aptmax is the last index in use, so the table is full
// once it reaches APT_SLOTS - 1. airport_inserted moves any kept lines that trailed the table past
// the new slot, so the new airport is written before them.
int new_airport()
{
    if (msc.aptmax >= APT_SLOTS - 1) {
        MACIBM_alert("The airport table is full!", "No more airports can be added.", "", "", ALERT_NOTICE);
        return 0;
    }
    int a = ++msc.aptmax;
    airport_inserted(a);
    for (int r = 0; r < 3; ++r) {
        apt_lat[a][r] = apt_lon[a][r] = 0;
        apt_num[a][r] = apt_hdng[a][r] = apt_len[a][r] = apt_width[a][r] = 0;
        apt_lr[a][r] = 'x';
        apt_lite[a][r] = 1111111;
    }
    apt_h[a] = 0;
    apt_twr[a] = 0;
    copy_bounded(apt_id[a], "    ", sizeof apt_id[0]);
    // Clears the whole name first, so no bytes that an earlier airport left in this slot stay
    // behind the text.
    memset(apt_name[a], 0, NAME_DIM);
    copy_bounded(apt_name[a], "Untitled", NAME_DIM);
    msc.apt_index = a;
    return 1;
}

// Runs once each frame. The strip at 375..395 deletes and the one just below it adds, and both act
// before the list is drawn, so the list already shows the change.
void handle_apt()
{
    if (mnw.mouse_clicked && fltbox(mnw.mx, mnw.my, 371, 375, 643, 395)) delete_airport();
    if (mnw.mouse_clicked && fltbox(mnw.mx, mnw.my, 371, 350, 643, 370)) new_airport();
    // With no airport left there is nothing to show until New.
    if (msc.aptmax < 0) return;
    plot_name_list(371, 477, &apt_name[0][0], &apt_id[0][0], &msc.apt_index, 0, msc.aptmax);
    int a = msc.apt_index;
    // The selected name is copied into the text-entry line each frame. Typing therefore starts
    // from the shown name, and rename_selected writes the edited line back.
    copy_bounded(g_cs1, apt_name[a], NAME_DIM);

    instdbtn(7, 115, 321, &apt_h[a], 5, 0, 1, "This is the airport elevation, in feet, above sea level.");
    in4charbtn(7, 276, 321, apt_id[a]);
    // The button shows "yes" only when apt_twr is exactly 1. Any other value shows "no" and stays
    // as it is until the user picks.
    int tower = apt_twr[a] == 1;
    if (in2textbtn(481, 321, " no", "yes", 5, &tower)) apt_twr[a] = tower;
    for (int r = 0; r < 3; ++r) runway_fields(a, r);
}

} // namespace gelvani
