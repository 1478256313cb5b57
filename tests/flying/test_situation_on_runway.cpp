// A situation saved on a runway and loaded again, as a pilot does it: the
// simulator started in its window over the bundled world, Location › Takeoff
// at an airport of the window, File › Save Situation, File › Load Situation
// of that file, each through the program's own menu command, the frames run
// by the toolkit's own loop. The choosers answer with the test's file.
#include "platform/window.h"
#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "records/world_state.h"
#include "shell/startup.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/program_variant.h"
#include "world/INITNAV.h"
#include "world/region_lists.h"
#include "world/coordinates.h"
#include "world/terrain_grid.h"
#include "flight/start_placement.h"
#include "shell/prefs.h"

#include "tests/support/scratch_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {
std::string folder()
{
    static std::string dir;
    if (dir.empty()) {
        dir = ::testing::TempDir() + "situation_on_runway_" + std::to_string(getpid());
        std::filesystem::create_directories(dir);
        remove_at_exit(dir);
    }
    return dir;
}

// The file the situation choosers answer with.
std::string situation;
// The alerts shown, their lines joined: in the window they would wait for a
// click.
std::vector<std::string> alerts;
} // namespace

extern "C" {
void __real__Z11MACIBM_initv();
// The window opens for real; the program folder is the build's, the
// settings the test's own.
void __wrap__Z11MACIBM_initv()
{
    __real__Z11MACIBM_initv();
    copy_bounded(app_path, PROGRAM_DIR "/", 400);
    copy_bounded(wrk_path, app_path, 400);
    copy_bounded(prf_path, (folder() + "/Korvan 4.prf").c_str(), 400);
}
// The first run's aircraft chooser takes the bundled trainer; the situation
// choosers the test's file.
int __wrap__Z11MACIBM_openiPcS_(int type, char* file, char* path)
{
    if (type == 203) {
        copy_bounded(file, "Trainer.acf", 400);
        copy_bounded(path, PROGRAM_DIR "/Aircraft/Trainer.acf", 400);
        return 1;
    }
    copy_bounded(path, situation.c_str(), 400);
    copy_bounded(file, situation.substr(situation.rfind('/') + 1).c_str(), 400);
    return 1;
}
int __wrap__Z11MACIBM_saveiPcS_(int type, char* file, char* path)
{
    return __wrap__Z11MACIBM_openiPcS_(type, file, path);
}
void __wrap__Z12MACIBM_alertPKcS0_S0_S0_i(const char* l1, const char* l2, const char* l3, const char* l4, int)
{
    alerts.push_back(std::string(l1) + "|" + l2 + "|" + l3 + "|" + l4);
}
}

namespace {
void start_once()
{
    static bool started = false;
    if (started) return;
    started = true;
    setenv("XDG_CONFIG_HOME", folder().c_str(), 1);
    plat_set_message_box_handler([](const char*, const char*) {});
    korvan_startup();
    alerts.clear();   // the first run's welcome
}

void frames(int n)
{
    for (int k = 0; k < n; ++k) MACIBM_event_proc();
}

int database_index(const char* id)
{
    for (int a = 0; a <= env.aptmax && a < APT_CAP; ++a)
        if (strncmp(apt_id[a], id, 4) == 0) return a;
    return -1;
}

// The airport's place in the window's airport list (the Location menus), or -1.
int listed(int a)
{
    for (int n = 0; n < apt_listed; ++n)
        if (apt_to_index[n] == a) return n;
    return -1;
}

// The runway end numbered `num` with side letter `side` ('x' none) of
// airport a, as the Takeoff menu offers it.
int runway_choice(int a, int num, char side)
{
    char other = side == 'L' ? 'R' : side == 'R' ? 'L' : side;
    for (int k = 0; k < 3; ++k) {
        if (apt_len[a][k] < 1) continue;
        if (apt_num[a][k] == num && apt_lr[a][k] == side) return 2 * k;
        if (intwrap(apt_num[a][k] + 18, 1, 36) == num && apt_lr[a][k] == other) return 2 * k + 1;
    }
    return -1;
}

// Lines 149 to 153 of a situation file: X, Z, heading, height, speed.
std::vector<double> place_in(const std::string& path)
{
    std::ifstream in(path);
    std::string line;
    std::vector<double> v;
    for (int n = 1; std::getline(in, line); ++n)
        if (n >= 2 + 149 && n <= 2 + 153) v.push_back(std::stod(line));
    return v;
}

// What the last frame found under the aircraft and beside it.
struct ground {
    int over_runway;        // the frame drew a runway under the aircraft
    float surface_h;        // the height of what it drew there
    int hangars_near;       // the airport's hangars stand within its runway's reach
    double height;          // the aircraft's
};

ground ground_now(int a)
{
    ground g{};
    g.over_runway = env.over_obs && env.surf_type >= 27 && env.surf_type <= 31;
    g.surface_h = env.obj_height;
    int slot = listed(a);
    if (slot >= 0)
        for (int k = 0; k < 4; ++k) {
            int o = 5 * slot + k;
            float d = pythag(obj_xyz[o][0][0][0] - (float)flt.X, obj_xyz[o][0][0][2] - (float)flt.Z);
            if (obj_type[o] == 97 && d < apt_len[a][0] + 1000) g.hangars_near++;
        }
    g.height = flt.Y;
    return g;
}

// Placed by a click on the map at (lat, lon), 1500 m above airport a, and
// flown there a few frames: 1 when the window slid on the way.
int fly_to(float lat, float lon, int a)
{
    set.cus_X = X_with_latlon(lat, lon);
    set.cus_Z = Z_with_lat(lat);
    set.cus_Y = apt_h[a] + 1500;
    set.cus_psi = 0;
    set.cus_v = 2 * msc.est_Vs;
    int lat_sou = env.lat_sou, lon_wes = env.lon_wes;
    set_fltvars(11);
    frames(3);
    return env.lat_sou != lat_sou || env.lon_wes != lon_wes;
}

void to_window_of(int a);

// A flight north of airport a, saved there and loaded again, then back over
// the airport: the window slid on the way, was loaded afresh and slid back,
// as a pilot's earlier flights leave it.
void fly_away_from(int a)
{
    EXPECT_TRUE(fly_to(env.lat_sou + 1.6f, apt_lon[a][0] + 0.5f, a)) << "the window did not slide";
    situation = folder() + "/away.sit";
    APPLICATION_handlemenu(103);   // File › Save Situation
    APPLICATION_handlemenu(102);   // File › Load Situation
    frames(3);
    fly_to(apt_lat[a][0], apt_lon[a][0], a);   // and back over the airport
}
} // namespace

struct runway_end {
    const char* id;
    int num;
    char side;
};

class SituationOnRunway : public ::testing::TestWithParam<runway_end> {};

TEST_P(SituationOnRunway, ReloadsOnTheRunwayWithItsBuildingsAndHeight)
{
    start_once();
    ASSERT_EQ(gdone, 0);
    const char* id = GetParam().id;
    int a = database_index(id);
    ASSERT_GE(a, 0) << id;
    // The airport's window, wherever an earlier test flew.
    to_window_of(a);
    alerts.clear();
    int n = listed(a), sel = runway_choice(a, GetParam().num, GetParam().side);
    ASSERT_GE(n, 0) << id << " is not in its own window";
    ASSERT_GE(sel, 0);

    // Come from a flight elsewhere, as a pilot does.
    fly_away_from(a);
    n = listed(a);
    ASSERT_GE(n, 0) << id << " is not in the window flown to";
    APPLICATION_handlemenu(100 * (15 + n) + sel);   // Location › Takeoff › the airport's runway
    frames(40);
    ground before = ground_now(a);
    ASSERT_TRUE(before.over_runway) << id;
    ASSERT_EQ(before.hangars_near, 4);
    situation = folder() + "/" + id + ".sit";
    APPLICATION_handlemenu(103);   // File › Save Situation
    std::vector<double> saved = place_in(situation);
    ASSERT_EQ(saved.size(), 5u);

    APPLICATION_handlemenu(102);   // File › Load Situation
    EXPECT_TRUE(alerts.empty()) << alerts.front();
    frames(40);
    ground after = ground_now(a);
    EXPECT_TRUE(after.over_runway) << id << ": no runway drawn under the loaded aircraft";
    EXPECT_NEAR(after.surface_h, apt_h[a], 0.01f);
    EXPECT_EQ(after.hangars_near, 4) << id << ": the airport's hangars are not round the loaded aircraft";
    EXPECT_NEAR(after.height, before.height, 0.05);

    situation = folder() + "/" + id + " again.sit";
    APPLICATION_handlemenu(103);
    std::vector<double> again = place_in(situation);
    ASSERT_EQ(again.size(), 5u);
    EXPECT_NEAR(again[0], saved[0], 0.2);
    EXPECT_NEAR(again[1], saved[1], 0.2);
    EXPECT_NEAR(again[3], saved[3], 0.05) << id << ": the height saved again";
}

INSTANTIATE_TEST_SUITE_P(Airports, SituationOnRunway,
                         ::testing::Values(runway_end{"KSBD", 6, 'x'}, runway_end{"KSLI", 4, 'L'},
                                           runway_end{"KLAX", 25, 'L'}),
                         [](const ::testing::TestParamInfo<runway_end>& info) { return std::string(info.param.id); });

// Flown away from the airport the file names (the nearest, whose region the
// reader loads), the window slid, then saved and loaded: the aircraft comes
// back where it was, not a degree or a kilometre off.
TEST(SituationAfterSlide, LoadsWhereItWasSaved)
{
    start_once();
    ASSERT_EQ(gdone, 0);
    int a = database_index("KSBD"), n = listed(a);
    ASSERT_GE(n, 0);
    APPLICATION_handlemenu(100 * (15 + n));   // Takeoff at KSBD, its first runway
    frames(2);
    EXPECT_TRUE(fly_to(env.lat_sou + 1.6f, apt_lon[a][0], a)) << "the window did not slide";
    const float lat = lat_with_z((float)flt.Z), lon = lon_with_xz((float)flt.X, (float)flt.Z);
    situation = folder() + "/slid.sit";
    APPLICATION_handlemenu(103);   // File › Save Situation
    APPLICATION_handlemenu(102);   // File › Load Situation
    EXPECT_TRUE(alerts.empty()) << alerts.front();
    EXPECT_NEAR(lat_with_z((float)flt.Z), lat, 2e-4);
    EXPECT_NEAR(lon_with_xz((float)flt.X, (float)flt.Z), lon, 2e-4);
}

namespace {
std::string bytes_of(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char* const SEED = SOURCE_DIR "/tests/fuzz/seeds/situations/Trainer at KSBD.sit";

// The situations the reader was made to take: the damaged inputs of the
// earlier rounds, the fuzzer's seed, and the seed with each ranged value at
// either end of its range.
std::vector<std::string> situation_inputs()
{
    std::vector<std::string> found;
    if (std::filesystem::is_directory(BAD_INPUT_DIR))
        for (const auto& f : std::filesystem::recursive_directory_iterator(BAD_INPUT_DIR))
            if (f.path().extension() == ".sit") found.push_back(f.path().string());
    found.push_back(SEED);
    std::vector<std::string> seed;
    std::ifstream in(SEED);
    for (std::string line; std::getline(in, line);) seed.push_back(line);
    int line = 0;
    double lo = 0, hi = 0;
    for (int r = 0; situation_line_range(r, &line, &lo, &hi); ++r)
        for (double v : {lo, hi}) {
            std::string path = folder() + "/line " + std::to_string(line) + " at " + std::to_string(v) + ".sit";
            std::ofstream out(path);
            for (size_t n = 0; n < seed.size(); ++n) out << (n == (size_t)line + 1 ? std::to_string(v) : seed[n]) << '\n';
            found.push_back(path);
        }
    return found;
}
} // namespace

// Whatever situation the reader takes, the simulator's own save of it loads
// and saves again as the same file: the place, the height and the speed
// the first load settled on stay.
TEST(SituationRoundTrip, SaveLoadSaveGivesTheSameFile)
{
    start_once();
    ASSERT_EQ(gdone, 0);
    int taken = 0;
    for (const std::string& input : situation_inputs()) {
        std::string name = input.substr(input.rfind('/') + 1);
        alerts.clear();
        situation = input;
        APPLICATION_handlemenu(102);   // File › Load Situation
        if (!alerts.empty() && alerts.front().find("damaged") != std::string::npos) continue;
        ++taken;
        std::string first = folder() + "/first.sit", second = folder() + "/second.sit";
        situation = first;
        APPLICATION_handlemenu(103);   // File › Save Situation
        APPLICATION_handlemenu(102);
        situation = second;
        APPLICATION_handlemenu(103);
        EXPECT_EQ(bytes_of(first), bytes_of(second)) << name;
    }
    EXPECT_GE(taken, 1);
}

namespace {
// A cell of open sea in the loaded window, its centre in (x, z).
int sea_cell(float* x, float* z)
{
    for (int i = 1; i < GRID_I - 1; ++i)
        for (int j = 1; j < GRID_J - 1; ++j)
            if (on_water[i][j] && on_water[i + 1][j] && on_water[i][j + 1] && on_water[i + 1][j + 1]) {
                *x = 0.5f * (planexyz[i][j][0] + planexyz[i + 1][j + 1][0]);
                *z = 0.5f * (planexyz[i][j][2] + planexyz[i + 1][j + 1][2]);
                return 1;
            }
    return 0;
}

// A situation at airport a loaded: its window is the airport's.
void to_window_of(int a)
{
    std::ifstream seed(SEED);
    situation = folder() + "/home.sit";
    std::ofstream out(situation);
    std::string line;
    for (int k = 1; std::getline(seed, line); ++k) out << (k == 5 ? std::to_string(a) : line) << '\n';
    out.close();
    APPLICATION_handlemenu(102);   // File › Load Situation
}

// The flight as it is saved, loaded, saved again: "" when both saves are one file.
std::string saved_twice(const std::string& what)
{
    std::string first = folder() + "/first.sit", second = folder() + "/second.sit";
    alerts.clear();
    situation = first;
    APPLICATION_handlemenu(103);   // File › Save Situation
    APPLICATION_handlemenu(102);   // File › Load Situation
    situation = second;
    APPLICATION_handlemenu(103);
    if (!alerts.empty()) return what + ": " + alerts.front();
    std::vector<double> a = place_in(first), b = place_in(second);
    if (bytes_of(first) == bytes_of(second)) return "";
    std::string out = what + ": the saves differ; X, Z, heading, height, speed";
    for (size_t k = 0; k < a.size() && k < b.size(); ++k)
        out += " " + std::to_string(a[k]) + "/" + std::to_string(b[k]);
    return out;
}
} // namespace

// Flights saved in the moments the reader's start would change: far beyond
// the reach of the file's airport, at 1000 m/s a few metres over the sea.
TEST(SituationRoundTrip, AFlightSavedAnywhereSavesAgainAsTheSameFile)
{
    start_once();
    ASSERT_EQ(gdone, 0);
    int a = database_index("KSBD");
    ASSERT_GE(a, 0);
    to_window_of(a);
    int n = listed(a);
    ASSERT_GE(n, 0);
    APPLICATION_handlemenu(100 * (15 + n));   // Takeoff at KSBD
    frames(2);

    set.cus_X = env.lox + 2.5e6f;
    set.cus_Z = env.hiz - 1e5f;
    set.cus_Y = 3000;
    set.cus_psi = 90;
    set.cus_v = 1000;
    set_fltvars(10);
    EXPECT_EQ(saved_twice("out of reach at 1000 m/s"), "");

    APPLICATION_handlemenu(100 * (15 + listed(a)));
    frames(2);
    float x = 0, z = 0;
    ASSERT_TRUE(sea_cell(&x, &z));
    set.cus_X = x;
    set.cus_Z = z;
    set.cus_Y = 500;
    set.cus_psi = 90;
    set.cus_v = 100;
    set_fltvars(10);
    flt.Y = 5;
    flt.v = 1000;
    EXPECT_EQ(saved_twice("1000 m/s 5 m over the sea"), "");
}

// The same take-off start, KSBD 06, saved in the airport's own window and in
// that of an airport to the east, whose x is tied to another west edge: both
// reload on one spot.
TEST(SituationRoundTrip, ATakeOffStartSavedInAnotherWindowReloadsOnItsSpot)
{
    start_once();
    ASSERT_EQ(gdone, 0);
    int a = database_index("KSBD");
    ASSERT_GE(a, 0);
    to_window_of(a);
    int sel = runway_choice(a, 6, 'x');
    ASSERT_GE(sel, 0);
    ASSERT_GE(listed(a), 0);
    const int own_lon_wes = env.lon_wes;
    APPLICATION_handlemenu(100 * (15 + listed(a)) + sel);   // Location › Takeoff › KSBD 06
    frames(2);
    std::string own = folder() + "/KSBD 06.sit", slid = folder() + "/KSBD 06 slid.sit";
    situation = own;
    APPLICATION_handlemenu(103);   // File › Save Situation

    // The window of an airport to the east whose window lists KSBD.
    for (int b = 0; b <= env.aptmax && b < APT_CAP && env.lon_wes == own_lon_wes; ++b) {
        float east = apt_lon[b][0] - apt_lon[a][0], north = apt_lat[b][0] - apt_lat[a][0];
        if (east < 0.5f || east > 1.2f || std::fabs(north) > 0.3f) continue;
        to_window_of(b);
        if (listed(a) < 0) to_window_of(a);
    }
    ASSERT_NE(env.lon_wes, own_lon_wes) << "no window to the east lists KSBD";
    APPLICATION_handlemenu(100 * (15 + listed(a)) + sel);
    frames(2);
    situation = slid;
    APPLICATION_handlemenu(103);

    alerts.clear();
    situation = own;
    APPLICATION_handlemenu(102);   // File › Load Situation
    double x = flt.X, z = flt.Z;
    situation = slid;
    APPLICATION_handlemenu(102);
    EXPECT_TRUE(alerts.empty()) << alerts.front();
    EXPECT_LT(std::hypot(flt.X - x, flt.Z - z), 0.5);
    // On the spot of the runway drawn in the window loaded.
    int k = 0;
    float dx = 0, dz = 0, psi = 0;
    take_off_spot(a, sel, &k, &dx, &dz, &psi);
    EXPECT_LT(std::hypot(flt.X - (X_with_latlon(apt_lat[a][k], apt_lon[a][k]) + dx),
                         flt.Z - (Z_with_lat(apt_lat[a][k]) + dz)),
              0.5);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
