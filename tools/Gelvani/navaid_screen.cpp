// The navaid screen: the world's navaid table by type, each type kept in
// consecutive slots.
#include "edit_screens.h"

#include "gelvani_program.h"
#include "gelvani_records.h"
#include "nav_files.h"
#include "tool_helpers.h"

#include "toolkit/HL_BTN.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/program_variant.h"

#include <cstring>

namespace gelvani {

// The navaid type being listed, 2 at the start. rename_selected renames a navaid only when its
// type matches this one.
int selected_type = 2;

namespace {
// Copies nav_inreg along with the rest, so a moved slot keeps every field.
void copy_navaid(int to, int from)
{
    nav_type[to] = nav_type[from];
    nav_f12[to] = nav_f12[from];
    nav_hdng[to] = nav_hdng[from];
    nav_inreg[to] = nav_inreg[from];
    nav_lat[to] = nav_lat[from];
    nav_lon[to] = nav_lon[from];
    nav_h[to] = nav_h[from];
    memcpy(nav_id[to], nav_id[from], sizeof nav_id[0]);
    memcpy(nav_name[to], nav_name[from], sizeof nav_name[0]);
}

// A type of 0 marks the slot free. new_navaid reads the last slot's type to tell whether the table
// is full.
void clear_navaid(int n)
{
    nav_type[n] = nav_f12[n] = nav_hdng[n] = nav_inreg[n] = 0;
    nav_lat[n] = nav_lon[n] = nav_h[n] = 0;
    memset(nav_id[n], 0, sizeof nav_id[0]);
    memset(nav_name[n], 0, sizeof nav_name[0]);
}

void type_buttons()
{
    const struct {
        int type;
        float y;
    } types[] = {{2, 304}, {3, 280}, {4, 256}, {6, 232}, {5, 208}, {7, 184}, {8, 160}, {9, 136}};
    for (const auto& t : types) inonebool(37, t.y, &selected_type, t.type);
}

void navaid_fields(int n)
{
    in4charbtn(7, 392, 321, nav_id[n]);
    // The id is cut to four characters after the four-character button.
    nav_id[n][4] = 0;
    instdbtn(7, 402, 243, &nav_lat[n], 6, 4, 1, "This is the latitude of the NAVAID.");
    instdbtn(7, 392, 200, &nav_lon[n], 7, 4, 1, "This is the longitude of the NAVAID.");
    instdbtn(7, 392, 157, &nav_h[n], 5, 0, 1, "This is the elevation of the NAVAID in feet above mean sea level.");
    instdbtn_int(7, 392, 114, &nav_hdng[n], 3, 1, "This is the heading of the NAVAID, if any.");
    instdbtn_int(7, 392, 71, &nav_f12[n], 5, 0,
              "This is the frequency of the NAVAID. Use the right 3 digits for ADFs (the first 2 should be zero) and "
              "run the primary 3 and secondary 2 digits together into one big 5-digit number for ILS's and VOR's.");
}
} // namespace

// Scans every slot and returns the first and last slot of the given type. For example, with type 4
// in slots 3..5 it gives 3 and 5. With none of the type, both are 0 and it returns 0.
int navaid_type_range(int type, int* first, int* last)
{
    *first = *last = 0;
    int found = 0;
    for (int n = 0; n < NAV_SLOTS; ++n) {
        if (nav_type[n] != type) continue;
        if (!found) *first = n;
        *last = n;
        found = 1;
    }
    return found;
}

// Acts only on a slot of the listed type. The whole table moves down one slot and the last slot is
// cleared. nav_index stays, so the selection falls on the next slot, which may hold another type.
void delete_navaid()
{
    int sel = msc.nav_index;
    if (sel < 0 || sel >= NAV_SLOTS || nav_type[sel] != selected_type) return;
    for (int n = sel; n < NAV_SLOTS - 1; ++n) copy_navaid(n, n + 1);
    clear_navaid(NAV_SLOTS - 1);
    navaid_removed(sel);
}

// Inserts just after the last navaid of the listed type, so each type stays in consecutive slots.
// Everything from there to the end moves up one, and the kept lines move with it.
int new_navaid()
{
    if (nav_type[NAV_SLOTS - 1] != 0) {
        MACIBM_alert("The navaid table is full!", "No more navaids can be added.", "", "", ALERT_NOTICE);
        return 0;
    }
    int first, last;
    if (!navaid_type_range(selected_type, &first, &last)) {
        // None of this type yet: after the last slot in use.
        last = -1;
        // For example, with slots 0..9 in use and no navaid of the type, the new one goes into
        // slot 10.
        for (int n = NAV_SLOTS - 1; n >= 0 && last < 0; --n)
            if (nav_type[n] != 0) last = n;
    }
    int at = last + 1;
    for (int n = NAV_SLOTS - 1; n > at; --n) copy_navaid(n, n - 1);
    navaid_inserted(at);
    clear_navaid(at);
    nav_type[at] = selected_type;
    copy_bounded(nav_id[at], "    ", sizeof nav_id[0]);
    copy_bounded(nav_name[at], "Untitled", NAME_DIM);
    msc.nav_index = at;
    return 1;
}

void handle_nav()
{
    if (mnw.mouse_clicked && fltbox(mnw.mx, mnw.my, 368, 375, 643, 395)) delete_navaid();
    if (mnw.mouse_clicked && fltbox(mnw.mx, mnw.my, 368, 350, 643, 370)) new_navaid();
    type_buttons();
    int first, last;
    // A type with no navaid shows nothing to edit.
    if (!navaid_type_range(selected_type, &first, &last)) return;
    // The list covers only the slots of the listed type.
    plot_name_list(371, 477, &nav_name[0][0], &nav_id[0][0], &msc.nav_index, first, last);
    int n = msc.nav_index;
    copy_bounded(g_cs1, nav_name[n], NAME_DIM);
    // The fields are drawn only when the selected slot holds the listed type, as it may not after
    // a delete or a stale preference.
    if (nav_type[n] == selected_type) navaid_fields(n);
}

} // namespace gelvani
