// Panel layout and gauge scales.
#include "P_INIT.h"

#include "records/cockpit_state.h"
#include "flight/INITPLN.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/panel_rows.h"
#include "toolkit/plane_record.h"

#include <cmath>
#include <cstdio>
#include <cstring>

// Lays out the instrument panel for the loaded aircraft, derives its gauge scales, and keeps a
// copy of the layout so it can be put back. init_panel_layout first zeroes every layout value. It
// then places instrument kinds by slot rows or by the glass-panel table, and from those positions
// derives the items that hang off them: kind 10, the attitude-indicator rows and the glide-slope
// box. The globals here (radio and engine offsets, engine gauge positions, lever columns) are read
// by the frame code in P_UPDATE. gage_me and set_mod turn a gauge maximum into a round full scale
// and its tick spacing.
float osrad, oseng;
float en_x[3][4], en_y[3];
float thro_x[4], prop_x[4], mixt_x[4];

float burnin_fuel(float pow_thr);

namespace {
// Screen y of the upper row, slots 1 to 4; the lower row, slots 5 to 8, sits at ROW_BOTTOM_Y.
const int ROW_TOP_Y = 222;
const int ROW_BOTTOM_Y = 84;

// A slot naming no instrument we know is an empty space: the kind indexes
// the instrument arrays.
int kind_in_slot(int slot)
{
    int kind = pln.ins_of_loc[slot];
    return kind >= 0 && kind <= 8 ? kind : 0;
}

// Zeroes every value the layout writes, so any kind not placed below keeps avail 0 and any scale
// not set stays 0. The first memset covers the record's bytes from ecam up to, but not including,
// has_ins, so it depends on the field order of the record.
void clear_layout()
{
    // The panel fields of the record: ecam through the attitude-indicator rows.
    memset(&pln.ecam, 0, (char*)&pln.has_ins - (char*)&pln.ecam);
    ins.indtoASI = ins.msctoVVI = 0;
    ins.tactoINS = ins.n1_toINS = ins.mprtoINS = ins.trqtoINS = ins.ff_toINS = 0;
    memset(ins.avail, 0, sizeof ins.avail);
    memset(ins.x_loc, 0, sizeof ins.x_loc);
    memset(ins.y_loc, 0, sizeof ins.y_loc);
    osrad = oseng = 0;
    memset(en_x, 0, sizeof en_x);
    memset(en_y, 0, sizeof en_y);
    memset(thro_x, 0, sizeof thro_x);
    memset(prop_x, 0, sizeof prop_x);
    memset(mixt_x, 0, sizeof mixt_x);
}

// 0 when a row holds more than three wide instruments: the aircraft is
// refused, named in the notice.
int check_wide_rows()
{
    if (!panel_rows_overfull(pln.ins_of_loc)) return 1;
    char fix[520];
    // snprintf cuts the notice at 519 characters rather than running past the buffer.
    snprintf(fix, sizeof fix, "%s The airplane in question is: %s", panel_rows_alert[3], pln.C_file);
    refuse_aircraft(panel_rows_alert[0], panel_rows_alert[1], panel_rows_alert[2], fix);
    return 0;
}

// x starts at 66 when the first slot holds a wide instrument, else at 52. Each later slot adds
// ret_ins_sep of itself and its left neighbour even when either is empty, so an empty slot still
// takes its spacing.
void place_row(int first_slot, float y)
{
    float x = (is_wide_instrument(kind_in_slot(first_slot)) ? 64 : 50) + 2;
    for (int slot = first_slot; slot < first_slot + 4; ++slot) {
        if (slot > first_slot) x += ret_ins_sep(slot - 1, slot);
        int kind = kind_in_slot(slot);
        // Kind 0 places nothing, but its spacing was already added above.
        if (kind == 0) continue;
        ins.x_loc[kind] = x;
        ins.y_loc[kind] = y;
        ins.avail[kind] = 1;
    }
}

// Overwrites the row placement for kinds 1 to 9 with fixed positions. Kind 5 is marked
// unavailable, and kind 9 sits at the origin, the corner the glass screens are drawn from.
void place_glass_panel()
{
    static const struct {
        int avail;
        float x, y;
    } glass[10] = {{0, 0, 0},     {1, 11, 218}, {1, 92, 218}, {1, 159, 218}, {1, 439, 222},
                   {0, 65, 64},   {1, 92, 93},  {1, 189, 92}, {1, 439, 84},  {1, 0, 0}};
    for (int kind = 1; kind <= 9; ++kind) {
        ins.avail[kind] = glass[kind].avail;
        ins.x_loc[kind] = glass[kind].x;
        ins.y_loc[kind] = glass[kind].y;
    }
}

// AStype 1 and 3 give a linear dial from Vso-10 to Vne+10, each passed through fltnear with 10,
// and a Vmin of 0 with vectored thrust. AStype 2 gives a fixed 60 to 449 scale compressed by power
// 0.3. Any other type keeps the loaded ASpwr, Vmin and Vmax.
void set_airspeed_scale()
{
    if (pln.AStype == 1 || pln.AStype == 3) {
        pln.ASpwr = 1;
        pln.Vmin = pln.vectEQ ? 0 : fltnear(pln.Vso - 10, 10);
        pln.Vmax = fltnear(pln.Vne + 10, 10);
    } else if (pln.AStype == 2) {
        pln.ASpwr = 0.3f;
        pln.Vmin = 60;
        pln.Vmax = 449;
    }
    // A dial with no span would give an infinite needle: it stays at rest.
    float span = std::pow(pln.Vmax, pln.ASpwr) - std::pow(pln.Vmin, pln.ASpwr);
    // Example for AStype 2: 449^0.3 ≈ 6.25 and 60^0.3 ≈ 3.41, so span ≈ 2.83 and indtoASI ≈ 116.5,
    // spreading 330 of needle travel over the dial.
    ins.indtoASI = std::isfinite(span) && span != 0 ? 330 / span : 0;
}

float scale_to(float full_deflection, float full_scale)
{
    // A gauge without a full scale (no manifold pressure on a jet) stays at rest.
    return full_scale > 0 ? full_deflection / full_scale : 0;
}

// Throttle columns are 14 apart and propeller and mixture columns 10 apart, centred on 669, 720
// and 761; two engines put the throttles at 662 and 676. With fewer than 1 or more than 4 engines,
// and for columns past numen, the zeros from clear_layout stay.
void set_levers()
{
    static const float thro[4][4] = {{669}, {662, 676}, {655, 669, 683}, {648, 662, 676, 690}};
    static const float prop[4][4] = {{720}, {715, 725}, {710, 720, 730}, {705, 715, 725, 735}};
    static const float mixt[4][4] = {{761}, {756, 766}, {751, 761, 771}, {746, 756, 766, 776}};
    int n = pln.numen;
    if (n < 1 || n > 4) return;
    for (int e = 0; e < n; ++e) {
        thro_x[e] = thro[n - 1][e];
        prop_x[e] = prop[n - 1][e];
        mixt_x[e] = mixt[n - 1][e];
    }
}

// Up to two engines: three rows of two columns at 684 and 761, moved 2 left on a systems display,
// whose middle and bottom rows also rise 17 and 25. More engines: only rows 1 and 2 are set, four
// columns 10 apart from 685 and 760, both at y 171; row 0 keeps its zeros.
void set_engine_gauges()
{
    if (pln.numen <= 2) {
        float d = pln.ecam ? -2.0f : 0.0f;
        for (int r = 0; r < 3; ++r) {
            en_x[r][0] = 684 + d;
            en_x[r][1] = 761 + d;
        }
        en_y[0] = 293;
        en_y[1] = 254 + (pln.ecam ? 17 : 0);
        en_y[2] = 177 + (pln.ecam ? 25 : 0);
        return;
    }
    for (int e = 0; e < 4; ++e) {
        en_x[1][e] = 685 + 10 * e;
        en_x[2][e] = 760 + 10 * e;
    }
    en_y[1] = en_y[2] = 171;
}

// The box hangs off kind 6 on panel type 1 or kind 2 on type 2. It runs from left units left of
// that instrument to 53 right of it, and from 2 below its y to 2 above. Other panel types leave
// the gs fields untouched here.
void set_glide_slope_box()
{
    int beside = 0, left = 0, width = 0;
    if (pln.paneltype == 1) {
        beside = 6;
        left = 59;
        width = 5;
    } else if (pln.paneltype == 2) {
        beside = 2;
        left = 57;
        width = 4;
    } else {
        return;
    }
    float x = ins.x_loc[beside], y = ins.y_loc[beside];
    pln.gsx1 = (int)(x - left);
    pln.gsx2 = (int)(x + 53);
    pln.gsy1 = (int)(y - 2);
    pln.gsyc = (int)y;
    pln.gsy2 = (int)(y + 2);
    pln.gsw = width;
}

// Panel type 1 sets every dimension, the roll rows included; type 2 sets only the primary ones.
// Other types keep what the record already holds.
void set_attitude_indicator()
{
    if (pln.paneltype == 1) {
        pln.ah_top_roll = 115;
        pln.ah_top_prim = 105;
        pln.ah_semidim_flt = 57.5f;
        pln.ah_dim_int = 115;
        pln.ah_bot_roll = 0;
        pln.ah_bot_prim = 10;
        pln.ah_semidim_int = 57;
    } else if (pln.paneltype == 2) {
        pln.ah_top_prim = 104;
        pln.ah_semidim_flt = 52;
        pln.ah_dim_int = 104;
        pln.ah_bot_prim = 0;
        pln.ah_semidim_int = 52;
    }

    float x_ah = ins.x_loc[2];
    // Example for type 1: rows 10 to 105 and half 47.5, so work_down_circle gets that radius and a
    // y starting at -47.5 for each row's pair of x ends.
    float half = (pln.ah_top_prim - pln.ah_bot_prim) / 2.0f;
    float y = -half;
    for (int i = intlim(pln.ah_bot_prim, 0, 117); i <= intlim(pln.ah_top_prim, 0, 117); ++i) {
        if (pln.paneltype == 1) {
            work_down_circle(half, &y, &pln.ahx1_prim[i], &pln.ahx2_prim[i]);
        } else {
            // Any panel type but 1 gives straight rows of ±ah_semidim_int.
            pln.ahx1_prim[i] = (float)-pln.ah_semidim_int;
            pln.ahx2_prim[i] = (float)pln.ah_semidim_int;
        }
        // Row ends are worked out about zero and shifted to kind 2's x, so placement has to come
        // first.
        pln.ahx1_prim[i] += x_ah;
        pln.ahx2_prim[i] += x_ah;
    }
    if (pln.paneltype != 1) return;
    y = -pln.ah_semidim_flt;
    for (int i = pln.ah_bot_roll; i <= pln.ah_top_roll; ++i) {
        work_down_circle(pln.ah_semidim_flt, &y, &pln.ahx1_roll[i], &pln.ahx2_roll[i]);
        pln.ahx1_roll[i] += x_ah;
        pln.ahx2_roll[i] += x_ah;
    }
}
} // namespace

void init_panel_layout()
{
    // Nothing of the last aircraft's panel carries over.
    clear_layout();

    // A systems display is used on glass panels or with more than two engines, never on
    // helicopters; more than two engines also switch the gauges to tapes.
    pln.ecam = (pln.paneltype == 2 || pln.numen > 2) && !pln.is_heli;
    pln.tape = pln.numen > 2;

    // On refusal the layout stays as cleared above.
    if (!check_wide_rows()) return;
    place_row(1, ROW_TOP_Y);
    place_row(5, ROW_BOTTOM_Y);
    // The glass table runs after the rows so that it overrides them.
    if (pln.paneltype == 2) place_glass_panel();

    // Kind 10 is placed relative to kind 3 on panel type 1 and to kind 9 otherwise, so it must
    // follow both placements.
    if (pln.paneltype == 1) {
        ins.x_loc[10] = ins.x_loc[3] - 35;
        ins.y_loc[10] = ins.y_loc[3] - 45;
    } else {
        ins.x_loc[10] = ins.x_loc[9] + 175;
        ins.y_loc[10] = ins.y_loc[9] + 15;
    }
    ins.y_loc[4] += 15;
    ins.y_loc[8] += 15;

    set_airspeed_scale();

    // Panel types other than 1 and 2 keep the 0 from clear_layout.
    if (pln.paneltype == 1) ins.msctoVVI = con.msctofpm * (pln.VVItype == 2 ? 0.032f : 0.08f);
    else if (pln.paneltype == 2) ins.msctoVVI = con.msctofpm * 0.02f;

    // Tapes span 100 and round dials 270, divided by each gauge's full scale; a tachometer scaled
    // to 3000 on a dial gives 0.09 per rpm.
    float sweep = pln.tape ? 100.0f : 270.0f;
    ins.tactoINS = scale_to(sweep, tac_max());
    ins.n1_toINS = scale_to(sweep, n1__max());
    ins.mprtoINS = scale_to(sweep, mpr_max());
    ins.trqtoINS = scale_to(sweep, trq_max());
    ins.ff_toINS = scale_to(sweep, ff__max());

    // The frame code adds osrad to the radio stack's x and oseng to the engine section's x.
    // radiotype 1 leaves both in place; any other type moves the radios 156 right and the engine
    // section 155 left.
    if (pln.radiotype == 1) {
        osrad = 0;
        oseng = 0;
    } else {
        osrad = 156;
        oseng = -155;
    }

    // These read the positions and the ecam flag set above.
    set_attitude_indicator();
    set_levers();
    set_engine_gauges();
    set_glide_slope_box();
}

namespace {
// The layout of the panel flying while another aircraft is judged.
struct {
    float osrad, oseng;
    float en_x[3][4], en_y[3];
    float thro_x[4], prop_x[4], mixt_x[4];
} kept;

struct layout_field {
    float* live;
    float* kept;
    size_t bytes;
};
// One row for each layout global of this file: its live address, its copy and its size. A new
// global needs a row here to be kept.
const layout_field layout_fields[] = {
    {&osrad, &kept.osrad, sizeof osrad},         {&oseng, &kept.oseng, sizeof oseng},
    {&en_x[0][0], &kept.en_x[0][0], sizeof en_x}, {en_y, kept.en_y, sizeof en_y},
    {thro_x, kept.thro_x, sizeof thro_x},        {prop_x, kept.prop_x, sizeof prop_x},
    {mixt_x, kept.mixt_x, sizeof mixt_x},
};
} // namespace

// Copies the live globals into kept; put_back_panel_layout copies them back. Only these globals
// are covered, not the pln or ins fields.
void keep_panel_layout()
{
    for (const auto& f : layout_fields) memcpy(f.kept, f.live, f.bytes);
}

void put_back_panel_layout()
{
    for (const auto& f : layout_fields) memcpy(f.live, f.kept, f.bytes);
}

// The bands are scanned from the largest, and the first threshold data exceeds gives the step,
// else 10. 2700 exceeds 2500, so the step is 500, and 3200 goes to intnear with 500, which the
// header gives as 3000.
int gage_me(float data)
{
    static const struct {
        float above, step;
    } bands[] = {{500000, 100000}, {250000, 50000}, {100000, 20000}, {50000, 10000}, {25000, 5000},
                 {10000, 2000},    {5000, 1000},    {2500, 500},     {1000, 200},    {500, 100},
                 {250, 50},        {100, 20}};
    // A scale beyond any real gauge's is limited, not turned into an int out of range.
    data = fltlim(data, -1e8f, 1e8f);
    float step = 10;
    for (const auto& b : bands) {
        if (data > b.above) {
            step = b.step;
            break;
        }
    }
    return intnear((int)(data + step), (int)step);
}

// Unlike gage_me, the loop does not stop, so the last threshold below data wins. A full scale of
// 3000 passes every band from 100 to 2500 and gets tick 100, number 500 and label 100. Data of 100
// or less keeps 2, 10 and 1.
void set_mod(int data, int* tickmod, int* numbmod, int* labelrat)
{
    static const struct {
        int above, tick, numb, label;
    } bands[] = {{100, 5, 20, 1},          {250, 10, 50, 10},       {500, 20, 100, 10},
                 {1000, 50, 200, 100},     {2500, 100, 500, 100},   {5000, 200, 1000, 100},
                 {10000, 500, 2000, 100},  {25000, 1000, 5000, 1000}, {50000, 2000, 10000, 1000},
                 {100000, 5000, 20000, 1000}, {250000, 10000, 50000, 1000}, {500000, 20000, 100000, 1000}};
    *tickmod = 2;
    *numbmod = 10;
    *labelrat = 1;
    for (const auto& b : bands) {
        if (data <= b.above) continue;
        *tickmod = b.tick;
        *numbmod = b.numb;
        *labelrat = b.label;
    }
}

float tac_max()
{
    // omegamax is converted to rpm and multiplied by gearrat before gage_me rounds it.
    return (float)gage_me(pln.omegamax * con.rsctorpm * pln.gearrat);
}

float n1__max()
{
    return 100;
}

// A stored 0 leaves the manifold gauge at rest through scale_to.
float mpr_max()
{
    return pln.mpmax;
}

float trq_max()
{
    return 100;
}

// Jets (entype 4 or 5) size fuel flow from tmax, tripled when burnerinc exceeds 1; other engines
// use pmax. The burnin_fuel result is scaled by kgstolbs and 3600 and then rounded up by gage_me.
float ff__max()
{
    int jet = pln.entype == 4 || pln.entype == 5;
    float output = jet ? pln.tmax * (pln.burnerinc > 1 ? 3.0f : 1.0f) : pln.pmax;
    return (float)gage_me(burnin_fuel(output) * con.kgstolbs * 3600);
}
