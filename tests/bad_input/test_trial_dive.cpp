// The trial's dive to the never-exceed speed finds what no other start of
// the trial meets: a design that flies every other start and fails only in
// that dive is refused, the notice naming the dive.
#include "tests/bad_input/flyable_support.h"
#include "tests/support/new_aircraft.h"

#include "toolkit/plane_record.h"

#include <gtest/gtest.h>

#include <string>

// A helicopter as Fabrex makes one, lightened to 100 lb and given the
// highest never-exceed speed the rules take, 5,000 knots: every other start
// flies (the trial without its dive takes it), while at that speed, power
// off, the pulled stick runs its rotor away within a few frames. At its own
// 102 knots the same helicopter is taken.
TEST(TrialDive, AHelicopterThatFailsOnlyAtItsNeverExceedSpeedIsRefusedNamingTheDive)
{
    const struct {
        float vne;            // knots
        const char* notice;   // "": taken
    } rows[] = {
        {102, ""},
        {5000, " in the air at its never-exceed speed, with the stick pulled back"},
    };
    for (const auto& r : rows) {
        new_helicopter(2700, 2700 / 530.0f);
        const float k = 100 / pln.m_empty;
        pln.m_empty *= k, pln.m_max *= k, pln.m_fuel *= k;
        pln.Vne = r.vne;
        const std::string why = load_as_simulator(flyable_scratch("dive") + "/Dive.acf");
        if (!*r.notice) {
            EXPECT_EQ(why, "") << "at a never-exceed speed of " << r.vne << " knots";
            continue;
        }
        EXPECT_NE(why.find("This aircraft has an unflyable design!"), std::string::npos) << why;
        EXPECT_NE(why.find(r.notice), std::string::npos) << why;
    }
}
