// The design checks in their order with their texts, and the designs that
// would put infinities into the flight model.
#include "aircraft_fixture.h"

#include "flight/INITPLN.h"
#include "records/flight_state.h"
#include "toolkit/plane_file.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"

#include <fstream>
#include <functional>

namespace {
using DesignChecks = AircraftTest;

// Holds one refusal case: a label printed when the case fails, a change applied to a fresh
// trainer, and the alert lines expected in order.
struct Refusal {
    const char* what;
    std::function<void()> change;
    std::vector<std::string> lines;
};

// The name the loaded aircraft goes by. in_question, physics and unflyable append it to the
// expected texts, and the panel case spells it out.
const char* const FILE_NAME = "Test.acf";

void jet()
{
    // Gives the design entype 4 with thrust and fuel consumption. It also takes the fuselage out
    // of propwash, since case 12 shows such a design has no propellers to wash it.
    pln.entype = 4;
    pln.tmax = 2000;
    pln.sfc = 0.8f;
    pln.fusewash = 0;
}

// Rotors with blades of their own, so that a helicopter is otherwise sound.
void helicopter()
{
    pln.is_heli = 1;
    pln.fusewash = 0;
    // The ratio brings the engine's maximum rpm down to 400 at the rotor. For example, an omegamax
    // of 2400 would give a ratio of 6.
    pln.gearrat = pln.omegamax / 400;   // the rotor at 400 rpm
    for (int p : {0, 1}) {
        // Parts 0 and 1 get blades of 17 and 3 with a 0.8 chord and 8 elements each, so the
        // helicopter cases fail only on their own check.
        pln.semilen[p] = p == 0 ? 17 : 3;
        pln.Croot[p] = pln.Ctip[p] = 0.8f;
        pln.els[p] = 8;
    }
}

std::vector<std::string> in_question(const char* first, const char* second)
{
    // The file name stands on its own line after the lead-in, unlike unflyable, which joins them
    // on one line.
    return {first, second, "The airplane in question is:", FILE_NAME};
}

std::vector<std::string> physics(const char* first)
{
    // Two fixed lines sit between the finding and the file name.
    return {first, "This defies the immutable laws of physics!", "Please do not defy the immutable laws of physics!",
            FILE_NAME};
}

std::vector<std::string> unflyable(const char* why)
{
    // The file name shares a line with its lead-in, so the expected text is built with std::string
    // concatenation.
    return {"This aircraft has an unflyable design!", why,
            "The flight model cannot fly it: correct the design in Fabrex.",
            std::string("The airplane in question is: ") + FILE_NAME};
}

const char* const TAIL_TYPES = "There are 2 different tail-types in Korvan: STABILIZER and STABILATOR.";
const char* const RPM_HELP =
    "That is not possible. Go back into Fabrex, select the 'Engine' screen, and enter the engine rpm data.";

// Each case on a fresh trainer, loaded at start-up: the load tells the
// case's notice and nothing else, then opens the chooser for another
// aircraft (here closed, which ends the run).
void run(const std::vector<Refusal>& cases, const std::function<void()>& base, const std::function<void()>& load)
{
    for (const auto& c : cases) {
        // The trainer is rebuilt before every change, so one case's edits never carry into the
        // next.
        base();
        c.change();
        // refused_at_start_up runs load against the pattern built from the lines; c.what names the
        // case that failed.
        EXPECT_TRUE(refused_at_start_up(load, alert_pattern(c.lines))) << c.what;
    }
}

TEST_F(DesignChecks, EachCheckRefusesWithItsText)
{
    std::vector<Refusal> cases = {
        {"1", [] { pln.Vno = 0; }, {"You entered a Vno of zero!", "You need to change this in Fabrex."}},
        {"2", [] { pln.Vne = 0; }, {"You entered a Vne of zero!", "You need to change this in Fabrex."}},
        {"3", [] { pln.m_empty = 0; }, physics("You have entered an empty weight of zero!")},
        {"4", [] { pln.m_max = 0; }, physics("You have entered a maximum weight of zero!")},
        {"5", [] { pln.mpmax = 0; },
         {"You have entered a maximum manifold pressure in Fabrex of 0!",
          "It is not possible for a reciprocating engine to operate at full power with zero manifold pressure!",
          "Enter a correct maximum manifold pressure in Fabrex... probably 29.9 for normally-aspirated engines."}},
        {"7",
         [] {
             // Copying station 5's Z into station 6 for all 16 points puts two cross-sections at
             // the same station.
             for (int r = 0; r < 16; ++r) pln.body_Z[18][6][r] = pln.body_Z[18][5][r];
         },
         {"You have entered a fuselage with at least two sections at the same station!",
          "In other words, the longitudinal location of two fuselage cross-sections is the same.",
          "This is not tenable for the aerodynamics/hydrodynamics flight model.", "Please chnage this in Fabrex."}},
        {"8",
         [] {
             // This is the pair of values the check rejects with the glass-panel text.
             pln.paneltype = 2;
             pln.supptype = 6;
         },
         {"You have indicated in 'Fabrex' that this aircraft has a GLASS PANEL.",
          "However, you have selected either the Argus or weather-radar as the equipment option.",
          "The glass panel contains all the information of both the Argus and weather radar systems.",
          "Therefore you need to change your equipment type to some other option."}},
        {"9", [] { pln.m_empty = 2400; },
         {"You have selected an empty weight that is greater than the maximum weight for this airplane!",
          "Go into Fabrex and set the empty weight to less than the maximum weight!", "The airplane in question is:",
          FILE_NAME}},
        {"10",
         [] {
             // With hstabtype 1 alone the text is check 11's (case 11 below). Adding a trim yields
             // check 10's text instead.
             pln.hstabtype = 1;
             pln.hstbtrimmax = 2;
         },
         {TAIL_TYPES, "You select the tail type for your airplane in the Fabrex Horizontal Stabilizer screen.",
          "If you select a tail-type of STABILATOR, you may NOT enter a STABILIZER trim. (Trim is automatically set as a fraction of the full travel).",
          "You have selected a trim, though. Go into Fabrex and set the STABILIZER trim to 0, or set the tail-type to STABILIZER."}},
        {"11", [] { pln.hstabtype = 1; },
         {TAIL_TYPES, "With STABILIZERS, an elevator moves for pitch control.",
          "With STABILATORS, the whole tail moves for pitch control.",
          "You have selected elevators as being on a STABILATOR, which is not acceptable. Correct the design in Fabrex."}},
        {"12",
         [] {
             jet();
             // The jet has no propellers, so marking the fuselage as in propwash is the
             // contradiction reported.
             pln.fusewash = 1;
         },
         {"You have selected the fuselage as being in propwash, yet there are no propellers on this aircraft!",
          "This has me very confused.",
          "Select reciprocating or turboprop engines, or select the fuselage as NOT being in propwash.",
          "Do this in 'Fabrex'."}},
        {"13", [] { pln.vectEQ = 1; },
         {"This aircraft has vectored thrust, but does NOT have pitch and roll cyclic deflections or puffers!",
          "There will be no control authority in hover!", "Add pitch and roll cyclic deflections or add puffers.",
          "...or check the aircraft as being NON-VECTORED THRUST in Sectra, 'engines' menu."}},
        {"14",
         [] {
             // A vectored trainer without a puffer value gets check 13's text. This jet with puffL
             // set meets the zero-moment check instead.
             jet();
             pln.vectEQ = 1;
             pln.puffL = 500;
         },
         {"The puffer moments in pitch and roll are zero.",
          "This will not allow you to manuever the aircraft in pitch or roll.",
          "Put in some puffers for pitch and roll control....",
          "...you can use differential vectoring for rudder control."}},
        {"15",
         [] {
             // Zeroing the lengths of parts 4 to 13 is enough for this text; parts 14 to 17 keep
             // theirs.
             for (int p = 4; p <= 13; ++p) pln.semilen[p] = 0;
         },
         {"This aircraft has no flying surfaces!", "You must have at least a stabilizer or something on the airplane!",
          "Put on a wing or stabilizer or something in Fabrex."}},
        {"17",
         [] {
             pln.vectEQ = 1;
             // The cyclics are set so check 13 passes, leaving the cant on part 0 to trip check
             // 17.
             pln.elevcyclic = pln.ailncyclic = 5;
             pln.vertcant[0] = 3;
         },
         {"This aircraft has both vectored thrust and a canted engine! The trigonometry for this is not currently supported.",
          "You must set the thrust-vectoring option OFF OR set the engine cants to ZERO in Fabrex.",
          "Call customer support if niether of these options is feasible."}},
        {"18",
         [] {
             pln.vectEQ = 1;
             pln.elevcyclic = pln.ailncyclic = 5;
             // The cyclics are set as in case 17, so that only the variable sweep on part 6
             // conflicts with the vectoring.
             pln.varsweepEQ[6] = 1;
         },
         {"Aircraft has vectored thrust and variable-sweep wing or stabilizer!",
          "This is not allowed because the thrust vector and wing-sweep controls will overlap on the engine control console.",
          "Use vect thrust OR variable-sweep wings, not both.", "Correct the problem in Fabrex."}},
        {"19", [] { pln.autosweepEQ = 1; },
         {"Your aircraft has been selected to have the wings and/or horizontal stabilizer sweep automatically ",
          "...yet neither the wings nor the horizontal stabilizer are selected for variable sweep!",
          "This is untenable.", "Correct the problem in Fabrex."}},
        {"20",
         [] {
             pln.gear_type = 2;
             // A skid placed at 4 and 5 long leaves the trainer's centre of gravity outside it.
             pln.skidZ = 4;
             pln.skidl = 5;
         },
         {"The center of gravity is not between the front and back of the skid!",
          "This will result in a machine that falls on it's nose or tail on the ground!"}},
        {"21", [] { pln.mgearZ = 3; },
         {"The center of gravity is not between the nose gear and the main gear!",
          "This will result in a plane that falls on it's nose or tail on the ground!",
          "Keep the CG between the landing gear by using 'Fabrex' to enter the gear and CG in the right place"}},
        {"22", [] { pln.omegamin = 3000; },
         in_question("You entered an idle rpm greater then the maximum engine rpm in Fabrex!", RPM_HELP)},
        {"23", [] { pln.pmax = 0; },
         in_question("You requested a reciprocating or turbine engine in Fabrex, but have entered an engine power of zero!",
                     "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a jet, enter that as the engine type.")},
        {"24",
         [] {
             jet();
             pln.tmax = 0;
         },
         in_question("You requested a jet engine in Fabrex, but have entered an engine thrust of zero!",
                     "This is not good. To fly a glider, enter a number of engines of ZERO. To fly a prop plane, enter that as the engine type.")},
        {"25",
         [] {
             // The order matters: jet() runs last, so the helicopter carries the jet's engine
             // type.
             helicopter();
             jet();
         },
         {"You are using a jet engine on this helicopter!", "Helicopters may use reciprocating or turboprop engines only.",
          "Generate a turboprop engine in Sectra, and select that engine for your helicopter in Fabrex."}},
        {"26",
         [] {
             helicopter();
             pln.numen = 0;
         },
         {"You have selected no engines for your helicopter!",
          "Make sure you have either 1 or 2 engines selected for your helicopter in Fabrex"}},
    };
    // The lambdas capture this so that they call the fixture's trainer and load.
    run(cases, [this] { trainer(); }, [this] { load(); });
}

TEST_F(DesignChecks, TheFirstFailingCheckIsTheOneShown)
{
    // Two checks fail at once in each case. Only the first line of the earlier check's text is
    // listed, and the label gives the order, such as 1 before 2.
    std::vector<Refusal> cases = {
        {"1 before 2",
         [] {
             pln.Vno = 0;
             pln.Vne = 0;
         },
         {"You entered a Vno of zero!"}},
        {"2 before 9",
         [] {
             pln.Vne = 0;
             pln.m_empty = 2400;
         },
         {"You entered a Vne of zero!"}},
        {"15 before 21",
         [] {
             for (int p = 4; p <= 13; ++p) pln.semilen[p] = 0;
             pln.mgearZ = 3;
         },
         {"This aircraft has no flying surfaces!"}},
        {"22 before 23",
         [] {
             pln.omegamin = 3000;
             pln.pmax = 0;
         },
         {"You entered an idle rpm greater then the maximum engine rpm in Fabrex!"}},
    };
    run(cases, [this] { trainer(); }, [this] { load(); });
}

TEST_F(DesignChecks, DesignsThatWouldPutInfinitiesIntoTheFlightAreRefused)
{
    // The texts name parts by index: 0 is propeller 1, 4 left wing 1, 5 right wing 1, 6 left wing
    // 2, 10 the left h-stab and 12 vert stab 1. Element counts must lie in 1 to 8, so 0 and 9 are
    // both refused.
    std::vector<Refusal> cases = {
        {"zero chord", [] { pln.Croot[4] = 0; }, unflyable("The left wing 1 has a chord of zero.")},
        {"no elements", [] { pln.els[10] = 0; }, unflyable("The left h-stab must have 1 to 8 elements.")},
        {"too many elements", [] { pln.els[5] = 9; }, unflyable("The rigt wing 1 must have 1 to 8 elements.")},
        {"swept past 90", [] { pln.sweep1[12] = 95; }, unflyable("The vert stab 1 is swept 90 degrees or more.")},
        {"no propeller radius", [] { pln.semilen[0] = 0; }, unflyable("The propeller 1 has a radius of zero.")},
        {"no gear ratio", [] { pln.gearrat = 0; },
         unflyable("Its engine has a gear ratio of zero, so the engine cannot turn the propeller.")},
        {"no skid length",
         [] {
             pln.gear_type = 2;
             pln.skidl = 0;
         },
         unflyable("Its skids have a length of zero.")},
        {"five engines", [] { pln.numen = 5; }, unflyable("It has a number of engines other than 0 to 4.")},
        {"no maximum rpm",
         [] {
             // omegamin is zeroed as well, so check 22 (idle above maximum) does not fire first.
             pln.omegamin = 0;
             pln.omegamax = 0;
         },
         in_question("You entered a maximum engine rpm of zero in Fabrex!", RPM_HELP)},
        // With the nose wheel right under the centre of gravity the mains
        // would carry nothing and have no spring.
        {"nose wheel at the centre of gravity",
         [] {
             pln.ngearZ = pln.cgZ;
             pln.mgearZ = 2;
         },
         {"The center of gravity is not between the nose gear and the main gear!"}},
        {"vertical surfaces only",
         [] {
             // Zeroing parts 4 to 11 leaves parts 12 and 13, which do not count as a wing or
             // horizontal stabilizer.
             for (int p = 4; p <= 11; ++p) pln.semilen[p] = 0;
         },
         {"This aircraft has no wing or horizontal stabilizer on each side!",
          "Vertical stabilizers alone cannot hold it up, so it has no stall speed.",
          "Put on a wing or horizontal stabilizer (left and right) in Fabrex."}},
        {"no area at all",
         [] {
             // helicopter() runs first, so its rotors keep the design from failing earlier. Then
             // all 11 by 16 points of body 18 collapse to zero, leaving no fuselage.
             helicopter();
             for (int p = 4; p <= 17; ++p) pln.semilen[p] = 0;
             for (int s = 0; s < 11; ++s)
                 for (int r = 0; r < 16; ++r) pln.body_X[18][s][r] = pln.body_Y[18][s][r] = 0;
         },
         {"This aircraft has no fuselage and no flying surfaces at all!",
          "Its mass cannot be spread over anything, so it cannot turn.",
          "Give it a fuselage or flying surfaces in Fabrex."}},
    };
    run(cases, [this] { trainer(); }, [this] { load(); });
}

// Files the design names but the program folder lacks, and a panel that
// cannot be laid out: told, then the chooser, as for any refusal.
TEST_F(DesignChecks, MissingTablesAndAFourthWideInstrumentAreRefused)
{
    std::vector<Refusal> cases = {
        {"missing airfoil", [] { copy_bounded(pln.Tafl1[6], "Lost foil.afl", 400); },
         {"An airfoil file could not be found! The name of the airfoil is:", "Lost foil.afl",
          "The file is used by the:", "left wing 2"}},
        {"missing flap file", [] { copy_bounded(pln.flap_str, "Lost flap.flp", 400); },
         {"The flap file that is required by the aircraft you are attempting to fly could not be found.",
          "The name of the missing flap file is: ", "Lost flap.flp",
          "Make sure the missing flap file is in the 'flaps' folder."}},
        {"four wide in the top row", [] { pln.ins_of_loc[4] = 5; },
         {"Invalid panel specification!", "THREE WIDE INSTRUMENTS ON EACH ROW",
          "The airplane in question is: Test.acf"}},
    };
    run(cases, [this] { trainer(); }, [this] { load(); });
}

// An airfoil of the stabilizer with one drag value changed.
void set_tail_drag(const std::string& program, const char* value)
{
    // Every line starting with " 5.0 " after the first line mentioning cm4 becomes just " 5.0 "
    // plus the value. All other lines are kept as read.
    std::string path = program + "/airfoils/NACA 0009 (symmetrical).afl";
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    int after_moments = 0;
    while (std::getline(in, line)) {
        if (line.find("cm4") != std::string::npos) after_moments = 1;
        if (after_moments && line.rfind(" 5.0 ", 0) == 0) line = std::string(" 5.0 ") + value;
        lines.push_back(line);
    }
    in.close();
    // The input is read fully and closed before the same path is truncated and rewritten.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    for (const auto& l : lines) out << l << "\n";
}

TEST_F(DesignChecks, NegativeDragBeyondAHundredthIsRefused)
{
    std::string program = own_program_folder();
    // A drag of -0.005 passes without an alert, while -0.02 is refused, so the limit lies between
    // the two.
    set_tail_drag(program, "-0.00500");
    trainer();
    load();
    EXPECT_TRUE(caught_alerts.empty());

    set_tail_drag(program, "-0.02000");
    // The trainer is rebuilt so the second load starts from a fresh design.
    trainer();
    EXPECT_TRUE(refused_at_start_up(
        [this] { load(); },
        alert_pattern({"An airfoil used by this aircraft has negative drag at some angle of attack!",
                       "You cannot change the laws of physics! Modify any impossible airfoils in 'Sectra' to have positive drag!"})));
}

// An aircraft that became unflyable never locks the program out: at start-up
// the user is told and chooses another, which flies.
TEST_F(DesignChecks, ARefusalAtStartUpLeadsToTheChooser)
{
    trainer();
    const std::string good = dir + "/Good.acf";
    // Good.acf is saved from the sound trainer before pmax is zeroed, so the chooser can hand back
    // a flyable file.
    ASSERT_EQ(write_plane_file(good.c_str()), 1);
    pln.pmax = 0;
    caught_alerts.clear();
    // The chooser returns this path, and chooser_opened counts how often it opens.
    chooser_gives = good;
    chooser_opened = 0;
    load("NoPower.acf");
    EXPECT_EQ(chooser_opened, 1);
    EXPECT_EQ(plane_refused, 0);
    // The good file is now the one flying: it has its own name, power and a positive estimated
    // stall speed.
    EXPECT_STREQ(pln.C_file, "Good.acf");
    EXPECT_GT(pln.pmax, 0);
    EXPECT_GT(msc.est_Vs, 0);
    ASSERT_EQ(caught_alerts.size(), 1u);
    EXPECT_NE(caught_alerts[0].find("engine power of zero!"), std::string::npos) << caught_alerts[0];
    // Cleared so that later tests' choosers give nothing back.
    chooser_gives.clear();
}

TEST_F(DesignChecks, AHorizontalStabilizerAloneIsAFlyingSurface)
{
    trainer();
    // Zeroing parts 4 to 7 and 12 leaves the horizontal stabilizer as the only flying surface
    // besides parts 13 to 17.
    for (int p : {4, 5, 6, 7, 12}) pln.semilen[p] = 0;
    pln.fusewash = 0;
    load();
    // Taken: told only that nothing banks it or holds its heading.
    for (const std::string& told : caught_alerts)
        EXPECT_NE(told.find("I will let you go flying"), std::string::npos) << told;
    // A positive stall speed shows the stabilizer was counted as lifting area.
    EXPECT_GT(msc.est_Vs, 0);
}
} // namespace
