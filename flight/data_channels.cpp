// The 50 data channels: the one place their values are computed, and their
// output to the data file (6), the graph ring (7) and the cockpit read-out (8).
#include "data_channels.h"
#include "trace_file.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_TEXT.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"
#include "records/world_state.h"

namespace {

// Marks a value slot that holds nothing. Such slots are skipped on output and blanked in file
// label lines, and every slot not set by channel_values stays at this value.
const float ABSENT = -999.0f;

// C++ % keeps the dividend's sign, so the remainder is shifted by GRAPH_SAMPLES and taken again;
// this maps any int, negatives included, into 0..GRAPH_SAMPLES-1 (k = -1 gives GRAPH_SAMPLES-1).
int wrap(int k) { return ((k % GRAPH_SAMPLES) + GRAPH_SAMPLES) % GRAPH_SAMPLES; }

// Row n labels channel n. Each row is four 10-character fields, with the name in characters 0-3
// and the unit in 5-8. A field whose name ends in a blank has no value; cut_label, channel_caption
// and sub_out_label all depend on these fixed offsets.
const char label_table[50][40] = {
    "FREQ /sec TIME rtio                    ",
    "TIME  sec                              ",
    "LTIM  hrs ZTIM  hrs                    ",
    "DRAT part                              ",
    " RHO sft3                              ",
    "ALPH  deg BETA  deg                    ",
    "HPTH  deg                              ",
    "VPTH  deg                              ",
    "THT1 part THT2 part THT3 part THT4 part",
    "PRP1  rpm PRP2  rpm PRP3  rpm PRP4  rpm",
    "SWP1  deg SWP2  deg HSWP  deg TVEC  deg",
    "ELEV yoke AILN yoke RUDD yoke          ",
    "ELEV surf AILN surf RUDD surf          ",
    "TRIM unit FLAP part SLAT part          ",
    "GEAR  0/1 LBRK part RBRK part SBRK 1012",
    "Vtru ktas Vind kias                    ",
    " VVI  fpm                              ",
    "MACH    #    G unit                    ",
    "   A ktas                              ",
    "   Q  psf                              ",
    "   M ftlb    L ftlb    N ftlb          ",
    "Qdot d/ss Pdot d/ss Rdot d/ss          ",
    "   Q  d/s    P  d/s    R  d/s          ",
    "PTCH  deg ROLL  deg                    ",
    "HDNG true HDNG  mag MVAR  deg          ",
    "dist   ft dist   nm                    ",
    " LAT  deg  LON  deg  ALT   ft          ",
    "   X    m    Y    m    Z    m          ",
    "POWR 1,hp POWR 2,hp POWR 3,hp POWR 4,hp",
    "THST 1,lb THST 2,lb THST 3,lb THST 4,lb",
    "NTRQ ftlb NTRQ ftlb NTRQ ftlb NTRQ ftlb",
    "RPM1  rpm RPM2  rpm RPM3  rpm RPM4  rpm",
    "PTCH  deg PTCH  deg PTCH  deg PTCH  deg",
    "PWSH   kt PWSH   kt PWSH   kt PWSH   kt",
    "MP 1 inhg MP 2 inhg MP 3 inhg MP 4 inhg",
    "N1 1 pcnt N1 2 pcnt N1 3 pcnt N1 4 pcnt",
    "FF 1 lb/h FF 2 lb/h FF 3 lb/h FF 4 lb/h",
    "LIFT   lb DRAG   lb SIDE   lb          ",
    "NORM   lb AXIL   lb SIDE   lb          ",
    "NOSE feet LEFT feet RIGT feet          ",
    " L/D  rat                              ",
    "PEF1  rat PEF2  rat PEF3  rat PEF4  rat",
    "AILN  deg AILN  deg                    ",
    "SPLR  deg SPLR  deg                    ",
    "ELEV  deg ELEV  deg                    ",
    "RUDD  deg                              ",
    "DRUD  deg DRUD  deg                    ",
    "CYCL  deg CYCL  deg                    ",
    "PALD   lb FUEL   lb JETI   lb          ",
    "EMPTY  lb GROS   lb                    ",
};

// Digits and decimals of the four values, per channel.
const signed char dig_table[50][4][2] = {
    {{4, 1}, {3, 2}}, {{4, 0}}, {{3, 1}, {3, 1}}, {{4, 3}}, {{4, 4}},
    {{4, 1}, {4, 1}}, {{4, 1}}, {{4, 1}},
    {{3, 3}, {3, 3}, {3, 3}, {3, 3}}, {{4, 0}, {4, 0}, {4, 0}, {4, 0}},
    {{3, 0}, {3, 0}, {3, 0}, {3, 0}}, {{3, 2}, {3, 2}, {3, 2}}, {{3, 2}, {3, 2}, {3, 2}},
    {{4, 2}, {3, 2}, {3, 2}}, {{1, 1}, {3, 2}, {3, 2}, {1, 1}}, {{4, 0}, {4, 0}}, {{4, 0}},
    {{4, 2}, {3, 1}}, {{3, 0}}, {{4, 0}}, {{4, 0}, {4, 0}, {4, 0}}, {{3, 0}, {3, 0}, {3, 0}},
    {{4, 1}, {4, 1}, {4, 1}}, {{3, 0}, {3, 0}}, {{3, 0}, {3, 0}, {2, 0}}, {{4, 0}, {4, 0}},
    {{3, 1}, {4, 1}, {4, 0}}, {{4, 0}, {4, 0}, {4, 0}},
    {{4, 0}, {4, 0}, {4, 0}, {4, 0}}, {{4, 0}, {4, 0}, {4, 0}, {4, 0}},
    {{4, 0}, {4, 0}, {4, 0}, {4, 0}}, {{4, 0}, {4, 0}, {4, 0}, {4, 0}},
    {{2, 0}, {2, 0}, {2, 0}, {2, 0}}, {{3, 0}, {3, 0}, {3, 0}, {3, 0}},
    {{3, 0}, {3, 0}, {3, 0}, {3, 0}}, {{3, 0}, {3, 0}, {3, 0}, {3, 0}},
    {{4, 0}, {4, 0}, {4, 0}, {4, 0}}, {{4, 0}, {4, 0}, {4, 0}}, {{4, 0}, {4, 0}, {4, 0}},
    {{3, 2}, {3, 2}, {3, 2}}, {{4, 2}}, {{4, 4}, {4, 4}, {4, 4}, {4, 4}},
    {{3, 1}, {3, 1}}, {{3, 1}, {3, 1}}, {{3, 1}, {3, 1}}, {{3, 1}}, {{3, 1}, {3, 1}},
    {{3, 1}, {3, 1}}, {{4, 0}, {4, 0}, {4, 0}}, {{4, 0}, {4, 0}},
};

// Compared with a tolerance, not ==, so a slot set to ABSENT is still recognised after passing
// through float arithmetic such as the clamping in sub_out_dat.
bool absent(float v) { return std::fabs(v + 999.0f) <= 0.001f; }

// A quotient whose divisor is 0 is written as 0, so no NaN reaches the file.
float ratio(float num, float den) { return den != 0.0f ? num / den : 0.0f; }

// Column and row of a read-out slot.
void readout_xy(int slot, float& x0, float& y)
{
    // Slots 0-4 form the left column at x 0 and slots 5-9 the right column at x 665.
    x0 = slot < 5 ? 0.0f : 665.0f;
    // Rows run 40 units down from 522, so slot 7 lands at x0 665, y 442.
    y = 522.0f - 40.0f * (slot < 5 ? slot : slot - 5);
}

// Channels with one value per engine. The flag tells clear_missing_engines whether a helicopter
// keeps its first two values whatever its engine count: it does for thrust, rpm, pitch and prop
// wash.
bool is_engine_channel(int index, bool& first_two_keep_for_heli)
{
    switch (index) {
    case 8: case 9: case 28: case 30: case 34: case 35: case 36: case 41:
        first_two_keep_for_heli = false;
        return true;
    case 29: case 31: case 32: case 33:
        first_two_keep_for_heli = true;
        return true;
    default:
        return false;
    }
}

// Decimals of v that its digits can hold: a value past the table's range
// (full throttle, 1.005, in three digits all decimals) gives up decimals
// rather than turn into the exponent form.
int fitting_decimals(float v, int digits, int decimals)
{
    // Decimals are dropped while the rounded, scaled value reaches 10^digits. For v 1.005, 3
    // digits and 3 decimals: 1005 ≥ 1000, so one decimal goes; 101 < 1000 leaves 2.
    double whole = std::pow(10.0, digits);
    while (decimals > 0 && std::floor(std::fabs((double)v) * std::pow(10.0, decimals) + 0.5) >= whole) --decimals;
    return decimals;
}

// The values of the engines the aircraft lacks become absent.
void clear_missing_engines(int index, float v[4])
{
    // Left false for channels that are not per engine, which return at once.
    bool heli_keep = false;
    if (!is_engine_channel(index, heli_keep)) return;
    for (int k = 0; k < 4; ++k) {
        if (heli_keep && k < 2 && pln.is_heli) continue;
        // Engine k exists only when numen ≥ k+1, so numen 2 blanks values 2 and 3.
        if (pln.numen < k + 1) v[k] = ABSENT;
    }
}

}  // namespace

const char* channel_label(int index)
{
    // Out-of-range indexes give nullptr, which channel_caption checks for.
    return index >= 0 && index < 50 ? label_table[index] : nullptr;
}

void sub_out_dat(int type, int index, int misc_dat, float v1, float v2, float v3, float v4)
{
    // Copied into an array so the cleaning and the three outputs can loop over all four values.
    float v[4] = {v1, v2, v3, v4};
    for (float& x : v) {
        // NaN becomes 0 and values are clamped to ±9.9e9, which bounds the printed width. ABSENT
        // lies inside the clamp, so it survives unchanged.
        if (std::isnan(x)) x = 0.0f;
        if (x > 9.9e9f) x = 9.9e9f;
        if (x < -9.9e9f) x = -9.9e9f;
    }
    clear_missing_engines(index, v);
    // Type 6 writes to the data file, 7 to the graph ring and 8 to the cockpit read-out; any other
    // type writes nothing.
    if (type == 6) {
        if (!trk.is_open()) return;
        char buf[40];
        for (float x : v) {
            if (absent(x)) continue;
            // Each present value is written as "%9.2f | ". Absent values are skipped, not padded,
            // so the line matches the label line out_label builds with the same fields blanked.
            std::snprintf(buf, sizeof buf, "%9.2f | ", x);
            trk << buf;
        }
    } else if (type == 7) {
        // misc_dat picks one of the four graphs. All four values are stored at the current sample,
        // absent ones as -999.
        if (misc_dat < 0 || misc_dat > 3 || grf.cntr < 0 || grf.cntr >= 1800) return;
        for (int k = 0; k < 4; ++k) grf.data[misc_dat][k][grf.cntr] = v[k];
    } else if (type == 8) {
        if (misc_dat < 0 || misc_dat > 9) return;
        float x0, y;
        readout_xy(misc_dat, x0, y);
        // Zeros stay in place if set_dig_dec rejects the index, and entries dig_table leaves unset
        // read 0.
        int t[4] = {0, 0, 0, 0}, d[4] = {0, 0, 0, 0};
        // Fills digits and decimals; the loop below spaces each value 30 units apart from x0 + 10.
        set_dig_dec(index, &t[0], &t[1], &t[2], &t[3], &d[0], &d[1], &d[2], &d[3]);
        for (int k = 0; k < 4; ++k)
            if (!absent(v[k])) OGL_number(47, x0 + 10 + 30 * k, y, v[k], t[k], fitting_decimals(v[k], t[k], d[k]), 6, 1);
    }
}

namespace {
// The four values of channel 0..49 as the table gives them, absent ones -999.
void channel_values(int index, float v[4])
{
    // Every case sets only the slots its label names; the rest stay absent, and the output code
    // relies on that.
    v[0] = v[1] = v[2] = v[3] = ABSENT;
    switch (index) {
    // The rate is 1/period; a zero period gives 0.
    case 0: v[0] = ratio(1.0f, msc.prd); v[1] = msc.rtrat; break;
    case 1: v[0] = msc.elap_time; break;
    // Seconds are turned into hours.
    case 2: v[0] = msc.locl_time / 3600.0f; v[1] = msc.zulu_time / 3600.0f; break;
    case 3: v[0] = atm.crtsig; break;
    case 4: v[0] = atm.rho * con.medtoend; break;
    case 5: v[0] = flt.Alpha; v[1] = flt.Beta; break;
    case 6: v[0] = flt.hpath; break;
    // Brings the angle into -180..180; for example, 350 gives -10.
    case 7: v[0] = std::remainder(flt.vpath, 360.0f); break;
    // The 0.005 offset makes a full lever read 1.005, the case fitting_decimals cuts to two
    // decimals on the read-out.
    case 8: for (int k = 0; k < 4; ++k) v[k] = flt.thro[k] + 0.005f; break;
    case 9: for (int k = 0; k < 4; ++k) v[k] = flt.prop[k] * con.rsctorpm; break;
    case 10: v[0] = pln.sweepnow[4]; v[1] = pln.sweepnow[6]; v[2] = pln.sweepnow[10]; v[3] = pln.vertcant[0]; break;
    case 11: v[0] = set.YK_ptch; v[1] = set.YK_roll; v[2] = set.YK_hdng; break;
    case 12: v[0] = set.FC_ptch; v[1] = set.FC_roll; v[2] = set.FC_hdng; break;
    case 13: v[0] = flt.elv_trim; v[1] = flt.flap; v[2] = flt.slat; break;
    // Only gear and speed brake are set, so both wheel-brake fields stay absent and are never
    // written.
    case 14: v[0] = set.gear_handle ? 1.0f : 0.0f; v[3] = flt.sbrk; break;
    case 15: v[0] = flt.av * con.msctokts; v[1] = flt.vind; break;
    case 16: v[0] = flt.vY * con.msctofpm; break;
    case 17:
        v[0] = ratio(flt.av, atm.a);
        // Acceleration magnitude with g added on Y, divided by g: aX = aY = aZ = 0 gives 1.
        v[1] = std::sqrt(flt.aX * flt.aX + (flt.aY + con.g) * (flt.aY + con.g) + flt.aZ * flt.aZ) / con.g;
        break;
    case 18: v[0] = atm.a * con.msctokts; break;
    case 19: v[0] = flt.Qstatic * con.meptoenp; break;
    case 20: v[0] = flt.M * con.nmtoftlb; v[1] = flt.L * con.nmtoftlb; v[2] = flt.N * con.nmtoftlb; break;
    case 21: v[0] = flt.Qdot; v[1] = flt.Pdot; v[2] = flt.Rdot; break;
    case 22: v[0] = flt.Q; v[1] = flt.P; v[2] = flt.R; break;
    case 23: v[0] = flt.the; v[1] = flt.phi; break;
    case 24: v[0] = flt.psi; v[1] = flt.magpsi; v[2] = env.mvar; break;
    case 25: v[0] = flt.dist * con.mtrstoft; v[1] = flt.dist * con.mtrstonm; break;
    // The altitude value is Y converted to feet.
    case 26: v[0] = flt.lat; v[1] = flt.lon; v[2] = flt.Y * con.mtrstoft; break;
    case 27: v[0] = flt.X; v[1] = flt.Y; v[2] = flt.Z; break;
    case 28: for (int k = 0; k < 4; ++k) v[k] = flt.power[k] * con.watttohp; break;
    case 29: for (int k = 0; k < 4; ++k) v[k] = flt.thrust[k] * con.ntntolbs; break;
    case 30: for (int k = 0; k < 4; ++k) v[k] = flt.trq[k] * con.nmtoftlb; break;
    case 31: for (int k = 0; k < 4; ++k) v[k] = flt.tac[k] * con.rsctorpm; break;
    case 32: for (int k = 0; k < 4; ++k) v[k] = flt.proppitch[k]; break;
    case 33: for (int k = 0; k < 4; ++k) v[k] = flt.DVinc[k] * con.msctokts; break;
    case 34: for (int k = 0; k < 4; ++k) v[k] = flt.mpr[k]; break;
    case 35: for (int k = 0; k < 4; ++k) v[k] = flt.n1_[k]; break;
    case 36: for (int k = 0; k < 4; ++k) v[k] = flt.ff_[k] * con.kgstolbs * 3600.0f; break;
    case 37:
        // The axial force's sign is flipped for the DRAG field.
        v[0] = flt.fnrmlaero * con.ntntolbs; v[1] = -flt.faxilaero * con.ntntolbs; v[2] = flt.fsideaero * con.ntntolbs;
        break;
    case 38:
        v[0] = flt.fnrmlprop * con.ntntolbs; v[1] = flt.faxilprop * con.ntntolbs; v[2] = flt.fsideprop * con.ntntolbs;
        break;
    // Three values only (nose, left, right); the fourth slot stays absent.
    case 39: for (int k = 0; k < 3; ++k) v[k] = pln.condef[k] * con.mtrstoft; break;
    // L/D is -normal over axial force; zero axial force gives 0.
    case 40: v[0] = ratio(-flt.fnrmlaero, flt.faxilaero); break;
    // Thrust times speed over power; an engine with zero power gives 0.
    case 41: for (int k = 0; k < 4; ++k) v[k] = ratio(flt.thrust[k] * flt.av, flt.power[k]); break;
    case 42: v[0] = flt.lailndef; v[1] = flt.railndef; break;
    case 43: v[0] = flt.lsplrdef; v[1] = flt.rsplrdef; break;
    case 44: v[0] = flt.lhstbdef; v[1] = flt.rhstbdef; break;
    case 45: v[0] = flt.ruddef; break;
    case 46: v[0] = flt.ldruddef; v[1] = flt.rdruddef; break;
    case 47: v[0] = pln.elevcyclic * set.FC_ptch; v[1] = pln.ailncyclic * set.FC_roll; break;
    case 48:
        v[0] = flt.m_fixed * con.kgstolbs; v[1] = flt.m_fuel * con.kgstolbs; v[2] = flt.m_jettison * con.kgstolbs;
        break;
    case 49: v[0] = pln.m_empty * con.kgstolbs; v[1] = flt.m_total * con.kgstolbs; break;
    }
}
} // namespace

void out_dat(int type, int index, int misc_dat)
{
    // Guards channel_values and the tables. data_file_output walks 60 ticks, so indexes 50-59 end
    // here.
    if (index < 0 || index >= 50) return;
    float v[4];
    channel_values(index, v);
    sub_out_dat(type, index, misc_dat, v[0], v[1], v[2], v[3]);
}

namespace {
// A label row cut into its four names (characters 0-3, 10-13, ...) and units (5-8, 15-18, ...).
void cut_label(const char* row, char name[4][5], char unit[4][5])
{
    for (int f = 0; f < 4; ++f) {
        std::memcpy(name[f], row + 10 * f, 4);
        std::memcpy(unit[f], row + 10 * f + 5, 4);
        // The four characters are copied without a terminator, so one is added.
        name[f][4] = unit[f][4] = '\0';
    }
}

// The piece without its blanks, appended to out after one blank.
void append_word(char* out, int dim, const char* piece)
{
    char word[5];
    int n = 0;
    // Blanks are dropped, so " RHO" becomes "RHO". A piece holds at most 4 characters, which fits
    // word.
    for (const char* c = piece; *c; ++c)
        if (*c != ' ') word[n++] = *c;
    word[n] = '\0';
    size_t len = std::strlen(out);
    // An empty word adds nothing. A blank separates words after the first, and snprintf cuts the
    // text at dim.
    if (n && len + 1 < (size_t)dim) std::snprintf(out + len, dim - len, "%s%s", len ? " " : "", word);
}
} // namespace

// The caption is first built with units, then with names only; the first that fits in room
// characters is kept. Channel 5 gives "ALPH deg BETA deg" (17 characters); with room 10 it becomes
// "ALPH BETA". If neither fits, the names-only text is left.
void channel_caption(int index, int room, char* out, int dim)
{
    if (dim < 1) return;
    out[0] = '\0';
    const char* row = channel_label(index);
    if (!row) return;
    char name[4][5], unit[4][5];
    cut_label(row, name, unit);
    for (int with_units = 1; with_units >= 0; --with_units) {
        out[0] = '\0';
        for (int f = 0; f < 4; ++f) {
            if (name[f][3] == ' ') continue;   // a field without a value
            append_word(out, dim, name[f]);
            if (with_units) append_word(out, dim, unit[f]);
        }
        if ((int)std::strlen(out) <= room) return;
    }
}

void sub_out_label(int type, int misc_dat, const char* row)
{
    char name[4][5], unit[4][5];
    cut_label(row, name, unit);
    if (type == 6) {
        if (!trk.is_open()) return;
        for (int f = 0; f < 4; ++f)
            for (int c = 0; c < 4; ++c) {
                // Blanks become underscores so no label token in the file holds a space; after
                // this a name ending in '_' marks a field without a value.
                if (name[f][c] == ' ') name[f][c] = '_';
                if (unit[f][c] == ' ') unit[f][c] = '_';
            }
        for (int f = 0; f < 4; ++f)
            if (name[f][3] != '_') trk << name[f] << ',' << unit[f] << " | ";
    } else if (type == 7) {
        // Colour per graph trace. Here misc_dat is a y coordinate, with the four labels stacked
        // around it by dy.
        static const int colour[4] = {4, 9, 7, 18};
        static const int dy[4] = {33, 12, -9, -30};
        for (int f = 0; f < 4; ++f) {
            OGL_string(colour[f], 14, misc_dat + dy[f], name[f], 800, 6);
            OGL_string(colour[f], 48, misc_dat + dy[f], unit[f], 800, 6);
        }
    } else if (type == 8) {
        if (misc_dat < 0 || misc_dat > 9) return;
        float x0, y;
        readout_xy(misc_dat, x0, y);
        for (int f = 0; f < 4; ++f) {
            // Name above and unit below the value row drawn by sub_out_dat at the same x.
            OGL_string(47, x0 + 10 + 30 * f, y + 10, name[f], 800, 6);
            OGL_string(47, x0 + 10 + 30 * f, y - 10, unit[f], 800, 6);
        }
    }
}

void out_label(int type, int index, int misc_dat)
{
    if (index < 0 || index >= 50) return;
    // The graph and read-out show every field of the row unchanged.
    if (type != 6) {
        sub_out_label(type, misc_dat, label_table[index]);
        return;
    }
    // The file names only the values its lines hold, so each value stands
    // under its own label: no missing engine, no brake without a value.
    float v[4];
    // The same values and engine clearing as out_dat, so each field blanked here is exactly one
    // whose value the data line skips.
    channel_values(index, v);
    clear_missing_engines(index, v);
    char row[40];
    std::memcpy(row, label_table[index], sizeof row);
    for (int f = 0; f < 4; ++f)
        if (absent(v[f])) std::memset(row + 10 * f, ' ', 10);
    sub_out_label(type, misc_dat, row);
}

// An out-of-range index leaves all eight outputs untouched.
void set_dig_dec(int en, int* t1, int* t2, int* t3, int* t4, int* d1, int* d2, int* d3, int* d4)
{
    if (en < 0 || en >= 50) return;
    // Rows list only the fields a channel has; the rest are zero-initialised.
    const signed char(*r)[2] = dig_table[en];
    *t1 = r[0][0]; *t2 = r[1][0]; *t3 = r[2][0]; *t4 = r[3][0];
    *d1 = r[0][1]; *d2 = r[1][1]; *d3 = r[2][1]; *d4 = r[3][1];
}

namespace {
// What a label line names: the ticked channels, and the engines that decide
// which of their values are written.
struct file_layout {
    // One flag per possible tick. This struct is compared bytewise with memcmp, so its fields must
    // be fully set by layout_now.
    int ticked[60];
    int numen, is_heli;
};
file_layout labelled;   // the layout of the last label line written
// Zero until a label line is written, and reset when a write is lost, which forces a fresh label
// line.
int have_labelled = 0;

void layout_now(file_layout* l)
{
    // Flags are normalised to 0/1 so any nonzero setting compares equal.
    for (int c = 0; c < 60; ++c) l->ticked[c] = set.Bdsk[c] != 0;
    l->numen = pln.numen;
    l->is_heli = pln.is_heli != 0;
}
} // namespace

void data_file_output()
{
    if (!set.dskout) return;
    trace_file_retry();
    if (!trk.is_open()) return;
    // A label line heads every block of values: every tenth tick, and at
    // once when the values it would head are laid out otherwise than the
    // last label line says (channels ticked in flight, another aircraft),
    // or when none has been written yet.
    file_layout now;
    layout_now(&now);
    if (msc.cntr10 == 0 || !have_labelled || std::memcmp(&now, &labelled, sizeof now) != 0) {
        trk << '\n';
        for (int c = 0; c < 60; ++c)
            if (set.Bdsk[c]) out_label(6, c, 0);
        trk << '\n';
        // Recorded only after the label line is written, so the next tick compares against what
        // the file actually holds.
        labelled = now;
        have_labelled = 1;
    }
    for (int c = 0; c < 60; ++c)
        if (set.Bdsk[c]) out_dat(6, c, 0);
    trk << '\n';
    // Values after lines lost to a full disk get their label line anew.
    if (trace_file_written() != 1) have_labelled = 0;
}

void draw_readout()
{
    if (!set.rltout) return;
    // Each of the ten slots shows its selected channel; a negative selection leaves the slot
    // empty.
    for (int k = 0; k < 10; ++k) {
        if (set.rltsel[k] < 0) continue;
        out_label(8, set.rltsel[k], k);
        out_dat(8, set.rltsel[k], k);
    }
}

void update_graph()
{
    // The counter advances before the write, so each call fills the next slot. Passing the end
    // wraps it to 0 and marks the ring full.
    if (++grf.cntr >= GRAPH_SAMPLES) {
        grf.cntr = 0;
        grf.graphstruct_full = 1;
    }
    // Once the ring is full, the oldest sample sits just after the newest: cntr 5 gives indexstart
    // 6.
    if (grf.graphstruct_full) grf.indexstart = wrap(grf.cntr + 1);
    grf.period[grf.cntr] = msc.prd;
    // Only graphs with a channel selected get values this tick; a negative selection skips the
    // graph.
    for (int g = 0; g < 4; ++g)
        if (set.grfsel[g] >= 0) out_dat(7, set.grfsel[g], g);
}
