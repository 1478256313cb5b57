// The pilot's side of the radio: a menu of calls drawn over the view, some of
// which open a pick list of airports or navaids. The same routine draws the
// menu each frame and acts on a pick.
#include "atc.h"
#include "records/cockpit_state.h"
#include "cockpit_services.h"

#include "records/flight_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TEXT.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/codes.h"
#include "toolkit/plane_record.h"
#include "world/INITNAV.h"
#include "records/world_state.h"

#include <cmath>
#include <cstring>

namespace {
// Rows 0 to 18 of the main menu. Row j is always drawn at the same height, so rows that main_row
// never fills (3, 8, 15, 17) show as gaps between groups of calls.
const int ROWS = 19;
// Each row's state (0, 1 or 2) from the last main_list call. Both drawing and clicking fill it
// before it is read, so a click acts on the states as they are at that moment.
int stat[ROWS];
// The mouse position that last moved the selection. plot_atc_options only moves the selection when
// the mouse has moved more than half a unit, so a mouse at rest leaves atc.sel_i and atc.sel_j as
// they are.
float omx = 0, omy = 0;

// The upper limit is env.aptmax, kept within -1 to APT_CAP - 1. If env.aptmax is negative the
// limit is -1, so no index counts as valid.
int valid_apt(int a)
{
    return a >= 0 && a <= intlim(env.aptmax, -1, APT_CAP - 1);
}

// An index out of range gives an empty name, so the spoken line just leaves the airport out
// instead of reading outside the name table.
const char* apt_name_or_blank(int a)
{
    return valid_apt(a) ? apt_name[a] : "";
}

// Row j's text and its state: 0 hidden, 1 offered, 2 suggested.
int main_row(int j, char* text)
{
    const char* tail = pln.tailnum;
    const char* here = apt_name_or_blank(msc.loc_apt_wrl);
    const char* dest = apt_name_or_blank(atc.plan_index);
    // True only on the ground at a known airport with a tower. Rows 9 and 10 (taxi and take-off)
    // stay hidden unless it holds.
    int towered = flt.onground && valid_apt(msc.loc_apt_wrl) && apt_twr[msc.loc_apt_wrl];
    int airborne = !flt.onground;
    text[0] = 0;
    // Each call to line appends up to four pieces onto text, which was emptied just above. Every
    // caller passes a 400-byte buffer.
    auto line = [&](const char* a, const char* b = "", const char* c = "", const char* d = "") {
        app_C(text, a);
        app_C(text, b);
        app_C(text, c);
        app_C(text, d);
    };
    switch (j) {
    case 0:
        line("File flight plan");
        // Filing is suggested until a plan is on file. Then this row hides and row 1, amend,
        // appears in its place.
        return fpl.onfile ? 0 : 2;
    case 1:
        line("Amend flight plan");
        return fpl.onfile ? 1 : 0;
    case 2:
        line("Get ATIS...");
        return 1;
    case 4:
        line(tail, " would like to pick up my flight plan.");
        // Picking up a plan is offered only when a plan is filed and not yet activated. Row 5,
        // closing, needs both.
        return fpl.onfile && !fpl.activated ? 2 : 0;
    case 5:
        line(tail, " would like to close my flight plan.");
        return fpl.onfile && fpl.activated ? 1 : 0;
    case 6:
        switch (atc.plan_phase) {
        case 4: line(here, " departure ", tail, " with you."); break;
        case 5: line("Center, ", tail, " with you."); break;
        case 6: line(dest, " approach ", tail, " with you inbound."); break;
        case 7: line(dest, " tower ", tail, " with you inbound."); break;
        case 9: line(dest, " ground ", tail, " clear active."); break;
        default: line(tail, " with you."); break;
        }
        // The check-in line is built for every phase, but it shows only while a frequency change
        // is awaited. It is suggested when a plan is on file.
        if (!atc.waiting_new_frq) return 0;
        return fpl.onfile ? 2 : 1;
    case 7:
        line(tail, " say again please.");
        return atc.response[0] ? 1 : 0;
    case 9:
    case 10:
        line(tail, j == 9 ? " request taxi to active " : " request take off ", here);
        if (!towered) return 0;
        return fpl.onfile && atc.plan_phase == 3 ? 2 : 1;
    // The airborne rows return 0 or 1, so they are offered in the air, hidden on the ground and
    // never suggested.
    case 11: line(tail, " request vectors..."); return airborne;
    case 12: line(tail, " request landing..."); return airborne;
    case 13: line(tail, " request I L S..."); return airborne;
    case 14: line(tail, " request localizer..."); return airborne;
    case 16:
        line(tail, " DECLARING AN EMERGENCY, REQUEST VECTORS NEAREST FIELD!");
        return airborne;
    case 18:
        line(tail, " Wind check please!");
        return 1;
    default:
        return 0;
    }
}

void request(const char* words, const char* name)
{
    char req[400] = "";
    app_C(req, words);
    app_C(req, name);
    controller_respond(req);
}

void pick_main(int j)
{
    int here = msc.loc_apt_wrl;
    // Every pick closes the menu except ATIS (row 2) and rows 11 to 14. Those stay up because
    // their pick list is drawn next.
    if (j != 2 && (j < 11 || j > 14)) atc.menu_up = 0;
    // The flight-plan window and the pick lists open whatever the radio; the
    // other rows are calls, and over a dead radio nobody hears them.
    int opens = j <= 2 || (j >= 11 && j <= 14);
    if (!opens && !rel.radios) return;
    switch (j) {
    case 0:
        // The departure id is emptied first and then gets the first four bytes of the current
        // airport's id. Off any known airport it stays empty.
        memset(fpl.dep_id_str, 0, sizeof fpl.dep_id_str);
        if (valid_apt(here)) memcpy(fpl.dep_id_str, apt_id[here], 4);
        MACIBM_startwind(25);
        break;
    case 1:
        MACIBM_startwind(25);
        break;
    case 2:
        // menu_level 1 switches plot_atc_options to the pick list, filtered by use_apt to towered
        // airports.
        atc.menu_level = 1;
        break;
    case 4:
        fpl.activated = 1;
        // Activating the plan restarts plan_phase from 0.
        atc.plan_phase = 0;
        break;
    case 5: {
        // Closing the plan also ends any vectoring to an ILS.
        fpl.onfile = fpl.activated = atc.ils_vec_in_progress = 0;
        char s[400] = "";
        app_C(s, pln.tailnum);
        app_C(s, " flight plan closed. Squawk 1 2 0 0. Good day.");
        speakstring(s);
        break;
    }
    case 6:
        atc.waiting_new_frq = 0;
        handle_plan(1);
        break;
    case 7: {
        char again[400];
        // The text is copied first because speakstring writes its argument into atc.response.
        // Passing atc.response directly would make source and target the same buffer.
        copy_bounded(again, atc.response, sizeof again);
        speakstring(again);
        break;
    }
    case 9:
    case 10: {
        char req[400] = "";
        app_C(req, j == 9 ? "request taxi " : "request takeoff ");
        app_C(req, apt_name_or_blank(here));
        app_C(req, ".");
        controller_respond(req);
        atc.ils_vec_in_progress = 0;
        break;
    }
    case 11:
    case 12:
    case 13:
    case 14:
        // Rows 11, 12, 13 and 14 become levels 4, 5, 6 and 7: vectors, landing, ILS and localizer.
        // use_apt, use_nav and pick_item all key off these levels.
        atc.menu_level = j - 7;
        atc.ils_vec_in_progress = 0;
        break;
    case 16:
        controller_respond("declaring an emergency");
        break;
    case 18:
        controller_respond("wind check");
        break;
    default:
        break;
    }
}

void main_list(int is_clicked)
{
    // The mouse mapping can give any row, including negative ones. Clamping keeps stat[atc.sel_j]
    // in range.
    atc.sel_j = intlim(atc.sel_j, 0, ROWS - 1);
    char text[400];
    for (int j = 0; j < ROWS; ++j) stat[j] = main_row(j, text);
    if (is_clicked) {
        // Clicking a hidden row only closes the menu.
        if (stat[atc.sel_j] == 0) atc.menu_up = 0;
        else pick_main(atc.sel_j);
        return;
    }
    for (int j = 0; j < ROWS; ++j) {
        if (stat[j] == 0) continue;
        // The row's text is built again here because after the first loop the buffer holds only
        // the last row's text.
        main_row(j, text);
        // Suggested rows are drawn in colour 56 and offered rows in 47. Row 0 sits at y 540 and
        // row 18 at 360, 10 units apart. The frame below sits 2 units lower so it encloses the
        // text.
        OGL_string(stat[j] == 2 ? 56 : 47, 12, 540 - 10 * j, text, 776, 6);
    }
    OGL_framerect(stat[atc.sel_j] == 2 ? 56 : 47, 10, 538 - 10 * atc.sel_j, 400, 10);
}

void pick_item(int n)
{
    char s[400];
    switch (atc.menu_level) {
    case 1:
        // The ATIS for airport n, tagged with a random code from 11 to 36 turned into a character
        // by code_to_char.
        get_ATIS(n, code_to_char(intrand(11, 36)), s, 1);
        speakstring(s);
        break;
    case 4: request("request vectors ", apt_name[n]); break;
    case 5: request("request landing ", apt_name[n]); break;
    case 6: request("request I L S ", nav_name[n]); break;
    case 7: request("request localizer ", nav_name[n]); break;
    default: break;
    }
}

void pick_list(int is_clicked)
{
    // The list is a grid of 5 columns of 20 rows. Column i starts at x 17 + 150 * i, matching the
    // mapping in plot_atc_options.
    atc.sel_i = intlim(atc.sel_i, 0, 4);
    atc.sel_j = intlim(atc.sel_j, 0, 19);
    // A click closes the menu before the entry is looked for. If the cell holds no entry, nothing
    // is picked.
    if (is_clicked) atc.menu_up = 0;
    else OGL_framerect(47, 17 + 150 * atc.sel_i, 538 - 10 * atc.sel_j, 148, 10);
    int navaids = atc.menu_level == 6 || atc.menu_level == 7;
    int last = navaids ? intlim(env.navmax, -1, NAV_CAP - 1) : intlim(env.aptmax, -1, APT_CAP - 1);
    // im and jm count only the entries that pass the filter, so an entry's cell is its rank among
    // them. For example, the 25th entry kept (rank 24) falls in column 1, row 4.
    int im = 0, jm = 0;
    for (int n = 0; n <= last; ++n) {
        if (!(navaids ? use_nav(n) : use_apt(n))) continue;
        if (is_clicked) {
            if (im == atc.sel_i && jm == atc.sel_j) {
                pick_item(n);
                return;
            }
        } else {
            char name[25];
            copy_bounded(name, navaids ? nav_name[n] : apt_name[n], sizeof name);
            OGL_string(47, 20 + 150 * im, 540 - 10 * jm, name, 999, 6);
        }
        if (++jm == 20) {
            jm = 0;
            ++im;
        }
    }
}
} // namespace

int use_apt(int n)
{
    if (!apt_inreg[n]) return 0;
    switch (atc.menu_level) {
    case 1: return apt_twr[n];
    case 4: return 1;
    case 5:
        // Only towered airports are kept. pythag of the differences between the airport's first
        // apt_lat/apt_lon pair and flt.lat/flt.lon must be below 0.3 * con.nmtomtrs.
        return apt_twr[n] && pythag(apt_lat[n][0] - flt.lat, apt_lon[n][0] - flt.lon) < 0.3f * con.nmtomtrs;
    default: return 0;
    }
}

// Only navaids flagged in the region are kept. Level 6 keeps type 4 and level 7 keeps type 5;
// every other level keeps none.
int use_nav(int n)
{
    if (!nav_inreg[n]) return 0;
    if (atc.menu_level == 6) return nav_type[n] == 4;
    if (atc.menu_level == 7) return nav_type[n] == 5;
    return 0;
}

void plot_atc_options(int is_clicked)
{
    if (std::fabs(mnw.mx - omx) > 0.5f || std::fabs(mnw.my - omy) > 0.5f) {
        // The cast truncates. For example, mx 200 and my 500 give column (183 / 150) = 1 and row
        // (47 / 10) = 4. main_list and pick_list clamp any result that falls outside the grid.
        atc.sel_i = (int)((mnw.mx - 17) / 150);
        atc.sel_j = (int)((547 - mnw.my) / 10);
        omx = mnw.mx;
        omy = mnw.my;
    }
    if (atc.menu_level == 0) main_list(is_clicked);
    else pick_list(is_clicked);
}
