// The numeric and string helpers' edge rules, which every subsystem relies on.
#include "toolkit/HL_FUNCT.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <set>
#include <string>

// Seeding with 1 must reproduce these three values in order, so any change to the generator's
// arithmetic fails here.
TEST(Random, SeededWithOneGivesTheKnownSequence)
{
    toolkit_srand(1);
    EXPECT_EQ(toolkit_rand(), 16838);
    EXPECT_EQ(toolkit_rand(), 5758);
    EXPECT_EQ(toolkit_rand(), 10113);
}

TEST(Random, IntrandCoversBothEndsAndNoMore)
{
    toolkit_srand(7);
    std::set<int> seen;
    // Both ends are inclusive: 20000 draws from 0..3 must hit exactly the four values 0, 1, 2 and
    // 3, and nothing outside them.
    for (int i = 0; i < 20000; ++i) seen.insert(intrand(0, 3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    for (int i = 0; i < 100; ++i) EXPECT_EQ(intrand(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float f = fltrand(-2, 2);
        EXPECT_GE(f, -2);
        EXPECT_LE(f, 2);
    }
}

TEST(Clamps, TableOfEdgeCases)
{
    // A float wrap shifts by one period only: -10 + 360 = 350, while -370 + 360 = -10 is still
    // below the range.
    EXPECT_FLOAT_EQ(fltwrap(-10, 0, 360), 350);
    EXPECT_FLOAT_EQ(fltwrap(-370, 0, 360), -10);  // one step only
    EXPECT_FLOAT_EQ(fltwrap(370, 0, 360), 10);
    EXPECT_FLOAT_EQ(fltwrap(0, 0, 360), 0);
    // The float upper bound counts as inside, so 360 stays 360; the integer wrap below treats 359
    // as the last value instead.
    EXPECT_FLOAT_EQ(fltwrap(360, 0, 360), 360);
    EXPECT_EQ(intwrap(-1, 0, 359), 359);
    EXPECT_EQ(intwrap(360, 0, 359), 0);
    // The integer period is hi - lo + 1, so for 0..11 it is 12 and 12 - 12 = 0.
    EXPECT_EQ(intwrap(12, 0, 11), 0);
    EXPECT_EQ(intlim(7, 0, 5), 5);
    EXPECT_EQ(intlim(-7, 0, 5), 0);
    EXPECT_FLOAT_EQ(fltlim(-1, 0, 1), 0);
    // Both ends of intrange are inclusive.
    EXPECT_EQ(intrange(5, 5, 9), 1);
    EXPECT_EQ(intrange(9, 5, 9), 1);
    EXPECT_EQ(intrange(10, 5, 9), 0);
    // NaN fails every comparison, so it is never in range.
    EXPECT_EQ(fltrange(NAN, 0, 1), 0);
    EXPECT_EQ(fltbox(1, 2, 1, 2, 3, 4), 1);
    // The bounds are inclusive, but 4.01 is past 4, so the point lies outside.
    EXPECT_EQ(fltbox(3, 4.01f, 1, 2, 3, 4), 0);
}

// Every wrap returns at once for any value, however far it ran: the total
// wrap lands in its range for every finite value, agrees with the one-step
// wrap next to the range, and leaves infinity and NaN for the crash test.
TEST(Wraps, TotalOverTheExtremes)
{
    const float inf = INFINITY;
    const struct {
        float lo, hi;
    } ranges[] = {{0, 360}, {-180, 180}, {0, 86400}};
    // These values include magnitudes whose float spacing far exceeds the period, tiny values near
    // zero, and values just past a range end.
    const float values[] = {1e10f, -1e10f, 1e30f, -1e30f, 3.4e38f, -3.4e38f, 1e-30f, -1e-30f, 359.99997f, -180.00002f};
    for (const auto& r : ranges) {
        for (float v : values) {
            SCOPED_TRACE(std::to_string(v) + " into " + std::to_string(r.lo) + ".." + std::to_string(r.hi));
            float w = fltwrapall(v, r.lo, r.hi);
            EXPECT_GE(w, r.lo);
            EXPECT_LE(w, r.hi);
            // A whole number of periods away from the value, within float rounding.
            double turns = ((double)v - w) / ((double)r.hi - r.lo);
            EXPECT_NEAR(turns, std::nearbyint(turns), 1e-6 * std::fabs(turns) + 1e-5);
            // The one-step wrap returns too, one period nearer.
            float once = fltwrap(v, r.lo, r.hi);
            // For huge v, adding one period rounds back to v itself, so either result is accepted.
            EXPECT_TRUE(once == v || std::fabs((double)once - v) <= (double)r.hi - r.lo + 1e-3 * std::fabs(v));
        }
        // Near the range, at most one step is needed, so the total wrap must match the one-step
        // wrap.
        for (float v : {r.lo - 10, r.hi + 10, r.lo, r.hi, (r.lo + r.hi) / 2})
            EXPECT_FLOAT_EQ(fltwrapall(v, r.lo, r.hi), fltwrap(v, r.lo, r.hi)) << v;
        EXPECT_EQ(fltwrapall(inf, r.lo, r.hi), inf);
        EXPECT_EQ(fltwrapall(-inf, r.lo, r.hi), -inf);
        EXPECT_TRUE(std::isnan(fltwrapall(NAN, r.lo, r.hi)));
        EXPECT_EQ(fltwrap(inf, r.lo, r.hi), inf);
        EXPECT_TRUE(std::isnan(fltwrap(NAN, r.lo, r.hi)));
    }
    EXPECT_FLOAT_EQ(fltwrapall(-370, 0, 360), 350);
    EXPECT_FLOAT_EQ(fltwrapall(1e10f, 0, 360), 280);   // 1e10 = 27,777,777 turns and 280 degrees

    // The integer wrap keeps its one step at the ends of the int range,
    // without overflow.
    const struct {
        int in, lo, hi, out;
    } ints[] = {
        {INT_MAX, 0, 359, INT_MAX - 360},
        {INT_MIN, 0, 359, INT_MIN + 360},
        {INT_MIN, -179, 180, INT_MIN + 360},
        {INT_MAX, INT_MIN, INT_MAX, INT_MAX},
        {0, INT_MIN + 1, INT_MAX, 0},
        {INT_MIN, INT_MIN + 1, INT_MAX, INT_MAX},
        {INT_MAX, 0, 0, INT_MAX - 1},
    };
    for (const auto& c : ints) EXPECT_EQ(intwrap(c.in, c.lo, c.hi), c.out) << c.in << " into " << c.lo << ".." << c.hi;
}

TEST(Rounding, HalfAwayFromZeroElsewhereTruncation)
{
    // Halves round away from zero, which is why -0.5 gives -1, while -0.4 still rounds to 0.
    struct { float in; int out; } cases[] = {{2.5f, 3}, {-2.5f, -3}, {-0.5f, -1}, {0.49f, 0}, {-0.4f, 0}, {1.5f, 2}};
    for (auto c : cases) EXPECT_EQ(round(c.in), c.out) << c.in;
    // The result is the nearest multiple of 5: 47 is 2 from 45, and 48 is 2 from 50.
    EXPECT_FLOAT_EQ(fltnear(47, 5), 45);
    EXPECT_FLOAT_EQ(fltnear(48, 5), 50);
    EXPECT_EQ(intnear(48, 5), 50);
    EXPECT_FLOAT_EQ(fallout(0.4f, 0, 1), 0);
    // A value inside the range moves to its nearer end; a tie at 0.5 goes to the upper end.
    EXPECT_FLOAT_EQ(fallout(0.5f, 0, 1), 1);
    // A value already outside the range is left as it is.
    EXPECT_FLOAT_EQ(fallout(1.5f, 0, 1), 1.5f);
    // The step moves the fraction 0.25 of the gap: 10 + 0.25 × (20 - 10) = 12.5.
    EXPECT_FLOAT_EQ(closer_assymp(10, 20, 0.25f), 12.5f);
}

// Nothing that is no number or beyond the int range becomes an undefined int.
TEST(Rounding, FloatToIntIsTotal)
{
    const float nan = std::nanf(""), inf = INFINITY;
    struct {
        float in;
        int rounded, truncated;
    } cases[] = {
        {nan, 0, 0},
        {inf, INT_MAX, INT_MAX},
        {-inf, INT_MIN, INT_MIN},
        {1e30f, INT_MAX, INT_MAX},
        {-1e30f, INT_MIN, INT_MIN},
        {2147483520.0f, 2147483520, 2147483520},
        {-2.5f, -3, -2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(round(c.in), c.rounded) << c.in;
        EXPECT_EQ(flt_to_int(c.in), c.truncated) << c.in;
    }
    // NaN acts as 0 before clamping: clamped into 1..2 it gives 1, and into -1..1 it stays 0.
    EXPECT_EQ(fltlim(nan, 1, 2), 1);
    EXPECT_EQ(fltlim(nan, -1, 1), 0);
    EXPECT_EQ(fltlim(inf, -1, 1), 1);
    int hrs = -1, min = -1;
    sec_to_hrs_min(nan, &hrs, &min);
    EXPECT_EQ(hrs, 0);
    EXPECT_EQ(min, 0);
}

TEST(MinMaxAndRoots, Values)
{
    EXPECT_EQ(intmin3(4, 2, 3), 2);
    EXPECT_EQ(intmax3(4, 2, 9), 9);
    EXPECT_FLOAT_EQ(fltmin4(4, 2, 3, -1), -1);
    EXPECT_FLOAT_EQ(fltmax4(4, 2, 8, -1), 8);
    EXPECT_FLOAT_EQ(signsqr(-3), -9);
    EXPECT_FLOAT_EQ(signsqrt(-9), -3);
    EXPECT_FLOAT_EQ(pythag(3, 4), 5);
    EXPECT_FLOAT_EQ(pythag3(2, 3, 6), 7);
    // The points (0,0) and (10,100) give a slope of 10, so x = 15 yields 150.
    EXPECT_FLOAT_EQ(interp(0, 0, 10, 100, 15), 150);  // extrapolates
}

TEST(Strings, DigitConversions)
{
    EXPECT_EQ(str_to_int("0042"), 42);
    // A five-digit string and a minus sign are both rejected with -1.
    EXPECT_EQ(str_to_int("12345"), -1);
    EXPECT_EQ(str_to_int("-4"), -1);
    EXPECT_EQ(str_to_int(""), -1);
    EXPECT_EQ(str_is_int(""), 1);
    EXPECT_EQ(str_is_frac("3/4"), 1);
    EXPECT_FLOAT_EQ(str_to_frac("3/4"), 0.75f);
    // A zero numerator is not accepted as a fraction.
    EXPECT_EQ(str_is_frac("0/4"), 0);
    EXPECT_EQ(char_to_int('+'), 1);
    EXPECT_EQ(char_to_int('-'), -1);
    EXPECT_EQ(char_to_int('x'), 0);
    EXPECT_EQ(int_to_char(0), '0');
    // Values that are not a single digit map to '0'.
    EXPECT_EQ(int_to_char(12), '0');

    // Only the last five digits are kept, so 123456 gives "03456".
    struct { int in; const char* out; } cases[] = {{-305, "-305"}, {0, "0"}, {99999, "99999"}, {7, "7"}, {123456, "03456"}};
    char buf[16];
    for (auto c : cases) {
        int_to_str(c.in, buf);
        EXPECT_STREQ(buf, c.out) << c.in;
    }
    int h, m;
    // 3725.9 s is 1 h 2 min 5.9 s; the minutes are truncated, not rounded.
    sec_to_hrs_min(3725.9f, &h, &m);
    EXPECT_EQ(h, 1);
    EXPECT_EQ(m, 2);
}

TEST(Strings, CopiesAreOrderedAndBounded)
{
    char a[400], b[400], c[400];
    C_to_C("abc", a);
    EXPECT_STREQ(a, "abc");
    // A null source leaves the destination untouched.
    C_to_C(nullptr, a);
    EXPECT_STREQ(a, "abc");
    C_plus_C("abc", "def", b);
    EXPECT_STREQ(b, "abcdef");
    app_C(b, "g");
    EXPECT_STREQ(b, "abcdefg");
    C_plus_C(b, "h", b);  // the destination may be a source
    EXPECT_STREQ(b, "abcdefgh");
    // The two buffers exchange their contents.
    str_switch(a, b);
    EXPECT_STREQ(a, "abcdefgh");
    EXPECT_STREQ(b, "abc");

    // Texts longer than the 400-character rule stop at 399 characters.
    static char longtext[1000];
    // The static array is zero-filled, so byte 999 terminates the 999 x's.
    memset(longtext, 'x', 999);
    C_to_C(longtext, c);
    EXPECT_EQ(strlen(c), 399u);
    // Appending to a string that is already at the limit adds nothing.
    app_C(c, "more");
    EXPECT_EQ(strlen(c), 399u);
}
