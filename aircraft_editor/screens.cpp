// The editor's window opener, its screens' fields and the per-frame callback.
#include "editor.h"

#include "fabrex_records.h"
#include "file_ranges.h"
#include "screen_table.h"
#include "prop_design.h"
#include "smoothing.h"
#include "toolkit/HL_BTN.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TEXT.h"
#include "toolkit/HL_TEXTURE.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/panel_rows.h"
#include "toolkit/plane_record.h"

#include <cstddef>
#include <cstring>

namespace fabrex {

namespace {
// Each frame APPLICATION_update finds the screen behind the top window and runs every field that
// screen shows through run_field, which edits a value of pln found by the field's byte offset. It
// then handles the screen's extras: body grids, panel slots and engine figures. After that it
// derives dependent fields, clamps pln to the file ranges and rebuilds the geometry, and draws the
// preview only when no window is open. MACIBM_startwind paints a window from the toolkit or the
// screen table, and the screen bitmap supplies the field labels. All location help texts share
// name_buffer, so each one lasts only until the next is built.
char name_buffer[600];

// Joins lead, description and the reference-point note in name_buffer, e.g. y_name("wing root")
// gives "This is how far above the reference point the wing root is. The reference point…". The
// returned pointer is overwritten by the next x_name, y_name or z_name call.
const char* location_help(const char* lead, const char* description)
{
    C_plus_C(lead, description, name_buffer);
    app_C(name_buffer,
          " is. The reference point may be any point on the aircraft, but you have to use the SAME reference point "
          "for ALL the data you enter on the aircraft. The nose of the aircraft is a typical reference point.");
    return name_buffer;
}

// Null when topwin is 0, which is the main preview window, or when find_screen has no entry for
// that window and aircraft kind.
const screen_entry* open_screen()
{
    return mnw.topwin ? find_screen(mnw.topwin, pln.is_heli) : nullptr;
}

// A field belongs to a screen by equal bitmap name. Mode BOTH shows for either aircraft, PLANE
// only for planes, and any other mode only for helicopters.
int shows(const field_entry& f, const screen_entry& s)
{
    if (strcmp(f.bitmap, s.bitmap) != 0) return 0;
    return f.mode == BOTH || (f.mode == PLANE) == !pln.is_heli;
}

// The body grids: body, centre-line height.
void body_grid(const screen_entry& s)
{
    // Only the entry whose body equals the screen's part is edited, so other screens edit no grid.
    static const struct {
        int body;
        float yref;
    } grids[] = {{18, 159}, {19, 129}, {23, 260}, {25, 129}};
    for (const auto& g : grids)
        if (g.body == s.part) edit_body_grid(g.body, g.yref);
}

// Draws and runs one field: 1 when a number button changed its value.
int run_field(const field_entry& f, const screen_entry& s)
{
    int changed = 0;
    float lx, vx, y;
    field_place(f, s, &lx, &vx, &y);
    if (f.shown == IN_ASI_UNITS) OGL_string(22, vx + value_width(f, s) + UNIT_GAP, y, field_unit(f, pln.asi_units), 999, 6);
    // Fields are located by byte offset in pln. Per-part fields are arrays indexed by part, and a
    // negative part uses element 0.
    char* base = (char*)&pln + f.offset;
    const int part = f.per_part ? (s.part < 0 ? 0 : s.part) : 0;
    float* fv = (float*)base + part;
    int* iv = (int*)base + part;
    const char* help = f.help;
    // Fields without their own help get the location text for their axis. Any axis other than 'x'
    // or 'y' uses z_name.
    if (!help) {
        if (f.axis == 'x') help = x_name(f.place);
        else if (f.axis == 'y') help = y_name(f.place);
        else help = z_name(f.place);
    }
    switch (f.kind) {
    case F_RADIO:
        // Draws f.dig buttons 14 apart, where button k stores k, so the value ranges over 1..dig.
        for (int k = 1; k <= f.dig; ++k) inonebool(vx + 14 * (k - 1), y, iv, k);
        if (fltbox(mnw.mx, mnw.my, vx, y - 2, vx + 14 * f.dig, y + 10)) copy_bounded(mnw.help_message, help, sizeof mnw.help_message);
        break;
    case F_COUNT:
        // The part is passed as EN, and 0 makes insecbtn edit the engine count instead of a piece
        // count.
        insecbtn(f.per_part ? s.part : 0, (int)vx, (int)y, iv, (int)f.lo, (int)f.hi);
        break;
    case F_TEXT:
        in6charbtn(0, vx, y, base);
        if (fltbox(mnw.mx, mnw.my, vx, y - 2, vx + 60, y + 10)) copy_bounded(mnw.help_message, help, sizeof mnw.help_message);
        break;
    case F_CHOICE:
        in2textbtn(vx, y, f.choice0, f.choice1, 70, iv);
        if (fltbox(mnw.mx, mnw.my, vx, y - 2, vx + 70, y + 10)) copy_bounded(mnw.help_message, help, sizeof mnw.help_message);
        break;
    case F_NOYES:
    case F_CHECK:
        inboolbtn(vx, y, iv, help);
        break;
    case F_FILE: {
        // File names sit in 400-byte slots, one per part, and f.hi is passed as the length limit.
        char* name = base + 400 * part;
        // Thickness is copied only when the name changed and part is 0..17.
        if (instringbtn(vx, y, name, (int)f.hi, help) && s.part >= 0 && s.part <= 17) {
            // A new root or tip airfoil brings its thickness.
            if (f.offset == offsetof(planestruct, Rafl0)) assign_foil_thickness(name, s.part, 0);
            if (f.offset == offsetof(planestruct, Tafl0)) assign_foil_thickness(name, s.part, 1);
        }
        break;
    }
    default:
        if (f.is_int) {
            // Integers are edited as floats inside the file range and truncated back when changed.
            float v = (float)*iv, lo = f.lo, hi = f.hi;
            narrow_to_file_range(iv, &lo, &hi);
            changed = edit_number(vx, y, &v, f.dig, f.dec, lo, hi, help);
            if (changed) *iv = (int)v;
        } else if (f.shown == CHORD_INCHES) {
            // Blades have one chord, edited in inches: an edit sets root and tip.
            float v = *fv * 12, lo = -1e30f, hi = 1e30f;
            narrow_to_file_range(fv, &lo, &hi);
            changed = edit_number(vx, y, &v, f.dig, f.dec, fltlim(lo * 12, f.lo, f.hi), fltlim(hi * 12, f.lo, f.hi), help);
            if (changed) *fv = pln.Ctip[part] = v / 12;
        } else if (f.shown == DISC_TILT) {
            // The value is shown as 90 minus stored, so stored 80 shows 10. The range flips, so
            // the lowest shown value comes from the file's highest.
            float v = 90 - *fv, lo = -1e30f, hi = 1e30f;
            narrow_to_file_range(fv, &lo, &hi);
            changed = edit_number(vx, y, &v, f.dig, f.dec, fltlim(90 - hi, f.lo, f.hi), fltlim(90 - lo, f.lo, f.hi), help);
            if (changed) *fv = 90 - v;
        } else {
            // Plain floats rely on edit_number's own file-range check.
            changed = edit_number(vx, y, fv, f.dig, f.dec, f.lo, f.hi, help);
        }
        break;
    }
    return changed;
}

// The propeller screen's design point: a change of the advance alone designs
// from it, any other from RPM and speed; the derived values show this frame.
void run_prop_screen(const screen_entry& s)
{
    // A negative part designs propeller 0.
    const int i = s.part < 0 ? 0 : s.part;
    int adv = 0, other = 0;
    for (int k = 0; k < screen_field_count; ++k) {
        const field_entry& f = screen_fields[k];
        if (!shows(f, s)) continue;
        const int c = run_field(f, s);
        if (f.offset == offsetof(planestruct, des_adv)) adv |= c;
        if (f.offset == offsetof(planestruct, des_rpm) || f.offset == offsetof(planestruct, des_vel)) other |= c;
    }
    // The design runs only on a click frame in which the advance, RPM or speed changed.
    if (!mnw.mouse_clicked || !(adv || other)) return;
    // A change to RPM or speed designs from them (1) even if the advance changed too; only an
    // advance change alone passes 0.
    design_prop(i, other ? 1 : 0);
    for (int k = 0; k < screen_field_count; ++k) {
        const field_entry& f = screen_fields[k];
        if (!shows(f, s) || f.kind != F_NUMBER) continue;
        const size_t o = f.offset;
        if (o != offsetof(planestruct, des_adv) && o != offsetof(planestruct, des_rpm) && o != offsetof(planestruct, des_vel) &&
            o != offsetof(planestruct, minpitch) && o != offsetof(planestruct, maxpitch))
            continue;
        float lx, vx, y;
        field_place(f, s, &lx, &vx, &y);
        // Clears the old number and draws the designed value from pln, so the new advance, RPM,
        // speed and pitches appear in this frame.
        OGL_fillrect(0, vx, y - 2, vx + 10 * f.dig + 6, y + 9);
        OGL_number(19, vx + 3, y, ((float*)((char*)&pln + o))[i], f.dig, f.dec, 10, f.sign);
    }
}
// The radio stack or the engine instruments on the left: a click in the box switches.
void radio_side()
{
    // Toggles between 1 and 2; any other stored value becomes 1 on a click.
    if (mnw.mouse_clicked && fltbox(mnw.mx, mnw.my, 529, 174, 660, 194)) pln.radiotype = pln.radiotype == 1 ? 2 : 1;
    const int one = pln.radiotype == 1;
    // The columns a letter and more apart, either side of the box's divider.
    OGL_string(one ? 19 : 0, 529, 186, "engine ins", 60, 6);
    OGL_string(one ? 0 : 19, 529, 176, "  radios  ", 60, 6);
    OGL_string(one ? 0 : 19, SWAP_RIGHT_X, 186, "engine ins", 60, 6);
    OGL_string(one ? 19 : 0, SWAP_RIGHT_X, 176, "  radios  ", 60, 6);
}

// The notice takes the window: the Panel screen opens again as it was, and
// the click that answered the notice picks nothing more.
void refuse_panel_pick()
{
    // The window is saved first because the alert replaces it. It reopens unless gdone is set.
    const int screen = mnw.topwin;
    MACIBM_alert(panel_rows_alert[0], panel_rows_alert[1], panel_rows_alert[2], panel_rows_alert[3], ALERT_NOTICE);
    if (screen && !gdone) MACIBM_startwind(screen);
    // Clearing the click keeps later slot loops this frame from acting on it.
    mnw.mouse_clicked = 0;
}

void panel_slots()
{
    static const float xs[4] = {0, 130, 260, 390};
    // Slots 1–4 form the row at y 234 and slots 5–8 the row at 104, with x cycling through xs;
    // e.g. slot 6 sits at (130, 104).
    for (int c = 1; c <= 8; ++c) fiddle_ins_loc(c, xs[(c - 1) % 4], c <= 4 ? 234.0f : 104.0f);
    radio_side();
}
} // namespace

void insecbtn(int EN, int x, int y, int* num, int mindim, int maxdim)
{
    static char els_help[300];
    // The help text is filled into the static buffer once, on the first call.
    if (!els_help[0])
        copy_bounded(els_help,
                     "This is the number of pieces that the wing is broken down into mathematically. The pieces are "
                     "evenly spaced from the root out to the tip.",
                     sizeof els_help);
    float v = (float)*num;
    if (edit_number(x, y, &v, 1, 0, (float)mindim, (float)maxdim, EN == 0 ? "This the number of engines on the aircraft." : els_help))
        *num = (int)v;
    if (EN == 0) {
        // Edits thrust-centre arms for at most 4 engines, whatever the count, in rows Z, X, Y.
        for (int e = 0; e < intlim(*num, 0, 4); ++e) {
            const float cx = engine_column_x(e);
            edit_number(cx, engine_row_y[0], &pln.Zarm[e], 4, 1, -999.9f, 999.9f, z_name("prop hub or engine thrust center"));
            edit_number(cx, engine_row_y[1], &pln.Xarm[e], 4, 1, -999.9f, 999.9f, x_name("prop hub or engine thrust center"));
            edit_number(cx, engine_row_y[2], &pln.Yarm[e], 4, 1, -999.9f, 999.9f, y_name("prop hub or engine thrust center"));
        }
        return;
    }
    // Element rows are placed relative to the open screen, so nothing is drawn without one.
    const screen_entry* s = open_screen();
    if (!s) return;
    const char* const* names;
    // Row 0 is incidence, and rows 1..rows-1 are checkboxes taken from controls[r-1]. EN 11 uses
    // the horizontal-stabiliser set, 12 and 13 the vertical one, and every other value the wing
    // set, for at most 8 pieces.
    const int rows = element_rows(EN, pln.is_heli, &names);
    for (int e = 0; e < intlim(*num, 0, 8); ++e) {
        const float cx = element_column_x(e);
        if (rows > 0)
            edit_number(cx, element_row_y(*s, 0), &pln.anginc[EN][e], INCIDENCE_DIGITS, 1, -99.9f, 99.9f, "The incidence of this piece, degrees.");
        int* wing[] = {pln.ailn[EN] + e, pln.splr[EN] + e, pln.flap[EN] + e, pln.slat[EN] + e, pln.sbrk[EN] + e, pln.drud[EN] + e};
        int* hstab[] = {pln.elev[EN] + e, pln.flap[EN] + e, pln.slat[EN] + e};
        int* vstab[] = {pln.rudd[EN] + e};
        int** controls = EN == 11 ? hstab : (EN == 12 || EN == 13) ? vstab : wing;
        for (int r = 1; r < rows; ++r)
            inboolbtn(cx + CONTROL_BOX_DX, element_row_y(*s, r), controls[r - 1], "This piece carries this control.");
    }
}

void fiddle_ins_loc(int c, int x, int y)
{
    static const char* const kinds[9] = {"           NONE", "       airspeed", "artifcl horizon",
                                         "      altimeter", "  supplementary", "      turn-slip",
                                         "directional gyro", "  vertical speed", "         A.D.F."};
    for (int k = 0; k < 9; ++k) {
        // Nine labels are stacked 10 apart starting at y-20, and a click on label k assigns kind k
        // to slot c.
        const float lx = x + 24, ly = y - 20 + 10.0f * k;
        if (mnw.mouse_clicked && fltbox(mnw.mx, mnw.my, lx, ly - 1, lx + 100, ly + 9)) {
            int picked[9];
            // Edits a copy, so a refused pick leaves pln.ins_of_loc untouched.
            memcpy(picked, pln.ins_of_loc, sizeof picked);
            picked[c] = k;
            // Each instrument stands in one slot at most.
            for (int o = 1; o <= 8; ++o)
                if (o != c && k != 0 && picked[o] == k) picked[o] = 0;
            // The simulator lays out no row of four wide instruments.
            if (is_wide_instrument(k) && panel_rows_overfull(picked))
                refuse_panel_pick();
            else
                memcpy(pln.ins_of_loc, picked, sizeof picked);
        }
        // The slot's current kind is drawn in colour 0 and the rest in 19.
        OGL_string(pln.ins_of_loc[c] == k ? 0 : 19, lx, ly, kinds[k], 100, 6);
    }
}

int edit_number(float x, float y, float* var, int dig, int dec, float lo, float hi, const char* help)
{
    // Only pointers inside the plane record are narrowed to file ranges; other values keep the
    // caller's lo and hi.
    if (in_plane_record(var)) narrow_to_file_range(var, &lo, &hi);
    return instdbtn_held(0, x, y, var, dig, dec, lo, hi, help);
}

const char* x_name(const char* d)
{
    // The result lives in name_buffer, so copy it before building another location text.
    return location_help("This is how far to the side of the reference point the ", d);
}

const char* y_name(const char* d)
{
    return location_help("This is how far above the reference point the ", d);
}

const char* z_name(const char* d)
{
    return location_help("This is how far behind the reference point the ", d);
}

} // namespace fabrex

void MACIBM_startwind(int index)
{
    using namespace fabrex;
    const char* title = "";
    float dx = 400, dy = 300;
    const screen_entry* s = nullptr;
    // The toolkit's own windows are tried first, then the screen table. Failing both, the window
    // keeps an empty title and a 400 by 300 size.
    if (!toolkit_window(index, &title, &dx, &dy)) {
        s = find_screen(index, pln.is_heli);
        if (s) {
            title = s->title;
            dx = s->dx;
            dy = s->dy;
        }
    }
    open_window_begin(index, dx, dy);
    // Window 0 is the main window: menu bar, backdrop and, until init finishes, the startup
    // picture.
    if (index == 0) {
        draw_menu_bar();
        // Behind the preview: the sky or black.
        OGL_fillrect(msc.bluesky ? 34 : 29, 0, 0, 800, 583);
        MACIBM_draw_menubar();
        if (!done_initing) {
            if (texbmp_exists(BMP_TO_CANVAS, 0, startup_picture)) OGL_texbmp(BMP_TO_CANVAS, 0, 0, startup_picture);
            MACIBM_showinit(0);
        }
    } else {
        // Windows 996–998 pass false as the frame's third argument.
        draw_window_frame(title, dx, dy, index != 996 && index != 997 && index != 998);
        // The background carries the labels and units of the screen's fields.
        if (s) OGL_texbmp(BMP_TO_CANVAS, 0, 0, s->bitmap);
        draw_toolkit_window(index);
    }
    open_window_end();
}

void APPLICATION_update()
{
    using namespace fabrex;
    const screen_entry* s = open_screen();
    // Any click while a screen is open marks the plane modified.
    if (s && mnw.mouse_clicked) msc.planemod = 1;
    if (s) {
        // The propeller screen runs its own fields so it can design from them.
        if (!strcmp(s->bitmap, "A_PROP")) run_prop_screen(*s);
        else
            for (int k = 0; k < screen_field_count; ++k)
                if (shows(screen_fields[k], *s)) run_field(screen_fields[k], *s);
        body_grid(*s);
        if (!strcmp(s->bitmap, "A_PANL")) panel_slots();
        if (!strcmp(s->bitmap, "P_ENGN") || !strcmp(s->bitmap, "H_ENGN")) derive_engine_sfc();
    }
    // On planes, engines 1–3 copy engine 0's vertical cant. Helicopters keep each engine's own
    // value.
    if (!pln.is_heli)
        for (int e = 1; e < 4; ++e) pln.vertcant[e] = pln.vertcant[0];
    // Fields are derived first and clamped next, so the geometry is loaded from clamped values.
    derive_fields();
    keep_in_file_ranges();
    load_plane_geo(0, 0);
    // The preview needs the GL up.
    if (!mnw.topwin && ogl_ready) {
        msc.dis_to_plane = find_dis_to_plane();
        // Rotate codes 419 and 420 spin the preview; every other code plots it.
        if (msc.rotate_code == 419 || msc.rotate_code == 420) spin_preview(msc.rotate_code);
        else manage_plot();
    }
}

// Does nothing and ignores old_window.
void process_zap(int old_window)
{
}
