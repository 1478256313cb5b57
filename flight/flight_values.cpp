#include "flight_values.h"

#include "records/flight_state.h"

#include <cmath>
#include <cstdio>

namespace {
struct run {
    const char* name;
    const float* first;
    int count, row;   // floats, and floats per row of a 2-D array (else 0)
};

#define ONE(f) {#f, (const float*)&flt.f, (int)(sizeof flt.f / sizeof(float)), 0}
#define GRID(f) {#f, &flt.f[0][0], (int)(sizeof flt.f / sizeof(float)), (int)(sizeof flt.f[0] / sizeof(float))}

const run runs[] = {
    ONE(thro), ONE(throrqst), ONE(prop), ONE(mixt), ONE(mixt_powr_rat), ONE(mixt_temp_rat), ONE(ff_),
    ONE(tac), ONE(omegadot), ONE(spin_accel), ONE(trq), ONE(Dtq), ONE(power), ONE(thrust), ONE(proppitch), ONE(parteqlbmthrust),
    ONE(egt), ONE(n1_), ONE(mpr), ONE(DVinc), GRID(ringDVinc), ONE(sidecant), ONE(vertcant),
    ONE(m_fixed), ONE(m_fuel), ONE(m_jettison), ONE(m_total), ONE(jatoleft),
    ONE(slat), ONE(swee), ONE(sweerqst), ONE(flap), ONE(flaprqst), ONE(heat), ONE(ail_trim), ONE(rud_trim),
    ONE(elv_trim), ONE(lailndef), ONE(railndef), ONE(lsplrdef), ONE(rsplrdef), ONE(lhstbdef), ONE(rhstbdef),
    ONE(ldruddef), ONE(rdruddef), ONE(ruddef),
    GRID(v_el), GRID(alpha), GRID(deldir), GRID(downwash), ONE(CDIgrndeffect), ONE(CL_grndeffect),
    ONE(faxilprop), ONE(fsideprop), ONE(fnrmlprop), ONE(faxilaero), ONE(fsideaero), ONE(fnrmlaero),
    ONE(faxilgear), ONE(fsidegear), ONE(fnrmlgear), ONE(trap_accel), ONE(M), ONE(N), ONE(L),
    ONE(Pdot), ONE(Qdot), ONE(Rdot), ONE(aX), ONE(aY), ONE(aZ),
    ONE(P), ONE(Q), ONE(R), ONE(Prad), ONE(Qrad), ONE(Rrad), ONE(thedot), ONE(psidot), ONE(phidot),
    ONE(the), ONE(psi), ONE(phi), ONE(v), ONE(av), ONE(vaxial), ONE(vind), ONE(machno), ONE(Qstatic), ONE(Qratio),
    ONE(lat), ONE(lon), ONE(magpsi), ONE(hind), ONE(dist), ONE(hpath), ONE(vpath), ONE(ahpath), ONE(avpath),
    ONE(Alpha), ONE(Beta), ONE(sinphi), ONE(cosphi), ONE(sinphi_path), ONE(cosphi_path), ONE(sinthe), ONE(costhe),
    ONE(sinpsi), ONE(cospsi), ONE(sinalph), ONE(cosalph), ONE(sinbeta), ONE(cosbeta), ONE(sinhpath),
    ONE(coshpath), ONE(sinvpath), ONE(cosvpath), ONE(sinahpath), ONE(cosahpath), ONE(sinavpath), ONE(cosavpath),
};

// What a step leaves for the next one to fly on: the motion the integrator
// writes, and what lags from step to step (throttles, flaps, trims, the
// engines' spin, the propellers' wash, the fuel). Everything else a step
// computes afresh from these, and a value that is no number among those
// reaches the motion within the step.
const run carried[] = {
    ONE(P), ONE(Q), ONE(R), ONE(the), ONE(psi), ONE(phi), ONE(v), ONE(av), ONE(Alpha), ONE(Beta),
    ONE(thro), ONE(slat), ONE(swee), ONE(flap), ONE(ail_trim), ONE(rud_trim), ONE(elv_trim),
    ONE(tac), ONE(omegadot), ONE(spin_accel), ONE(DVinc), GRID(ringDVinc), ONE(m_fuel), ONE(m_jettison), ONE(jatoleft),
};

#undef ONE
#undef GRID
} // namespace

int flight_state_finite()
{
    // One sum of everything: NaN or an infinity in any term makes it no
    // number, and only then (or at an overflow of the sum) is each looked at.
    double sum = flt.vX + flt.vY + flt.vZ + flt.X + flt.Y + flt.Z;
    for (const run& r : carried)
        for (int k = 0; k < r.count; ++k) sum += r.first[k];
    return std::isfinite(sum) || !non_finite_flight_value();
}

const char* non_finite_flight_value()
{
    static char name[40];
    struct {
        const char* name;
        double v;
    } const doubles[] = {{"vX", flt.vX}, {"vY", flt.vY}, {"vZ", flt.vZ}, {"X", flt.X}, {"Y", flt.Y}, {"Z", flt.Z}};
    for (const run& r : runs) {
        for (int k = 0; k < r.count; ++k) {
            if (std::isfinite(r.first[k])) continue;
            if (r.row) snprintf(name, sizeof name, "%s[%d][%d]", r.name, k / r.row, k % r.row);
            else if (r.count > 1) snprintf(name, sizeof name, "%s[%d]", r.name, k);
            else snprintf(name, sizeof name, "%s", r.name);
            return name;
        }
    }
    for (const auto& d : doubles)
        if (!std::isfinite(d.v)) return d.name;
    return nullptr;
}
