// Engine gauges: scales painted into the backdrop, needles, readouts and
// tape bars every frame.
#include "engine_gauges.h"

#include "P_INIT.h"
#include "records/cockpit_state.h"
#include "instrument_primitives.h"
#include "records/flight_state.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TEXT.h"
#include "toolkit/HL_TEXTURE.h"
#include "toolkit/plane_record.h"

#include <cmath>

namespace {
// The stock dial and EGT backdrops are painted only when the panel is neither ecam nor cp.
bool plain_face()
{
    return !pln.ecam && !pln.cp;
}

void dial_face(float x, float y)
{
    if (plain_face()) OGL_texbmp(BMP_TO_CANVAS, (int)(x - 38), (int)(y - 38), "eng_in");
}

// Mark offset 0 is for tape panels and 180 is for dials. It matches the 180 degrees that
// draw_indication adds to dial needles, so marks and needles line up.
int dial_offset()
{
    return pln.tape == 1 ? 0 : 180;
}

void scale_from_set_mod(const char* title, float x, float y, int full, float conv)
{
    int tick = 2, numb = 10, label = 1;
    // set_mod may replace the default tick, number and label spacing based on the full-scale
    // value.
    set_mod(full, &tick, &numb, &label);
    tape_arc(title, x, y, 0, full, tick, label, conv, numb);
}

// The needle (or tape bar) of an indication n in scale units. Every scale
// runs from 0 to the dial's sweep (the tape's length): a reading past either
// end rests on that end, as a needle on its stop, rather than going round.
void draw_indication(int n, float x, float y, int type)
{
    // For example, on a tape a reading of 120 is drawn as a 100-unit bar. On a dial, -15 rests at
    // 0.
    n = intlim(n, 0, pln.tape == 1 ? 100 : 270);
    if (pln.tape == 1) {
        OGL_fillrect(47, x - 2, y, 5, (float)n);
        return;
    }
    plot_needle(x, y, (float)(n + 180), 0, 19, pln.paneltype == 2 ? 38 : 0, type);
}

int scale_units(float v)
{
    // A NaN or infinite reading shows as 0. Other readings are clamped to ±1e6 before rounding so
    // the int conversion cannot overflow.
    if (!std::isfinite(v)) return 0;
    return round(fltlim(v, -1e6f, 1e6f));
}
} // namespace

void init_egt(float x, float y)
{
    if (plain_face()) OGL_texbmp(BMP_TO_CANVAS, (int)(x - 28), (int)y, "egt");
}

void init_tac(float x, float y)
{
    dial_face(x, y);
    scale_from_set_mod("RPM", x, y, (int)tac_max(), ins.tactoINS);
    // p turns a rotor speed into scale units the same way update_tac turns flt.tac, so the marks
    // fall where the needle points at that speed.
    auto p = [](float w) { return w * con.rsctorpm * ins.tactoINS * pln.gearrat; };
    int off = dial_offset();
    if (pln.is_heli) {
        // Helicopters get a red mark 8 units wide at each end of the green band. Other aircraft
        // get one only at omegamax.
        for (float w : {pln.omegamingreen, pln.omegamaxgreen})
            tape_arc_mark(8, x, y, 22, 25, (int)(p(w) - 4), (int)(p(w) + 4), off);
    } else {
        tape_arc_mark(8, x, y, 22, 25, (int)(p(pln.omegamax) - 4), (int)(p(pln.omegamax) + 4), off);
    }
    tape_arc_mark(7, x, y, 22, 23, (int)p(pln.omegamingreen), (int)p(pln.omegamaxgreen), off);
}

void init_n1_(float x, float y)
{
    dial_face(x, y);
    tape_arc("N1", x, y, 0, 100, 2, 1, ins.n1_toINS, 10);
    // The red mark sits at 100 N1 in scale units and spans 5 units on each side.
    int red = round(100 * ins.n1_toINS);
    tape_arc_mark(8, x, y, 22, 25, red - 5, red + 5, dial_offset());
}

void init_mpr(float x, float y)
{
    dial_face(x, y);
    tape_arc("MP", x, y, 0, (int)mpr_max(), 1, 1, ins.mprtoINS, 5);
}

void init_trq(float x, float y)
{
    dial_face(x, y);
    scale_from_set_mod("TRQ", x, y, (int)trq_max(), ins.trqtoINS);
}

void init_ff_(float x, float y)
{
    dial_face(x, y);
    scale_from_set_mod("FF", x, y, (int)ff__max(), ins.ff_toINS);
}

void update_egt(int eng, float x, float y)
{
    if (pln.ecam) return;
    // EGT eases toward the mixture temperature ratio by a fraction msc.prd of the gap per call.
    // With prd 0.1, a gap of 1 shrinks to 0.9.
    flt.egt[eng] += (flt.mixt_temp_rat[eng] - flt.egt[eng]) * msc.prd;
    float m = x - 8 + 30 * flt.egt[eng];
    if (!std::isfinite(m)) return;
    m = (float)(int)fltlim(m, -1e6f, 1e6f);
    OGL_line(3, m, y + 8, m, y + 12);
}

void update_tac(int eng, float x, float y, int type)
{
    if (pln.ecam && !pln.tape) OGL_number(47, x - 7, y - 9, flt.tac[eng] * con.rsctorpm, 4, 0, 6, 0);
    draw_indication(scale_units(flt.tac[eng] * pln.gearrat * con.rsctorpm * ins.tactoINS), x, y, type);
}

void update_n1_(int eng, float x, float y, int type)
{
    if (pln.ecam && !pln.tape) OGL_number(47, x - 7, y - 9, flt.n1_[eng], 3, 0, 6, 0);
    draw_indication(scale_units(flt.n1_[eng] * ins.n1_toINS), x, y, type);
}

void update_mpr(int eng, float x, float y, int type)
{
    if (pln.ecam && !pln.tape) OGL_number(47, x - 7, y - 9, flt.mpr[eng], 4, 1, 6, 1);
    draw_indication(scale_units(flt.mpr[eng] * ins.mprtoINS), x, y, type);
}

float torque_percent(int eng)
{
    // Without pmax or omegamax the torque reads 0 instead of dividing by zero. For example, pmax
    // 1000 and omegamax 100 make 10 the full torque, so trq 5 reads 50 percent.
    if (pln.pmax <= 0 || pln.omegamax <= 0) return 0;
    return flt.trq[eng] / (pln.pmax / pln.omegamax) * 100;
}

void update_trq(int eng, float x, float y, int type)
{
    float pct = torque_percent(eng);
    if (pln.ecam && !pln.tape) OGL_number(47, x - 10, y - 9, pct, 5, 0, 6, 1);
    draw_indication(scale_units(pct * ins.trqtoINS), x, y, type);
}

void update_ff_(int eng, float x, float y, int type)
{
    // Fuel flow goes from kg per second to pounds per hour and is clamped to the scale, so the
    // needle never runs past the dial's end.
    float ff = fltlim(flt.ff_[eng] * con.kgstolbs * 3600, 0, ff__max());
    draw_indication(scale_units(ff * ins.ff_toINS), x, y, type);
}
