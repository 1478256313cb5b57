#include "flight_values.h"

#include "records/flight_state.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

#undef ONE
#undef GRID

// A value is no number (NaN or an infinity) when every bit of its exponent
// is set: adding the exponent's lowest bit then carries into the sign's
// place. One OR of these carries over the values has no chain of slow
// additions for the step to wait on.
uint32_t exponent_carry(float x)
{
    uint32_t u;
    std::memcpy(&u, &x, sizeof u);
    return (u & 0x7f800000u) + 0x00800000u;
}

uint64_t exponent_carry(double x)
{
    uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return (u & 0x7ff0000000000000u) + 0x0010000000000000u;
}

template <size_t N>
uint32_t exponent_carry(const float (&a)[N])
{
    uint32_t c = 0;
    for (float x : a) c |= exponent_carry(x);
    return c;
}

template <size_t N, size_t M>
uint32_t exponent_carry(const float (&a)[N][M])
{
    uint32_t c = 0;
    for (const auto& row : a) c |= exponent_carry(row);
    return c;
}
} // namespace

int flight_state_finite()
{
    // What a step leaves for the next one to fly on: the motion the
    // integrator writes, and what lags from step to step (throttles, flaps,
    // trims, the engines' spin, the propellers' wash, the fuel). Everything
    // else a step computes afresh from these, and a value that is no number
    // among those reaches the motion within the step.
    uint64_t doubles = exponent_carry(flt.vX) | exponent_carry(flt.vY) | exponent_carry(flt.vZ) |
                       exponent_carry(flt.X) | exponent_carry(flt.Y) | exponent_carry(flt.Z);
    uint32_t floats = exponent_carry(flt.P) | exponent_carry(flt.Q) | exponent_carry(flt.R) | exponent_carry(flt.the) |
                      exponent_carry(flt.psi) | exponent_carry(flt.phi) | exponent_carry(flt.v) |
                      exponent_carry(flt.av) | exponent_carry(flt.Alpha) | exponent_carry(flt.Beta) |
                      exponent_carry(flt.thro) | exponent_carry(flt.slat) | exponent_carry(flt.swee) |
                      exponent_carry(flt.flap) | exponent_carry(flt.ail_trim) | exponent_carry(flt.rud_trim) |
                      exponent_carry(flt.elv_trim) | exponent_carry(flt.tac) | exponent_carry(flt.omegadot) |
                      exponent_carry(flt.spin_accel) | exponent_carry(flt.DVinc) | exponent_carry(flt.ringDVinc) |
                      exponent_carry(flt.m_fuel) | exponent_carry(flt.m_jettison) |
                      exponent_carry(flt.jatoleft);
    return !(doubles >> 63) && !(floats >> 31);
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
