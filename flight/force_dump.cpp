/*
 * Writes the one-cycle force dump as text on the trace stream trk. force_dump_header goes first
 * and opens it with the flight condition. The trace_* functions, aeroforcerep and propforcerep
 * then add each stage of the build-up in the build-up's order, and trace_totals closes it.
 * force_dump_end then reports a dump that never reached the file. Every function reads the shared
 * state in flt, atm, pln, msc and con at the moment it is called, so each line shows the values as
 * they stand at that point in the step.
 */
#include "force_dump.h"

#include "contact.h"
#include "trace_file.h"
#include "records/flight_state.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"
#include "records/world_state.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iomanip>

// The width and decimals both come from the num. For example, num{3.14159f, 8, 4} writes "
// 3.1416", which is six characters padded to eight.
std::ostream& operator<<(std::ostream& o, const num& n)
{
    // std::fixed and the precision stay on the stream, so both are saved and restored; otherwise
    // later floats written to the same stream would keep this format. The width needs no restore
    // because setw applies only to the next item.
    std::ios::fmtflags flags = o.flags();
    std::streamsize precision = o.precision();
    o << std::fixed << std::setprecision(n.decimals) << std::setw(n.width) << n.v;
    o.flags(flags);
    o.precision(precision);
    return o;
}

namespace {
// The fill byte for the dump's banner rows. It is written as one raw byte, so how it looks depends
// on the encoding the file is read with.
const char YEN = '\xA5';


// The build-up's own numbers, where no width is fixed.
num f(float v)
{
    // A width of 1 never pads, so the number takes only the characters it needs. For example,
    // f(2.5f) writes "2.5000".
    return {v, 1, 4};
}

void yen(int n)
{
    // A zero or negative n writes nothing.
    for (int k = 0; k < n; ++k) trk << YEN;
}

void rule(int leading_line_end)
{
    // The flag only adds a line end before the empty-titled banner. Callers pass 1 before a
    // section's title and 0 after it.
    if (leading_line_end) trk << '\n';
    contact_banner("");
}

// The forces are the ones passed in, but L, M and N are the shared moment totals in flt as they
// stand when this is called. With width 9 and no decimals, 12345.6 prints as "    12346".
void running_totals(const char* title, float axil, float side, float nrml)
{
    contact_banner(title);
    trk << "   f_axil=" << num{axil, 9, 0} << " N,   L=" << num{flt.L, 9, 0} << " N-m.\n";
    trk << "   f_side=" << num{side, 9, 0} << " N,   M=" << num{flt.M, 9, 0} << " N-m.\n";
    trk << "   f_nrml=" << num{nrml, 9, 0} << " N,   N=" << num{flt.N, 9, 0} << " N-m.\n\n";
}

// k picks one column (0 cl, 1 cd, 2 cm) from each of the five arrays, so each array must hold at
// least three entries.
void summary(const char* title, int k, const float* rl, const float* tl, const float* rh, const float* th,
             const float* blend, const char* name)
{
    trk << '\n' << title << " Coeff summary:  ---------- --root--  --tip---\n";
    trk << "                   reyno 1   " << num{rl[k], 8, 4} << "  " << num{tl[k], 8, 4} << " |\n";
    trk << "                   reyno 2   " << num{rh[k], 8, 4} << "  " << num{th[k], 8, 4}
        << " |======>resultant " << name << "=" << num{blend[k], 6, 4} << ".\n";
}
} // namespace

void force_dump_header()
{
    // A dump asked for after a full disk is written once there is room.
    trace_file_retry();
    trk << '\n';
    yen(100);
    trk << '\n';
    yen(100);
    trk << '\n';
    // Three fill bytes, the counter padded to six, then 75 more fill bytes make the time row.
    trk << YEN << YEN << YEN << "AT TIME COUNTER " << std::setw(6) << msc.cntr;
    yen(75);
    trk << '\n';
    yen(100);
    trk << '\n';
    yen(100);
    trk << '\n';
    // The altitude is flt.Y, narrowed to float for num.
    trk << "h       =" << num{(float)flt.Y, 6, 0} << " meters.\n";
    trk << "rho     =" << num{atm.rho, 8, 6} << " kg/cubic meter, density ratio=" << num{atm.crtsig, 8, 6} << ".\n";
    // A num width is only a minimum, so an airspeed of 123.4 still prints in full.
    trk << "airspeed=" << num{flt.av, 2, 1} << " m/s, mach number=" << num{flt.machno, 4, 3} << ".\n";
    trk << '\n';
    trk << "psi  =" << num{flt.psi, 5, 1} << " deg.\n";
    trk << "the  =" << num{flt.the, 5, 1} << " deg.\n";
    trk << "phi  =" << num{flt.phi, 5, 1} << " deg.\n";
    trk << '\n';
    trk << "hpath=" << num{flt.ahpath, 5, 1} << " deg with respect to the air.\n";
    trk << "vpath=" << num{flt.avpath, 5, 1} << " deg with respect to the air.\n";
    trk << '\n';
    trk << "alpha=" << num{flt.Alpha, 5, 1} << " deg.\n";
    trk << "beta =" << num{flt.Beta, 5, 1} << " deg.\n";
    trk << '\n';
    // The body rates are kept in radians and turned into degrees here only for the report.
    trk << "P=" << num{flt.Prad * con.radtodeg, 5, 1} << " deg/second.\n";
    trk << "Q=" << num{flt.Qrad * con.radtodeg, 5, 1} << " deg/second.\n";
    trk << "R=" << num{flt.Rrad * con.radtodeg, 5, 1} << " deg/second.\n";
    trk << '\n';
}

void aeroforcerep()
{
    // Both reports print the same moment totals. Only the force components differ between them.
    running_totals("RUNNING AERODYNAMIC FORCE AND TOTAL MOMENT TOTALS, FLIGHT-PATH AXIS SYSTEM", flt.faxilaero,
                   flt.fsideaero, flt.fnrmlaero);
}

void propforcerep()
{
    running_totals("RUNNING PROPULSIVE FORCE AND TOTAL MOMENT TOTALS, AIRCRAFT AXIS SYSTEM", flt.faxilprop,
                   flt.fsideprop, flt.fnrmlprop);
}

void trace_text(const char* text)
{
    // The text is written as given, and no line end is added.
    trk << text;
}

void trace_part(int p)
{
    static const char* const titles[14] = {"LEFT  WING 1",   "RIGHT WING 1",       "LEFT  WING 2",
                                           "RIGHT WING 2",   "LEFT  WING 3",       "RIGHT WING 3",
                                           "LEFT  HSTB",     "RIGHT HSTB",         "VERT STAB NUMBER 1",
                                           "VERT STAB NUMBER 2", "ENGINE PYLON 1", "ENGINE PYLON 2",
                                           "ENGINE PYLON 3", "ENGINE PYLON 4"};
    // Part numbers 4 to 17 map to titles 0 to 13; any other part writes nothing. For example, p=10
    // gives titles[6], "LEFT  HSTB".
    if (p < 4 || p > 17) return;
    rule(1);
    contact_banner(titles[p - 4]);
    rule(0);
}

void trace_element(int el, float X, float Y, float Z, float alpha0, float Vinplane, float axial, float normal)
{
    rule(1);
    // el counts from zero but is shown counting from one.
    trk << YEN << YEN << YEN << "ELEMENT #" << el + 1;
    yen(87);
    trk << '\n';
    rule(0);
    trk << "   element x=" << f(X) << " m.\n";
    trk << "   element y=" << f(Y) << " m.\n";
    trk << "   element z=" << f(Z) << " m.\n";
    trk << "   After incidence, dihedral, and sweep, alpha=" << f(alpha0) << " deg, V=" << f(Vinplane) << " m/s.\n";
    trk << "   vector form, AFTER  aircraft rotational velocities: V=" << f(axial) << " m/s axial, pos aft, "
        << f(normal) << " m/s normal, pos up.\n";
}

void trace_propwash(int e, float dir, float share, float dv, float axial, float normal)
{
    trk << "   The propwash from engine #" << e + 1 << " is at an angle of " << f(dir)
        << " deg. (aircraft body axis system, 0=horizontal, 90=straight up)\n";
    // share is a fraction, so 0.35 is shown as "35.0000%".
    trk << "   This causes " << f(share * 100) << "% of the total propwash to act on the surface.\n";
    trk << "   The speed increment due to propwash is therefore " << f(dv) << " m/s.\n";
    trk << "   Vector form AFTER propwash is: V=" << f(axial) << " m/s axial, pos aft, " << f(normal)
        << " m/s normal, pos up.\n";
}

void trace_downwash(int p, int el)
{
    // p and el index flt's per-element arrays with no range check, so the caller must keep them in
    // bounds.
    trk << "   The alpha increment due to downwash is " << f(flt.downwash[p][el]) << " deg.\n";
    trk << "   The surface is therefore at an alpha of " << f(flt.alpha[p][el]) << " deg while at "
        << f(flt.v_el[p][el]) << " m/s.\n";
    trk << "   The change in infinite flow direction due to rotation rates, propwash, and downwash is "
        << f(flt.deldir[p][el]) << " deg.\n";
}

void trace_stab(float def_inc, float trim_inc, int p, int el)
{
    trk << "   The alpha increment due hstab def=" << f(def_inc) << " deg.\n";
    trk << "   The alpha increment due hstab trim=" << f(trim_inc) << " deg.\n";
    trk << "   Finally, surface is at an alpha of " << f(flt.alpha[p][el]) << " deg while at " << f(flt.v_el[p][el])
        << " m/s.\n";
}

void trace_control(const char* name, float rat, float def, float cl, float cd, float cm)
{
    // The chord ratio and the deflection are shown with two decimals in a width of five.
    trk << "\n   " << name << " RESULTS FOR " << num{rat, 5, 2} << " CHORD SURFACE, DEFLECTED " << num{def, 5, 2}
        << " DEG:\n";
    trk << "      cl=" << num{cl, 7, 4} << " per deg.\n";
    trk << "      cd=" << num{cd, 7, 4} << " per deg.\n";
    trk << "      cm=" << num{cm, 7, 4} << " per deg.\n";
}

void trace_flaps(float cl, float cd, float cm)
{
    // The deflection shown is read from flt.flap, not passed in.
    trk << "   FLAP COEFF INC: cl incmntd by " << f(cl) << ", cd incmntd by " << f(cd) << ", cm incmntd by " << f(cm)
        << ". (def=" << f(flt.flap) << ", 1.0=full deployment)\n";
}

void trace_induced(float sum, int p, int el)
{
    trk << "   Effective alpha increased " << f(sum)
        << " deg by all combined lift-incrementation devices up to final alpha of " << f(flt.alpha[p][el])
        << " deg.\n\n";
}

void trace_anyfoil(int RT, int Re, int slatted, float s, float al_zl, float alpha, float cl, float cd, float cm)
{
    // A nonzero RT selects TIP and a nonzero Re selects HIGH.
    trk << "   These coefficients are using the " << (Re ? "HIGH" : "LOW") << " Reynolds number airfoil "
        << (RT ? "TIP" : "ROOT") << ",\n";
    if (slatted)
        trk << "   Alpha-ratio due to slats is " << f(s) << ", and we rotate the lift-line about the zero-lift alpha of "
            << f(al_zl) << " deg.\n";
    trk << "   At an effective angle of attack (after finite-wing and slat alpha reduction) of " << f(alpha)
        << " deg:\n";
    // The 10-degree test only chooses the wording. cl, cd and cm are printed as they were passed.
    if (std::fabs(alpha) < 10) {
        trk << "      We use straight-line lift and moment curves to get cl=" << f(cl) << ".\n";
        trk << "      We look up drag coefficients in tables to get cd=" << f(cd) << ", cm=" << f(cm) << ".\n";
    } else {
        trk << "      We look up lift, drag, and moment coefficients in tables to get cl=" << f(cl) << ", cd=" << f(cd)
            << " cm=" << f(cm) << ".\n";
    }
    // The boost is (s-1) as a percentage, so s=1.2 reads "20.0000%".
    if (slatted) trk << "   Slats are boosting the resulting lift by " << f((s - 1) * 100) << "%, to a value of " << f(cl)
                     << ".\n";
}

// The corrections follow the subsonic coefficients' own order, step by step.
void trace_subsonic(int en, int el, float Re_meg, const float* rl, const float* tl, const float* rh, const float* th,
                    const float* blend, float modcl, float modcd, float modcm)
{
    // The element count is held at 1 or more, so the span position never divides by zero. For
    // example, 4 elements and el=1 give (1.5)/4*100 = 37.5%.
    int els = pln.els[en] < 1 ? 1 : pln.els[en];
    trk << "                   flight RE=" << f(Re_meg) << " million.\n";
    trk << "                   element center=" << f((el + 0.5f) / els * 100) << "% of span.\n";
    summary("CL", 0, rl, tl, rh, th, blend, "cl");
    summary("CD", 1, rl, tl, rh, th, blend, "cd");
    summary("CM", 2, rl, tl, rh, th, blend, "cm");
    // Only lift is carried through the corrections below. The cd and cm effects are printed but
    // not totalled here.
    float l = blend[0] + modcl;
    trk << "   adding control-effects cl of " << f(modcl) << ".\n";
    trk << "   adding control-effects cd of " << f(modcd) << ".\n";
    trk << "   adding control-effects cm of " << f(modcm) << ".\n";
    l *= pln.cl_D_cl0[en];
    trk << "   finite-wing lift   multiplier=" << f(pln.cl_D_cl0[en]) << ".\n";
    trk << "   finite-wing moment multiplier=" << f(pln.cm_D_cm0[en]) << ".\n";
    float eAR = pln.e[en] * pln.AR[en];
    // cdi = l²/(π·e·AR), or 0 when e·AR is not positive. For example, l=0.5, e=0.8 and AR=8 give
    // 0.25/(6.4π) ≈ 0.0124.
    float cdi = eAR > 0 ? l * l / (eAR * con.pi) : 0;
    // A helicopter counts only part 0. Any other aircraft counts parts 4 to 11, the three wing
    // pairs and the horizontal stabilizers. The ground factors apply only while lift is positive;
    // otherwise both multipliers print as 1.
    int in_ground_effect = pln.is_heli ? en == 0 : en >= 4 && en <= 11;
    int ground = l > 0 && in_ground_effect;
    trk << "   ground effect cdi  multiplier=" << f(ground ? flt.CDIgrndeffect[en] : 1) << ".\n";
    trk << "   ground effect cl   multiplier=" << f(ground ? flt.CL_grndeffect[en] : 1) << ".\n";
    if (ground) {
        cdi *= flt.CDIgrndeffect[en];
        l *= flt.CL_grndeffect[en];
    }
    trk << "   adding cdi of " << f(cdi) << ".\n";
    float v = flt.v_el[en][el];
    // The local Mach number uses the element's own speed and is 0 when atm.a is not positive.
    float M = atm.a > 0 ? v / atm.a : 0;
    // Clamping to [0, 0.8] keeps the square root's argument at 0.36 or more, so pg stays between 1
    // and about 1.667. For example, M=0.5 gives pg ≈ 1.1547.
    float Mpg = M < 0 ? 0 : M > 0.8f ? 0.8f : M;
    float pg = 1 / std::sqrt(1 - Mpg * Mpg);
    trk << "   local mach#=" << f(M) << ".\n";
    trk << "   Prandtl-Glauert cl mult by " << f(pg) << ".\n";
    trk << "   Prandtl-Glauert cm mult by " << f(pg) << ".\n";
    l *= pg;
    // The divergence Mach falls as lift grows. The test uses the unclamped M, but the increment
    // uses Mpg. For example, l=0.5 gives Mdd=0.6, and M=0.7 then adds 2.5·0.01 = 0.025.
    float Mdd = 0.7f - 0.2f * l;
    if (M > Mdd)
        trk << "   drag divergent mach number exceeded, cd incremented by " << f(2.5f * (Mpg - Mdd) * (Mpg - Mdd))
            << ".\n";
    // The delta-wing term uses the lift after the finite-wing, ground-effect and Prandtl-Glauert
    // factors.
    trk << "   delta-wing moment change adds cm of " << f(-0.25f * pln.delta_fac[en] * l) << ".\n";
    if (msc.frame_ice > 0.001f) trk << "WARNING! ICE IS CHANGING THE COEFFICIENTS!\n";
}

void trace_supersonic(float alpha, float machno, float cl, float cd, float cm, float modcl, float modcd, float modcm)
{
    trk << "   SUPERSONIC COEFFICIENTS:\n";
    trk << "      alpha =" << f(alpha) << ".\n";
    trk << "      machno=" << f(machno) << ".\n";
    // The coefficients passed in already include the control effects, so subtracting them shows
    // the plain values. For example, cl=0.30 with modcl=0.05 prints 0.25.
    trk << "      cl=" << f(cl - modcl) << ".\n";
    trk << "      cd=" << f(cd - modcd) << ".\n";
    trk << "      cm=" << f(cm - modcm) << ".\n";
    trk << "   WITH CONTROL EFFECTS, WE GET:\n";
    trk << "      with control effect of (" << f(modcl) << "), cl=" << f(cl) << ".\n";
    trk << "      with control effect of (" << f(modcd) << "), cd=" << f(cd) << ".\n";
    trk << "      with control effect of (" << f(modcm) << "), cm=" << f(cm) << ".\n";
}

void trace_element_force(int en, int el, float cl, float cd, float cm, float cl_path, float cd_path, float lift,
                         float drag, float momt)
{
    // S and V only fill in the printed formula. lift, drag and momt are printed as passed, not
    // recomputed here.
    float S = pln.s[en][el], V = flt.v_el[en][el];
    trk << "   FINAL LOCAL-VELOCITY COEFFICIENTS: cl=" << f(cl) << ", cd=" << f(cd) << ", cm=" << f(cm) << ".\n";
    trk << "\n   This element has an infinite flow-direction modification of " << f(flt.deldir[en][el]) << " deg.\n";
    trk << "   This rotates the lift and drag vectors through the infinite flow-modification angle.\n";
    trk << "   This rotation turns the initial cl of " << f(cl) << " and cd of " << f(cd)
        << " along the direction of the flight path\n";
    trk << "   to the new values of cl=" << f(cl_path) << " and cd=" << f(cd_path)
        << " along the direction of the flight path.\n\n";
    trk << "   force=coeff*S*V*V*rho/2.0\n";
    trk << "   lift=" << f(cl_path) << "* " << f(S) << "* sqr(" << f(V) << ") * " << f(atm.rho)
        << " / 2         =" << f(lift) << " N.\n";
    trk << "   drag=" << f(cd_path) << "* " << f(S) << "* sqr(" << f(V) << ") * " << f(atm.rho)
        << " / 2         =" << f(drag) << " N.\n";
    // The moment formula has one more factor than the forces: the element's mac.
    trk << "   momt=" << f(cm) << "* " << f(S) << "* sqr(" << f(V) << ") * " << f(atm.rho) << " / 2 * "
        << f(pln.mac[en][el]) << "=" << f(momt) << " N-m.\n\n";
}

void trace_fuselage(float v, float lift, float side, float offset, float cd, float area, float drag)
{
    trk << " FUSELAGE:\n";
    trk << "   fuse speed                       =" << f(flt.av) << " m/s.\n";
    // The speed after propwash appears only when pln.fusewash is set.
    if (pln.fusewash) trk << "   fuse speed after propwash        =" << f(v) << " m/s.\n";
    trk << "   air density for fuse             =" << f(atm.rho) << " kg/cubic mtr.\n";
    trk << "   alpha for fuse for lift force    =" << f(flt.Alpha) << " deg.\n";
    trk << "   beta  for fuse for side force    =" << f(flt.Beta) << " deg.\n";
    trk << "   fuse top  area for lift force    =" << f(pln.fuse_s_top) << " square meters.\n";
    trk << "   fuse side area for side force    =" << f(pln.fuse_s_sid) << " square meters.\n";
    trk << "   fuselage lift force              =" << f(lift) << " N.\n";
    trk << "   fuselage side force              =" << f(side) << " N.\n";
    trk << "   fuselage offset angle            =" << f(offset) << " deg.\n";
    trk << "   cd for fuse                      =" << f(cd) << ".\n";
    trk << "   area for fuse for drag           =" << f(area) << " square meters.\n";
    trk << "   fuselage drag                    =" << f(drag) << " N.\n\n";
}

void trace_body(int p, float cd, float area, float v, float drag)
{
    static const char* const names[9] = {"Nacelle #1",        "Nacelle #2",         "Nacelle #3",
                                         "Nacelle #4",        "Float/Fuel Tank #1", "Float/Fuel Tank #2",
                                         "Nose Gear Fairing", "Left Gear Fairing",  "Right Gear Fairing"};
    // Parts 19 to 27 map to names 0 to 8; any other part writes nothing. For example, p=25 gives
    // "Nose Gear Fairing".
    if (p < 19 || p > 27) return;
    trk << names[p - 19] << ":\n";
    trk << "   cd     =" << f(cd) << ".\n";
    trk << "   area   =" << f(area) << " square meters.\n";
    trk << "   speed  =" << f(v) << " m/s.\n";
    trk << "   drag   =" << f(drag) << " N.\n\n";
}

void trace_tyre(float area, float drag)
{
    trk << "Gear tire:\n";
    trk << "   area exposed (tire may be largely hidden by fairing)=" << f(area) << " square meters.\n";
    trk << "   drag of exposed tire                                =" << f(drag) << " N.\n\n";
}

void trace_brakes(float drag)
{
    trk << "   Fuselage-mounted speedbrakes adding " << f(drag) << " N of drag.\n";
}

void trace_chutes(float drag)
{
    trk << "   Chutes adding " << f(drag) << " N of drag.\n";
}

void trace_totals(float north, float east, float up, float mass, float Jroll, float Jpitch, float Jyaw)
{
    // Each section title is preceded by a blank line.
    auto banner = [](const char* title) {
        trk << '\n';
        contact_banner(title);
    };
    rule(1);
    contact_banner("GRAND TOTALS AT END OF FORCE AND MOMENT BUILD-UP");
    rule(0);
    banner("FINAL PROPULSIVE (ENGINE) FORCES, ALONG AIRCRAFT AXIS (pos forward/right/up)");
    trk << "f_axial =" << f(flt.faxilprop) << " N.\n";
    trk << "f_side  =" << f(flt.fsideprop) << " N.\n";
    trk << "f_normal=" << f(flt.fnrmlprop) << " N.\n";
    banner("FINAL AERODYNAMIC FORCES, ALONG FLIGHT PATH AXIS (pos forward/right/up)");
    trk << "f_axial =" << f(flt.faxilaero) << " N.\n";
    trk << "f_side  =" << f(flt.fsideaero) << " N.\n";
    trk << "f_normal=" << f(flt.fnrmlaero) << " N.\n";
    banner("FINAL GEAR FORCES, ALONG HEADING/VERTICAL AXIS (pos forward/right/up)");
    trk << "f_axial   =" << f(flt.faxilgear) << " N.\n";
    trk << "f_side    =" << f(flt.fsidegear) << " N.\n";
    trk << "f_vertical=" << f(flt.fnrmlgear) << " N.\n";
    banner("FINAL TOTAL FORCES, ALONG SURFACE AXIS");
    trk << "f_north=" << f(north) << " N.\n";
    trk << "f_east =" << f(east) << " N.\n";
    trk << "f_up   =" << f(up) << " N.\n";
    banner("FINAL TOTAL TOTAL MOMENTS, ABOUT AIRCRAFT AXIS (pos right/up/right)");
    trk << "L (roll) =" << f(flt.L) << " N-m.\n";
    trk << "M (pitch)=" << f(flt.M) << " N-m.\n";
    trk << "N (yaw)  =" << f(flt.N) << " N-m.\n";
    banner("MASSES TO GET FROM FORCES TO ACCELERATIONS");
    trk << "mass    =" << f(mass) << " kg\n";
    trk << "roll  MI=" << f(Jroll) << " kg-m-m... M/mi=accel in RADIANS per sec.\n";
    trk << "pitch MI=" << f(Jpitch) << " kg-m-m... M/mi=accel in RADIANS per sec.\n";
    trk << "yaw   MI=" << f(Jyaw) << " kg-m-m... M/mi=accel in RADIANS per sec.\n";
    // The accelerations are flt's current aX to Rdot, so this section is meaningful only once they
    // have been written for this step.
    banner("FINAL TOTAL LINEAR ACCELS, ALONG GLOBAL AXIS (pos north/east/up)");
    trk << "a_x=" << f(flt.aX) << " m/ss.\n";
    trk << "a_y=" << f(flt.aY) << " m/ss.\n";
    trk << "a_z=" << f(flt.aZ) << " m/ss.\n";
    banner("FINAL TOTAL ANGULAR ACCELS, ABOUT AIRCRAFT AXIS (pos right/up/right)");
    trk << "Pdot (roll) =" << f(flt.Pdot) << " deg/ss.\n";
    trk << "Qdot (pitch)=" << f(flt.Qdot) << " deg/ss.\n";
    trk << "Rdot (yaw)  =" << f(flt.Rdot) << " deg/ss.\n";
}

void force_dump_end()
{
    const int written = trace_file_written();
    // 1 means the dump reached the file, and nothing more is said.
    if (written == 1) return;
    // The request's notice promised the file: say that it holds no dump.
    char reason[200];
    // errno is read here, before any other call can change it. 0 means a write failed; any other
    // value means the file was never opened. snprintf cuts a long system message to fit the
    // 200-byte buffer.
    if (written == 0) snprintf(reason, sizeof reason, "The system reported: %s.", strerror(errno));
    else snprintf(reason, sizeof reason, "The file could not be opened when Korvan started.");
    // The advice matches the cause: free disk space for a failed write, or make the folder
    // writable for a file that could not be opened.
    MACIBM_alert("I could not write the data for this cycle to the file 'Korvan.out'!", reason,
                 written == 0 ? "Make room on the disk, then ask for the dump again."
                              : "Make the program's folder writable for you, then start Korvan again.",
                 "", ALERT_NOTICE);
}
