/*
 * Tests the weather-station loader and the briefing helpers in nimbrel. They cover departure times
 * taken from the last report, cruise speed per engine type, report lines matched against the
 * airport table, refusal of an overfull table, and start-up from a bare folder. The tests share
 * global tables (apt_*, wxr_*, bri, con) that helpers such as west_coast_airports and
 * fill_constants fill, so each test sets what it reads before it loads. The two start-up tests
 * build a fresh folder under the test temp directory and run with it as the working directory.
 */
#include "briefing.h"
#include "nimbrel_app.h"
#include "nimbrel_fixture.h"
#include "platform/window.h"
#include "tests/support/literal_pattern.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace nimbrel;

// departure_ztime takes seconds of the day and gives the time twenty minutes later as hhmm,
// wrapping at midnight: 23:45 plus 0:20 is 00:05, so the result is 5, not 2405.
TEST(NimbrelStations, DepartureTimeRunsTwentyMinutesPastTheLastReport)
{
    fill_constants();
    struct {
        float report_sec, hhmm;
    } cases[] = {
        {9 * 3600 + 5 * 60, 925},
        {12 * 3600 + 50 * 60, 1310},
        {0, 20},                      // no timed report
        {23 * 3600 + 45 * 60, 5},     // into the next day
    };
    for (auto& c : cases) EXPECT_FLOAT_EQ(departure_ztime(c.report_sec), c.hhmm) << c.report_sec;
}

TEST(NimbrelStations, CruiseSpeedByEngineType)
{
    const float factor[6] = {0.75f, 0.825f, 0.825f, 1.125f, 1.5f, 1.5f};
    // Engine types 0 to 5 each scale the speed by their own factor, for example type 3 gives 200 *
    // 1.125 = 225.
    for (int e = 0; e < 6; ++e) EXPECT_NEAR(cruise_speed(200, e), 200 * factor[e], 1e-3) << e;
    // Type 7 has no factor of its own and comes out at 150, the same as type 0's 0.75.
    EXPECT_NEAR(cruise_speed(200, 7), 150, 1e-3);
}

TEST(NimbrelStations, KeepsStationsAtAirportsFirstMatchAndLastTime)
{
    west_coast_airports();
    set_airport(4, "KSFO", "Second SFO", 10, 10);   // a later duplicate never wins
    // With five airports searched, the duplicate at index 4 is in range, so only the first-match
    // rule keeps index 0's name and position for KSFO.
    apt_apt_max = 5;
    // Zeroed here, so any later value was written by load_text.
    bri.dep_ztime = 0;
    std::string long_tail(600, 'X');
    // The records end in CRLF, LF and a lone CR, and each one ends a record: XXXX has no airport,
    // KOAK runs 600 characters past its report, and KSJC is an identifier with nothing after it.
    ASSERT_EQ(load_text("KSFO SA 1156 CLR 10 61/50/2719/992\r\n"
                        "KLAX SA 1150 25 OVC 5 62/52/2011G25/001\n"
                        "XXXX SA 1310 CLR 10 60/50/1805/990\r"
                        "KOAK SA 1200 CLR 10 60/50/0000/990 " + long_tail + "\n"
                        "KSJC\n"),
              1);
    // Four stations are kept from five lines, because only the unmatched XXXX is dropped.
    ASSERT_EQ(wxr_apt_max, 4);
    EXPECT_STREQ(wxr_id[0], "KSFO");
    EXPECT_STREQ(wxr_name[0], "San Francisco Intl");
    EXPECT_FLOAT_EQ(wxr_lat[0], 37.62f);
    EXPECT_FLOAT_EQ(wxr_z_time[0], 1156);
    EXPECT_STREQ(wxr_id[1], "KLAX");
    EXPECT_STREQ(wxr_id[2], "KOAK");   // the unmatched line's slot was reused
    EXPECT_STREQ(wxr_id[3], "KSJC");   // the long line skipped its rest
    // -1 and -99 mark fields the bare KSJC line never gave.
    EXPECT_FLOAT_EQ(wxr_z_time[3], -1);
    EXPECT_EQ(wxr_obs_vis[3], -99);
    // The dropped station still set the time; the next timed one came later in the file.
    EXPECT_FLOAT_EQ(bri.dep_ztime, 12 * 3600);
    // Gust 25 over 11 kt: speed and excess kept in m/s.
    EXPECT_NEAR(wxr_wnd_spd[1], 11 * con.ktstomsc, 1e-4);
    EXPECT_NEAR(wxr_wnd_gus[1], 14 * con.ktstomsc, 1e-4);
    // Direction comes from the first two digits of "2719" times ten, which gives 270.
    EXPECT_FLOAT_EQ(wxr_wnd_dir[0], 270);
    // "992" reads as 29.92.
    EXPECT_NEAR(wxr_baro[0], 29.92f, 1e-4);
}

TEST(NimbrelStations, FullTableIsRefused)
{
    west_coast_airports();
    std::string text;
    // This makes WXR_MAX + 1 copies of one matching line, one more than the table holds, and the
    // whole load then returns 0.
    for (int i = 0; i < WXR_MAX + 1; ++i) text += "KLAX SA 1200 CLR 10\n";
    EXPECT_EQ(load_text(text), 0);
}

TEST(NimbrelStations, MissingWeatherFileNamesTheFolderItSearched)
{
    namespace fs = std::filesystem;
    // The pid keeps concurrent runs apart, and remove_all clears what an earlier run left.
    fs::path dir = fs::path(::testing::TempDir()) / ("nimbrel_no_rwk_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "additional nav data");
    // Nav data is present but there is no WORLD.RWK, so start-up gets past the airports and stops
    // at the weather file.
    std::ofstream(dir / "additional nav data" / "apt_dat") << "I\n354 version\n354 version code 2\n99\n";
    // canonical resolves links in the temp path so the expected text matches the working directory
    // as the program sees it; the trailing slash is part of the message.
    std::string folder = fs::canonical(dir).string() + "/";
    // EXPECT_EXIT runs the block in a child process, so the directory change and the handler stay
    // out of this process. The handler copies the box text to stderr, which is where the pattern
    // is matched.
    EXPECT_EXIT(
        {
            fs::current_path(dir);
            plat_set_message_box_handler([](const char*, const char* text) { fprintf(stderr, "%s\n", text); });
            nimbrel_start();
        },
        ::testing::ExitedWithCode(1), "I am searching:\n\n" + literal_pattern(folder) + "\n\n");
    fs::remove_all(dir);
}

// A three-letter identifier as the bundled files write it and as the scenery
// editor once wrote it ("ABC  Abc Field"): the tool lists both airports as
// "ABC" with their names unpadded, and its briefing names them so.
TEST(NimbrelStations, ShortIdentifiersShowWithoutTheirPadding)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::path(::testing::TempDir()) / ("nimbrel_short_ids_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "additional nav data");
    // These are fixed-width runway fields that come before the identifier; both airport lines
    // share them and differ only in the spaces after ABC.
    const std::string runways = " 33.940000 -118.400000 25 L 263  12091 150 2123111"
                                "   0.000000    0.000000  0 x   0      0   0 1111111"
                                "   0.000000    0.000000  0 x   0      0   0 1111111    125 1 ";
    std::ofstream(dir / "additional nav data" / "apt_dat")
        << "I\n354 version\n354 version code 2\n"
        << "1 " << runways << "ABC Abc Field\n"
        << "1 " << runways << "ABC  Abc Field\n99\n";
    // A single report lets start-up find its weather file; KLAX is not in this airport file.
    std::ofstream(dir / "WORLD.RWK") << "KLAX SA 1750 CLR 10 60/52/2810/012\r\n";
    const fs::path was = fs::current_path();
    fs::current_path(dir);
    plat_set_message_box_handler([](const char*, const char*) {});
    fill_constants();
    done_initing = 1;
    prf_path[0] = 0;
    const int started = nimbrel_start();
    // The directory is restored and removed before the ASSERTs, because a failing ASSERT returns
    // early and would leave the process inside a deleted folder.
    fs::current_path(was);
    fs::remove_all(dir);
    ASSERT_EQ(started, 1);
    ASSERT_EQ(apt_apt_max, 2);
    for (int a = 0; a < 2; ++a) {
        EXPECT_STREQ(apt_id[a], "ABC") << a;
        EXPECT_STREQ(apt_name[a], "Abc Field") << a;
    }
    // Both ends are the two ABC airports, so the request must show the unpadded name on each side.
    bri.dep = 0;
    bri.arr = 1;
    char req[BRIEF_DIM];
    build_request(req);
    EXPECT_NE(std::string(req).find("from Abc Field to Abc Field."), std::string::npos) << req;
}
