// Loads from the File menu during a flight, with the chooser answered by the
// test: a situation loaded while paused, and aircraft the loader refuses.
#include "controls_support.h"

#include "flight/INITPLN.h"
#include "flight/cockpit_calls.h"
#include "platform/window.h"
#include "records/cockpit_state.h"
#include "toolkit/program_variant.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "shell/prefs.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/airfoil_record.h"
#include "toolkit/plane_file.h"
#include "toolkit/plane_record.h"

#include "tests/support/scratch_files.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// The file the chooser answers with, and the windows opened; the aircraft
// chooser can be closed on its own.
std::string chosen;
int aircraft_chooser_closed;
std::vector<int> windows_opened;
extern "C" {
int __wrap__Z11MACIBM_openiPcS_(int type, char* file, char* path)
{
    if (chosen.empty() || (type == 203 && aircraft_chooser_closed)) return 0;
    copy_bounded(path, chosen.c_str(), 400);
    copy_bounded(file, chosen.substr(chosen.rfind('/') + 1).c_str(), 400);
    return 1;
}
void __wrap__Z16MACIBM_startwindi(int index)
{
    windows_opened.push_back(index);
}
}

namespace {
struct MenuLoads : TrainerFlight {
    void SetUp() override
    {
        TrainerFlight::SetUp();
        // Taken by the loader, as at a start: the aircraft flying is the
        // trainer, not the one another test last took from the menu.
        load_plane();
        chosen.clear();
        aircraft_chooser_closed = 0;
        windows_opened.clear();
        done_initing = 1;   // a flight under way
    }
    void TearDown() override { done_initing = 0; }
};

template <class T> std::vector<unsigned char> bytes(const T& record)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&record);
    return std::vector<unsigned char>(p, p + sizeof record);
}

// The weather and radio settings a start-up gives, which the fixture lacks:
// a situation saved without them would not be one the reader takes.
void startup_settings()
{
    atm.rain_tstm = atm.wind_tbl = atm.burst_prob = 1;
    atm.wave_length = 10;
    atm.rway_fric_rat = 1;
    nav.nf[0] = nav.nf[1] = 11000;
    nav.cf[0] = nav.cf[1] = 12100;
    nav.gps_index_mode = 1;
}
} // namespace

TEST_F(MenuLoads, APausedSituationLoadShowsTheLoadedFlight)
{
    int k;
    ASSERT_GE(start_at_bundled_runway("KLAX", 25, 'L', 9, &k), 0);   // on the glide path
    fly(1);
    const float knots = flt.vind, lat = flt.lat, lon = flt.lon, mass = flt.m_total, heading = flt.magpsi;
    ASSERT_GT(knots, 50);
    startup_settings();
    chosen = testing::TempDir() + "paused_load.sit";
    remove_at_exit(chosen);
    ASSERT_TRUE(dump_prefs(chosen.c_str(), 202));

    // Standing on the runway, paused, the situation is loaded.
    ASSERT_GE(start_at_bundled_runway("KLAX", 25, 'L', 7, &k), 0);
    fly(0.5f);
    ASSERT_LT(flt.vind, 5);
    msc.paused = 1;
    APPLICATION_handlemenu(102);
    ASSERT_TRUE(control_notices.empty()) << control_notices[0];
    EXPECT_NEAR(flt.vind, knots, 3);
    EXPECT_NEAR(flt.m_total, mass, 1);
    EXPECT_NEAR(flt.lat, lat, 0.002);
    EXPECT_NEAR(flt.lon, lon, 0.002);
    EXPECT_NEAR(fltwrap(flt.magpsi - heading, -180, 180), 0, 1);
    msc.paused = 0;
}

namespace {
// The trainer's file, spoiled, as `name` in a scratch folder; pln stays the
// aircraft flying. Returns the path.
std::string spoiled_trainer(const char* name, void (*spoil)())
{
    const std::string path = testing::TempDir() + name;
    remove_at_exit(path);
    planestruct flying = pln;
    EXPECT_EQ(read_plane_file("Trainer.acf", flying.C_path), 1);
    spoil();
    EXPECT_TRUE(write_plane_file(path.c_str()));
    pln = flying;
    return path;
}

// The NAV 2 frequency after a click on its whole-megahertz knob, upper half,
// where the trainer's panel has it.
int nav2_after_click()
{
    nav.nf[1] = 11000;
    mnw.mouse_clicked = 1;
    manage_das(600, 178);
    mnw.mouse_clicked = 0;
    return nav.nf[1];
}

// The layout of the panel that the records do not hold.
std::vector<unsigned char> layout_bytes()
{
    std::vector<unsigned char> b;
    for (const auto& part : {bytes(osrad), bytes(oseng), bytes(en_x), bytes(en_y), bytes(thro_x), bytes(prop_x),
                             bytes(mixt_x)})
        b.insert(b.end(), part.begin(), part.end());
    return b;
}
} // namespace

TEST_F(MenuLoads, AnAircraftRefusedFromTheMenuLeavesTheFlightAsItWas)
{
    const struct {
        const char* name;
        void (*spoil)();
        const char* notice;
    } cases[] = {
        {"NoPower.acf", [] { pln.pmax = 0; },
         "You requested a reciprocating or turbine engine in Fabrex, but have entered an engine power of zero!"},
        {"NoChord.acf", [] { pln.Croot[0] = 0; }, "has a chord of zero."},
        // A propeller geared too slow to turn: a rule across fields.
        {"SlowProp.acf", [] { pln.gearrat = 100; }, "Its propeller turns at [0-9]+ rpm at full power"},
        {"NoFoil.acf", [] { copy_bounded(pln.Tafl1[6], "Lost foil.afl", 400); },
         "An airfoil file could not be found! The name of the airfoil is:|.*Lost foil.afl|The file is used by "
         "the:|left wing 2"},
        {"NoFlap.acf", [] { copy_bounded(pln.flap_str, "Lost flap.flp", 400); },
         "The flap file that is required by the aircraft you are attempting to fly could not be found.|.*|.*Lost "
         "flap.flp|"},
        // Turn-slip in slot 4: four wide instruments in the top row.
        {"FourWide.acf", [] { pln.ins_of_loc[4] = 5; },
         "Invalid panel specification!|.*|.*|.*The airplane in question is: FourWide.acf"},
        // Refused by the last design checks, long after its panel (glass,
        // with the radio stack and engine gauges moved) was laid out.
        {"GlassRadar.acf",
         [] {
             pln.paneltype = 2;
             pln.supptype = 6;
             pln.radiotype = 2;
         },
         "You have indicated in 'Fabrex' that this aircraft has a GLASS PANEL."},
    };
    for (const auto& c : cases) {
        SetUp();
        start_in_air(300, 90, 1.6f * msc.est_Vs);
        fly(1);
        const std::string trainer = pln.C_path;
        const int tuned = nav2_after_click();
        ASSERT_NE(tuned, 11000);
        chosen = spoiled_trainer(c.name, c.spoil);

        const auto p = bytes(pln), a = bytes(afl), f = bytes(flt), i = bytes(ins), l = layout_bytes();
        APPLICATION_handlemenu(100);
        ASSERT_FALSE(gdone) << c.name;
        ASSERT_EQ(control_notices.size(), 1u) << c.name;
        EXPECT_TRUE(std::regex_search(control_notices[0], std::regex(c.notice))) << control_notices[0];
        EXPECT_TRUE(bytes(pln) == p) << c.name;
        EXPECT_TRUE(bytes(afl) == a) << c.name;
        EXPECT_TRUE(bytes(flt) == f) << c.name;
        EXPECT_TRUE(bytes(ins) == i) << c.name;
        EXPECT_TRUE(layout_bytes() == l) << c.name;
        EXPECT_EQ(std::string(pln.C_path), trainer);
        // The panel answers where the trainer's has its knobs.
        EXPECT_EQ(nav2_after_click(), tuned) << c.name;

        // And it flies on.
        const double x = flt.X;
        fly(1);
        EXPECT_GT(flt.X - x, 20) << c.name;
        EXPECT_GT(flt.vind, 40) << c.name;
    }
}

namespace {
std::string file_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The desktop closes the window while the notice is up.
void close_window_at_notice(const char*, const char*)
{
    program_window_closed();
}
} // namespace

// The refused aircraft is never the last one flown: the next start opens on
// the aircraft that flew.
TEST_F(MenuLoads, ClosingTheWindowAtARefusalKeepsTheFlyingAircraft)
{
    const struct {
        const char* name;
        void (*spoil)(const std::string& path);
    } cases[] = {
        {"Refused.acf", [](const std::string&) {}},   // no engine power: refused by the design checks
        {"Damaged.acf", [](const std::string& path) { std::filesystem::resize_file(path, 1000); }},
    };
    for (const auto& c : cases) {
        SetUp();
        start_in_air(300, 90, 1.6f * msc.est_Vs);
        fly(1);
        const std::string trainer = pln.C_path;
        const std::string prefs = testing::TempDir() + "close_at_refusal.prf";
        remove_at_exit(prefs);
        copy_bounded(prf_path, prefs.c_str(), 400);
        env.apt_list_max = intmax2(env.apt_list_max, 0);   // a region is loaded
        chosen = spoiled_trainer(c.name, [] { pln.pmax = 0; });
        c.spoil(chosen);

        plat_set_message_box_handler(close_window_at_notice);
        APPLICATION_handlemenu(100);
        EXPECT_EQ(gdone, 1) << c.name;
        const std::string saved = file_text(prefs);
        EXPECT_NE(saved.find(trainer), std::string::npos) << c.name;
        EXPECT_EQ(saved.find(c.name), std::string::npos) << c.name;
        gdone = 0;
    }
}

// A situation whose aircraft file is gone: the notice, the chooser, and
// closing it keeps the aircraft flying.
TEST_F(MenuLoads, ASituationWhoseAircraftIsGoneKeepsTheFlyingAircraft)
{
    start_in_air(300, 90, 1.6f * msc.est_Vs);
    fly(1);
    const std::string trainer = pln.C_path;
    chosen = testing::TempDir() + "aircraft_gone.sit";
    remove_at_exit(chosen);
    copy_bounded(pln.C_file, "Gone.acf", 400);
    copy_bounded(pln.C_path, (testing::TempDir() + "Gone.acf").c_str(), 400);
    ASSERT_TRUE(dump_prefs(chosen.c_str(), 202));
    copy_bounded(pln.C_file, "Trainer.acf", 400);
    copy_bounded(pln.C_path, trainer.c_str(), 400);
    const auto p = bytes(pln), a = bytes(afl);

    aircraft_chooser_closed = 1;
    APPLICATION_handlemenu(102);
    ASSERT_FALSE(gdone);
    ASSERT_EQ(control_notices.size(), 1u);
    EXPECT_NE(control_notices[0].find("Gone.acf|could not be found"), std::string::npos) << control_notices[0];
    EXPECT_TRUE(bytes(pln) == p);
    EXPECT_TRUE(bytes(afl) == a);
    // The situation's place, flown by the trainer.
    const double x = flt.X, z = flt.Z;
    fly(1);
    EXPECT_GT(std::hypot(flt.X - x, flt.Z - z), 20);
    EXPECT_GT(flt.vind, 40);
}

namespace {
// The flight's own records, whole.
std::vector<unsigned char> flight_bytes()
{
    std::vector<unsigned char> b;
    for (const auto& part : {bytes(pln), bytes(afl), bytes(flt), bytes(ins), layout_bytes()})
        b.insert(b.end(), part.begin(), part.end());
    return b;
}

// The situation of the flight as it is, saved under `name` with the aircraft
// file `aircraft`; the flight is left as it was.
std::string situation_of(const std::string& name, const std::string& aircraft)
{
    const std::string path = testing::TempDir() + name;
    remove_at_exit(path);
    char file[400], where[400];
    copy_bounded(file, pln.C_file, 400);
    copy_bounded(where, pln.C_path, 400);
    copy_bounded(pln.C_file, aircraft.substr(aircraft.rfind('/') + 1).c_str(), 400);
    copy_bounded(pln.C_path, aircraft.c_str(), 400);
    startup_settings();
    EXPECT_TRUE(dump_prefs(path.c_str(), 202));
    copy_bounded(pln.C_file, file, 400);
    copy_bounded(pln.C_path, where, 400);
    return path;
}
} // namespace

// A situation is judged with its own aircraft, whatever flies when it is
// loaded: the trainer's situation is taken, and flown, while an aircraft
// that flies from no start at all is flying.
TEST_F(MenuLoads, ASituationIsJudgedWithItsOwnAircraft)
{
    for (int spoiled : {0, 1}) {
        SetUp();
        start_in_air(300, 90, 1.6f * msc.est_Vs);
        fly(1);
        chosen = situation_of("own_aircraft.sit", pln.C_path);
        // The aircraft flying, as one whose every number runs away.
        if (spoiled) pln.m_empty = std::nanf("");
        APPLICATION_handlemenu(102);
        EXPECT_TRUE(control_notices.empty()) << spoiled << ": " << control_notices[0];
        EXPECT_TRUE(std::isfinite(pln.m_empty)) << spoiled;
        fly(1);
        EXPECT_GT(flt.vind, 40) << spoiled;
    }
}

// A situation whose start cannot be flown by its own aircraft is damaged:
// the notice says so, the aircraft it brought is put back, and the flight
// goes on as it was.
TEST_F(MenuLoads, ASituationWhoseStartCannotBeFlownIsRefused)
{
    start_in_air(300, 90, 1.6f * msc.est_Vs);
    fly(1);
    const std::string trainer = pln.C_path;
    const std::string other = spoiled_trainer("Other.acf", [] { copy_bounded(pln.tailnum, "OTHER", 6); });
    // At rest on the roughest sea the file may hold, at the water line (the
    // simulator saves it afloat, the file is edited): thrown over.
    const flightstruct flying = flt;
    const atmospherestruct air = atm;
    flt.v = 0, flt.Y = 0;
    atm.wave_amp = atm.wave_length = atm.wave_speed = 1000;
    chosen = situation_of("rough_sea.sit", other);
    flt = flying;
    atm = air;
    {
        std::ifstream in(chosen);
        std::string text, line;
        for (int n = 1; std::getline(in, line); ++n) text += (n == 2 + 152 ? "0" : line) + "\n";
        in.close();
        std::ofstream(chosen) << text;
    }
    const auto before = flight_bytes();

    APPLICATION_handlemenu(102);
    ASSERT_EQ(control_notices.size(), 1u);
    EXPECT_NE(control_notices[0].find("damaged or incomplete"), std::string::npos) << control_notices[0];
    EXPECT_EQ(std::string(pln.C_path), trainer);
    EXPECT_TRUE(flight_bytes() == before);
    fly(1);
    EXPECT_GT(flt.vind, 40);
}

// Korvan.out holds the account of the aircraft taken; one refused leaves
// one line, its name and why, and nothing of its derivation.
TEST_F(MenuLoads, ARefusedAircraftLeavesOneLineInTheLog)
{
    const std::string log = testing::TempDir() + "refused_log.out";
    remove_at_exit(log);
    trk.close();
    trk.clear();
    trk.open(log, std::ios::out | std::ios::trunc);
    start_in_air(300, 90, 1.6f * msc.est_Vs);
    fly(1);
    chosen = spoiled_trainer("NoPower.acf", [] { pln.pmax = 0; });
    APPLICATION_handlemenu(100);
    ASSERT_EQ(control_notices.size(), 1u);
    chosen = spoiled_trainer("Taken.acf", [] {});
    APPLICATION_handlemenu(100);
    trk.close();
    trk.clear();

    const std::string text = file_text(log);
    EXPECT_EQ(text.find("Simulating NoPower.acf"), std::string::npos) << text;
    EXPECT_NE(text.find("Not taken: NoPower.acf: You requested a reciprocating or turbine engine in Fabrex, but have "
                        "entered an engine power of zero!"),
              std::string::npos)
        << text;
    // The refused aircraft's line is followed by the next one taken, whole.
    EXPECT_LT(text.find("Not taken: NoPower.acf"), text.find("Simulating Taken.acf"));
    EXPECT_NE(text.find("Finite-Wing & Element Build-Up for"), std::string::npos);
    int lines_of_refusal = 0;
    for (size_t at = text.find("NoPower.acf"); at != std::string::npos; at = text.find("NoPower.acf", at + 1))
        ++lines_of_refusal;
    EXPECT_EQ(lines_of_refusal, 1) << text;
}
