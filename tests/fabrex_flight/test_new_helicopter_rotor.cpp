// A new piston helicopter, made as Fabrex's helicopter screens make it, is
// judged by its rotors' tip speed as the simulator loads it: at its engine's
// rpm through a fitting gear ratio, or at its rotor's rpm as the helicopter's
// Engine screen takes it, it is taken; past the rule, the notice names the
// rotor, its tip speed and the field on the helicopter's screens to change.
#include "tests/bad_input/flyable_support.h"
#include "tests/support/new_aircraft.h"

#include "toolkit/HL_TEXT.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_ranges.h"
#include "toolkit/plane_record.h"

#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>
#include <unistd.h>

namespace {
const float ROTOR_RPM = 530, ENGINE_RPM = 2700;

std::string scratch(const char* name)
{
    return ::testing::TempDir() + "Heli_" + std::to_string(getpid()) + "_" + name;
}
} // namespace

TEST(NewHelicopter, ItsRotorsTipSpeedIsJudgedAndNamedAsItsScreensSetIt)
{
    const struct {
        const char* what;
        float rpm, gearrat, tail_ratio;   // tail ratio 0: the design's own
        const char* notice;               // "" when taken
    } cases[] = {
        {"the engine's rpm through a gear ratio to the rotor's", ENGINE_RPM, ENGINE_RPM / ROTOR_RPM, 0, ""},
        {"the rotor's rpm on the Engine screen", ROTOR_RPM, 1, 0, ""},
        {"the engine's rpm on the Engine screen", ENGINE_RPM, 1, 0,
         "main rotor turn at 3563 ft/s at 2700 rpm, faster than 2500 ft/s.*Max RPM on the Engine screen is the main "
         "rotor's rpm, not the engine's.*radius on the Main Rotor screen"},
        {"the engine's rpm through too low a gear ratio", ENGINE_RPM, 1.3f, 0,
         "main rotor turn at 2740 ft/s at 2077 rpm \\(Max RPM 2700 through a gear ratio of 1\\.3\\).*Max RPM on the "
         "Engine screen.*radius on the Main Rotor screen"},
        {"a tail rotor at thirty times the main rotor's rpm", ROTOR_RPM, 1, 30,
         "tail rotor turn at 2914 ft/s at 15900 rpm.*Tail ratio on the Rotor System screen.*radius on the Tail "
         "Rotor screen"},
    };
    for (const auto& c : cases) {
        new_helicopter(c.rpm, c.gearrat);
        if (c.tail_ratio) pln.trotor_rat = c.tail_ratio;
        const char* rule = plane_cross_fault();
        const std::string why = rule ? rule : "";
        const std::string notice = load_as_simulator(scratch("Rotor.acf"));
        if (!*c.notice) {
            EXPECT_EQ(notice, "") << c.what;
            // Either way the simulator turns the rotor at the rotor's rpm.
            EXPECT_NEAR(pln.omegamax * con.rsctorpm, ROTOR_RPM, 0.5f) << c.what;
            continue;
        }
        EXPECT_TRUE(std::regex_search(why, std::regex(c.notice))) << c.what << "\n" << why;
        EXPECT_NE(notice.find("This aircraft has an unflyable design!"), std::string::npos) << c.what;
        EXPECT_NE(notice.find(why), std::string::npos) << c.what << "\n" << notice;
        // The whole of it stands in its line of the alert.
        EXPECT_EQ(OGL_string_fit(why.c_str(), 380, 6, 4), (int)why.size()) << c.what << "\n" << why;
    }
}
