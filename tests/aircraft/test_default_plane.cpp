// The aircraft editor's default aircraft, propeller design and airfoil
// thickness.
#include "aircraft_fixture.h"

#include "aircraft_editor/default_plane.h"
#include "aircraft_editor/fabrex_records.h"
#include "aircraft_editor/prop_design.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/airfoil_record.h"
#include "toolkit/plane_record.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>

namespace {
using DefaultPlane = AircraftTest;

// Returns 1 only for exactly six characters: an 'N', three digits, then two upper-case letters.
// For example N123AB passes, N12ABC fails at index 3, and N123ab fails at index 4. The casts to
// unsigned char keep isdigit and isupper defined for bytes above 127.
int is_tail_number(const char* t)
{
    if (strlen(t) != 6 || t[0] != 'N') return 0;
    for (int k = 1; k <= 3; ++k)
        if (!isdigit((unsigned char)t[k])) return 0;
    for (int k = 4; k <= 5; ++k)
        if (!isupper((unsigned char)t[k])) return 0;
    return 1;
}

TEST_F(DefaultPlane, AFreshAircraftIsReadyToEdit)
{
    // These values are left over from an earlier aircraft. The expectations below show that
    // setup_baseplane clears the modified and named flags and the x offset, while psi keeps its
    // 250.
    fabrex::msc.planemod = fabrex::msc.planenamed = 1;
    fabrex::msc.xos = fabrex::msc.yos = 3;
    fabrex::msc.psi = 250;
    pln.is_heli = 0;
    pln.Vne = 200;   // anything of the last aircraft goes
    fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");

    EXPECT_EQ(fabrex::msc.planemod, 0);
    EXPECT_EQ(fabrex::msc.planenamed, 0);
    EXPECT_FLOAT_EQ(fabrex::msc.xos, 0);
    EXPECT_FLOAT_EQ(fabrex::msc.psi, 250);
    EXPECT_STREQ(pln.C_file, "Untitled.acf");
    EXPECT_STREQ(pln.C_path, "Untitled.acf");
    // The tail number is drawn anew, so only its shape is checked; streaming it shows the failing
    // value.
    EXPECT_TRUE(is_tail_number(pln.tailnum)) << pln.tailnum;
    EXPECT_FLOAT_EQ(pln.Vne, 0);

    EXPECT_EQ(pln.asi_units, 2);
    // All six panel and equipment types start at 1, and each instrument location 0 to 8 holds the
    // instrument of its own number.
    for (int v : {pln.paneltype, pln.radiotype, pln.AStype, pln.supptype, pln.HUDtype, pln.VVItype}) EXPECT_EQ(v, 1);
    for (int c = 0; c <= 8; ++c) EXPECT_EQ(pln.ins_of_loc[c], c);
    EXPECT_EQ(pln.entype, 1);
    EXPECT_EQ(pln.numen, 1);
    EXPECT_FLOAT_EQ(pln.gearrat, 1);
    EXPECT_EQ(pln.con_smooth, 2);
    EXPECT_EQ(pln.gear_type, 3);
    EXPECT_EQ(pln.gear_stat[2], 1);

    // Element counts by part: 8 for parts 0-3, 6 for 4-9, 4 for 10-13 and 1 for 14-17.
    const int els[18] = {8, 8, 8, 8, 6, 6, 6, 6, 6, 6, 4, 4, 4, 4, 1, 1, 1, 1};
    for (int p = 0; p < 18; ++p) EXPECT_EQ(pln.els[p], els[p]) << p;
    // Parts 12 to 17 stand upright at 90 degrees of dihedral; the rest of the 28 parts lie flat.
    for (int p = 0; p < 28; ++p) EXPECT_FLOAT_EQ(pln.dihed[p], p >= 12 && p <= 17 ? 90 : 0) << p;
    EXPECT_FLOAT_EQ(pln.numblades[3], 2);
    EXPECT_FLOAT_EQ(pln.vertcant[0], 0);

    // Names are sampled at a few indices. Rafl0[18] is expected empty, so airfoil names stop at
    // part 17.
    EXPECT_STREQ(pln.Tafl1[2], "Clark-Y (good propeller).afl");
    EXPECT_STREQ(pln.Rafl0[9], "NACA 2412 (popular).afl");
    EXPECT_STREQ(pln.Rafl1[17], "NACA 0009 (symmetrical).afl");
    EXPECT_STREQ(pln.flap_str, "plain flap.flp");
    EXPECT_EQ(pln.Rafl0[18][0], 0);
    // Thicknesses are read from the default airfoil files. The 0.09 matches what the NACA 0009
    // file gives in the thickness test below.
    EXPECT_NEAR(afl.trat[0][0], 0.117f, 1e-6);
    EXPECT_NEAR(afl.trat[4][1], 0.12f, 1e-6);
    EXPECT_NEAR(afl.trat[17][0], 0.09f, 1e-6);
    EXPECT_TRUE(caught_alerts.empty());
}

TEST_F(DefaultPlane, BodiesAreRoundGridsOfTheirSize)
{
    // Each listed body is a circle of its radius at every station. Point 0 is the top (Y = r),
    // point points/4 the right side (X = r) and point points/2 the bottom (Y = -r).
    fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
    struct Case {
        int body, stations, points;
        float radius;
    } cases[] = {{18, 11, 16, 3}, {19, 7, 16, 2}, {24, 7, 16, 2}, {25, 7, 8, 1}, {27, 7, 8, 1}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(pln.body_r[c.body], c.radius);
        for (int s = 0; s < c.stations; ++s) {
            // Stations are 2 apart from Z = 0, so station 10 of body 18 is at 20. Body 25 runs
            // from -1.5 in steps of 0.5, reaching 1.5 at station 6.
            float z = c.body == 25 ? 0.5f * s - 1.5f : 2.0f * s;
            // Top, right side, bottom.
            EXPECT_FLOAT_EQ(pln.body_Z[c.body][s][0], z);
            EXPECT_NEAR(pln.body_Y[c.body][s][0], c.radius, 1e-6);
            // With 16 points the right side is index 4; with 8 points it is index 2.
            EXPECT_NEAR(pln.body_X[c.body][s][c.points / 4], c.radius, 1e-6);
            EXPECT_NEAR(pln.body_Y[c.body][s][c.points / 2], -c.radius, 1e-6);
        }
        // Nothing beyond the body's own grid.
        EXPECT_FLOAT_EQ(pln.body_Z[c.body][c.stations][0], 0);
        // The 8-point bodies leave index 8 unused, even though other bodies fill 16 points.
        if (c.points < 16) EXPECT_FLOAT_EQ(pln.body_X[c.body][0][c.points], 0);
    }
}

TEST_F(DefaultPlane, AHelicopterDiffersOnlyInItsRotorAndKind)
{
    // The airplane is built and copied byte for byte, then rebuilt as a helicopter. The expected
    // differences are then undone: the kind, the first vertical cant (90 against 0) and the tail
    // number. That way memcmp proves nothing else changed.
    pln.is_heli = 0;
    fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
    auto airplane = std::make_unique<planestruct>();
    memcpy(airplane.get(), &pln, sizeof pln);
    pln.is_heli = 1;
    fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
    EXPECT_EQ(pln.is_heli, 1);
    EXPECT_FLOAT_EQ(pln.vertcant[0], 90);
    pln.is_heli = 0;
    pln.vertcant[0] = 0;
    // Each build draws a new tail number, so the airplane's is copied back before the compare.
    copy_bounded(pln.tailnum, airplane->tailnum, 400);
    EXPECT_EQ(memcmp(&pln, airplane.get(), sizeof pln), 0);
}

TEST_F(DefaultPlane, EachNewAircraftDrawsItsOwnTailNumber)
{
    // Repeats are allowed among the eight draws. Only a number that never changes fails the test.
    std::set<std::string> seen;
    for (int k = 0; k < 8; ++k) {
        fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
        EXPECT_TRUE(is_tail_number(pln.tailnum)) << pln.tailnum;
        seen.insert(pln.tailnum);
    }
    EXPECT_GT(seen.size(), 1u);
}

TEST_F(DefaultPlane, AirfoilThicknessFromTheFileOrZero)
{
    // Files written under this folder's airfoils directory are found by their bare names below.
    std::string program = own_program_folder();
    fabrex::assign_foil_thickness("NACA 0009 (symmetrical).afl", 7, 1);
    EXPECT_NEAR(afl.trat[7][1], 0.09f, 1e-6);

    // Missing: zero, and nothing said.
    afl.trat[7][1] = 5;
    fabrex::assign_foil_thickness("No Such Foil.afl", 7, 1);
    EXPECT_FLOAT_EQ(afl.trat[7][1], 0);
    EXPECT_TRUE(caught_alerts.empty());

    // A flap file picked as an airfoil.
    std::ofstream(program + "/airfoils/Flap Here.afl") << "I\n363 version\n2345 device type code\n";
    afl.trat[7][1] = 5;
    fabrex::assign_foil_thickness("Flap Here.afl", 7, 1);
    EXPECT_FLOAT_EQ(afl.trat[7][1], 0);
    ASSERT_EQ(caught_alerts.size(), 1u);
    EXPECT_EQ(caught_alerts[0], alert_text({"You didn't select a foil!", program + "/airfoils/Flap Here.afl", "", ""}));

    // An airfoil of an older version: a notice, not the end of the program.
    std::ofstream(program + "/airfoils/Old Foil.afl") << "I\n362 version\n1234 device type code\n";
    afl.trat[7][1] = 5;
    fabrex::assign_foil_thickness("Old Foil.afl", 7, 1);
    EXPECT_FLOAT_EQ(afl.trat[7][1], 0);
    ASSERT_EQ(caught_alerts.size(), 2u);
    EXPECT_NE(caught_alerts[1].find("wrong version"), std::string::npos);
    EXPECT_NE(caught_alerts[1].find(program + "/airfoils/Old Foil.afl"), std::string::npos);
}

TEST_F(DefaultPlane, DefaultAirfoilsMissingLeaveZeroThickness)
{
    // Pointing app_path at an empty folder means no default airfoil is found. Every thickness
    // falls to zero, and no alert appears.
    std::string empty = dir + "/empty/";
    std::filesystem::create_directories(empty);
    copy_bounded(app_path, empty.c_str(), 400);
    fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
    EXPECT_FLOAT_EQ(afl.trat[4][0], 0);
    EXPECT_TRUE(caught_alerts.empty());
}

class PropDesign : public AircraftTest {
protected:
    void SetUp() override
    {
        AircraftTest::SetUp();
        // A new design keeps the kind the last one was: these are an airplane's.
        pln.is_heli = 0;
        fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
        // Propeller 0 has a 3 ft radius, 8 elements and 60 inches of advance per turn at 2400 rpm.
        // The tests below derive their angles from these numbers.
        pln.semilen[0] = 3;
        pln.els[0] = 8;
        pln.des_adv[0] = 60;
        pln.des_rpm[0] = 2400;
    }
};

TEST_F(PropDesign, FromTheAdvancePerTurn)
{
    // Each element is taken at its middle. Element 0 sits at 0.5/8 of 3 ft = 0.1875 ft, giving
    // atan(5 / (2π·0.1875)) = 76.74 degrees. Element 7 sits at 2.8125 ft, giving 15.80 degrees.
    // The speed is 60 in × 2400 rpm = 12000 ft/min = 200 ft/s, about 118.5 kt.
    fabrex::design_prop(0, 0);
    EXPECT_NEAR(pln.anginc[0][0], 76.74f, 0.01f);
    EXPECT_NEAR(pln.anginc[0][7], 15.80f, 0.01f);
    EXPECT_NEAR(pln.des_vel[0], 118.5f, 0.05f);
    // A fixed-pitch propeller keeps its pitch range.
    EXPECT_FLOAT_EQ(pln.maxpitch[0], 0);
}

TEST_F(PropDesign, VariablePitchIsRelativeToTheTip)
{
    pln.varpitchEQ = 1;
    fabrex::design_prop(0, 0);
    // This repeats the tip angle in metres, where the conversion cancels: atan(5 ft / (2π·3 ft)) =
    // 14.86 degrees.
    float tip = std::atan(60 * 0.3048f / 12 / (2 * con.pi * 3 * 0.3048f)) * 180 / con.pi;
    EXPECT_NEAR(tip, 14.86f, 0.01f);
    // With varpitchEQ set, each angle is measured from the tip angle, so element 7 becomes 15.80 -
    // 14.86 = 0.94. The pitch range becomes 0 to tip + 10.
    EXPECT_NEAR(pln.anginc[0][7], 15.80f - tip, 0.01f);
    EXPECT_NEAR(pln.anginc[0][7], 0.94f, 0.01f);
    EXPECT_FLOAT_EQ(pln.minpitch[0], 0);
    EXPECT_NEAR(pln.maxpitch[0], tip + 10, 1e-4);

    // A helicopter's rotor keeps its pitch range.
    pln.is_heli = 1;
    // This value is seeded so the helicopter path can be seen to leave maxpitch alone.
    pln.maxpitch[0] = 12;
    fabrex::design_prop(0, 0);
    EXPECT_FLOAT_EQ(pln.maxpitch[0], 12);
}

TEST_F(PropDesign, FromTheSpeedAndRpm)
{
    pln.des_vel[0] = 118.5f;
    pln.des_adv[0] = 0;
    // Mode 1 works backward from speed and rpm: 118.5 kt at 2400 rpm gives back about 60 inches
    // per turn. The blade angles therefore match the first test within a looser tolerance.
    fabrex::design_prop(0, 1);
    EXPECT_NEAR(pln.des_adv[0], 60, 0.05f);
    EXPECT_NEAR(pln.anginc[0][0], 76.74f, 0.02f);
    // No rotation, no design point: the blades stay as they were.
    pln.des_rpm[0] = 0;
    pln.anginc[0][3] = 33;
    fabrex::design_prop(0, 1);
    EXPECT_FLOAT_EQ(pln.anginc[0][3], 33);
    // The advance also stays at its last value rather than being divided by zero rpm.
    EXPECT_NEAR(pln.des_adv[0], 60, 0.05f);
}
} // namespace
