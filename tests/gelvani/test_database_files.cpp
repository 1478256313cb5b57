// "apt_dat" and "nav_dat" as the editor loads and saves them.
#include "gelvani_fixture.h"

#include "tools/Gelvani/edit_screens.h"
#include "tools/Gelvani/gelvani_records.h"
#include "tools/Gelvani/nav_files.h"

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace gelvani;

namespace {
const char* const HEADER = NAV_HEADER;

// Fills slot a with one used runway and two unused ones (side 'x', all numbers 0). Every airport
// gets the same values apart from its identifier, so records differ only there; the caller sets
// msc.aptmax to cover the slots it filled.
void one_airport(int a, const char* id)
{
    for (int r = 0; r < 3; ++r) {
        apt_lat[a][r] = 33.94f + 0.01f * r;
        apt_lon[a][r] = -118.4f;
        apt_num[a][r] = r == 0 ? 25 : 0;
        apt_lr[a][r] = r == 0 ? 'L' : 'x';
        apt_hdng[a][r] = r == 0 ? 263 : 0;
        apt_len[a][r] = r == 0 ? 12091 : 0;
        apt_width[a][r] = r == 0 ? 150 : 0;
        apt_lite[a][r] = r == 0 ? 2123111 : 0;
    }
    apt_h[a] = 125;
    apt_twr[a] = 1;
    strcpy(apt_id[a], id);
    strcpy(apt_name[a], "Los Angeles Intl");
}

// Returns the first line after the header, with its newline. It expects the file to start with
// HEADER, which is 33 characters, so the search for the newline starts at offset 33.
std::string record_line(const std::string& file)
{
    size_t start = strlen(HEADER);
    // find gives the newline's index; the +1 keeps the newline in the result, so copies of the
    // line can be joined straight into a file.
    return file.substr(start, file.find('\n', start) + 1 - start);
}
} // namespace

// A file holding only the header and the 99 end line has no records, and an empty table shows as a
// max index of -1.
TEST_F(GelvaniFolder, EmptyDatabasesLoadNothingAndSaveTheirHeaders)
{
    write_text(nav_dir() + "apt_dat", std::string(HEADER) + "99\n");
    write_text(nav_dir() + "nav_dat", std::string(HEADER) + "99\n");
    set_nav_paths();
    load_airports();
    load_navaids();
    EXPECT_EQ(msc.aptmax, -1);
    EXPECT_EQ(msc.navmax, -1);
    // Marked changed before the saves so the test can check that a successful save clears both
    // flags.
    msc.apt_dirty = msc.nav_dirty = 1;
    ASSERT_EQ(write_airports(), 1);
    ASSERT_EQ(write_navaids(), 1);
    EXPECT_EQ(read_text(nav_dir() + "apt_dat"), std::string(HEADER) + "99\n");
    EXPECT_EQ(read_text(nav_dir() + "nav_dat"), std::string(HEADER) + "99\n");
    EXPECT_EQ(msc.apt_dirty, 0);
    EXPECT_EQ(msc.nav_dirty, 0);
}

// Writes two airports and two navaids, loads them back, then checks that a second save matches the
// first byte for byte.
TEST_F(GelvaniFolder, DatabasesComeBackInTheSameOrder)
{
    set_nav_paths();
    one_airport(0, "KLAX");
    one_airport(1, "KSMO");
    msc.aptmax = 1;
    // Clears every navaid slot so only the ones set below are in use.
    memset(nav_type, 0, sizeof nav_type);
    nav_type[0] = 3, nav_lat[0] = 33.9f, nav_lon[0] = -118.4f, nav_f12[0] = 11350, strcpy(nav_id[0], "LAX");
    strcpy(nav_name[0], "Los Angeles");
    // Slot 4 leaves a gap after slot 0; the load puts the records back in slots 0 and 1, which is
    // why navmax comes back as 1 and this NDB is read back from slot 1.
    nav_type[4] = 2, nav_lat[4] = 34.0f, nav_lon[4] = -118.0f, nav_f12[4] = 278, strcpy(nav_id[4], "SMO");
    nav_type[6] = 11;  // not a navaid type: dropped
    ASSERT_EQ(write_airports(), 1);
    ASSERT_EQ(write_navaids(), 1);
    std::string apts = read_text(nav_dir() + "apt_dat"), navs = read_text(nav_dir() + "nav_dat");
    EXPECT_EQ(apts.rfind(HEADER, 0), 0u);
    EXPECT_EQ(navs.rfind(HEADER, 0), 0u);

    // Cleared so the values checked after the load cannot be leftovers from the setup above.
    memset(apt_id, 0, sizeof apt_id);
    memset(nav_type, 0, sizeof nav_type);
    load_airports();
    load_navaids();
    EXPECT_EQ(msc.aptmax, 1);
    EXPECT_STREQ(apt_id[0], "KLAX");
    EXPECT_STREQ(apt_id[1], "KSMO");
    EXPECT_EQ(apt_lite[0][0], 2123111);
    EXPECT_EQ(msc.navmax, 1);
    EXPECT_EQ(nav_type[0], 3);
    EXPECT_EQ(nav_type[1], 2);
    EXPECT_STREQ(nav_id[1], "SMO");
    ASSERT_EQ(write_airports(), 1);
    ASSERT_EQ(write_navaids(), 1);
    EXPECT_EQ(read_text(nav_dir() + "apt_dat"), apts);
    EXPECT_EQ(read_text(nav_dir() + "nav_dat"), navs);
}

// Builds files from one saved record line repeated: 15000 airports and 19997 navaids load (max
// indexes 14999 and 19996), and one more of either ends the process with code 1 and a message.
TEST_F(GelvaniFolder, DatabaseCapacities)
{
    set_nav_paths();
    one_airport(0, "KLAX");
    msc.aptmax = 0;
    memset(nav_type, 0, sizeof nav_type);
    nav_type[0] = 2, nav_f12[0] = 278, strcpy(nav_id[0], "SMO");
    ASSERT_EQ(write_airports(), 1);
    ASSERT_EQ(write_navaids(), 1);
    std::string apt_line = record_line(read_text(nav_dir() + "apt_dat"));
    std::string nav_line = record_line(read_text(nav_dir() + "nav_dat"));
    // Header, n copies of the line, then the 99 end line; the reserve sizes the string once for
    // files of about 20000 lines.
    auto file_of = [](const std::string& line, int n) {
        std::string s = HEADER;
        s.reserve(s.size() + line.size() * (size_t)n + 4);
        for (int k = 0; k < n; ++k) s += line;
        return s + "99\n";
    };

    write_text(nav_dir() + "apt_dat", file_of(apt_line, 15000));
    write_text(nav_dir() + "nav_dat", file_of(nav_line, 19997));
    load_airports();
    load_navaids();
    EXPECT_EQ(msc.aptmax, 14999);
    EXPECT_EQ(msc.navmax, 19996);

    write_text(nav_dir() + "apt_dat", file_of(apt_line, 15001));
    // The exit happens in gtest's child process, so this process keeps the tables loaded above.
    EXPECT_EXIT(load_airports(), ::testing::ExitedWithCode(1), "Too many airports in world database!");
    write_text(nav_dir() + "nav_dat", file_of(nav_line, 19998));
    EXPECT_EXIT(load_navaids(), ::testing::ExitedWithCode(1), "Too many navs in world database!");
}

// SetUp creates only folders, so neither database file exists yet.
TEST_F(GelvaniFolder, MissingDatabaseIsFatal)
{
    set_nav_paths();
    EXPECT_EXIT(load_airports(), ::testing::ExitedWithCode(1), "I am unable to access the airport data file!");
    EXPECT_EXIT(load_navaids(), ::testing::ExitedWithCode(1), "I am unable to access the nav data file!");
}

// Splits text on newlines without keeping them; a final newline adds no empty line and empty text
// gives none, so "a\nb\n" gives {"a", "b"}.
std::vector<std::string> lines_of(const std::string& file)
{
    std::vector<std::string> lines;
    for (size_t at = 0; at < file.size();) {
        size_t end = file.find('\n', at);
        if (end == std::string::npos) end = file.size();
        lines.push_back(file.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

// Records the editor cannot edit: a navaid of a type it does not edit (a
// DME, a TACAN, spaced as another tool wrote them), an identifier holding a
// NUL byte (the bad inputs of the second round), a name holding a tab. They
// are not offered for editing and no notice says they are left out; every
// save writes their lines back byte for byte between the same neighbours:
// with no edit the file comes back as it was read, and after a rename, a
// delete and a new record of the others they still stand where they stood.
TEST_F(GelvaniFolder, RecordsTheEditorCannotEditAreWrittenBackAsTheyWereRead)
{
    // Saves two airports and three navaids, then builds files that mix these editable lines with
    // lines the editor cannot edit.
    set_nav_paths();
    one_airport(0, "KLAX");
    one_airport(1, "KSMO");
    msc.aptmax = 1;
    memset(nav_type, 0, sizeof nav_type);
    const char* ids[] = {"LAX", "SMO", "VNY"};
    for (int n = 0; n < 3; ++n) {
        nav_type[n] = n == 1 ? 2 : 3, nav_lat[n] = 34.0f, nav_lon[n] = -118.4f;
        nav_f12[n] = n == 1 ? 278 : 11350, strcpy(nav_id[n], ids[n]), strcpy(nav_name[n], ids[n]);
    }
    ASSERT_EQ(write_airports(), 1);
    ASSERT_EQ(write_navaids(), 1);
    std::vector<std::string> apt = lines_of(read_text(nav_dir() + "apt_dat"));
    std::vector<std::string> nav = lines_of(read_text(nav_dir() + "nav_dat"));
    ASSERT_EQ(apt.size(), 6u);   // header, code line, two airports, 99
    ASSERT_EQ(nav.size(), 7u);

    // apt[3] is KLAX and apt[4] is KSMO; the four letters are replaced by four bytes holding a
    // NUL, so the line keeps its length.
    std::string apt_nul = apt[4];
    apt_nul.replace(apt_nul.find("KSMO"), 4, std::string("K\0SM", 4));
    // KSMO's line up to where its name starts, followed by a name that holds a tab.
    const std::string apt_tab = apt[4].substr(0, apt[4].find("Los")) + "Santa\tMonica";
    const std::string dme = "12  33.929444 -118.419167    120.0  113   60   0 ILAX   LOS ANGELES DME";
    const std::string tacan = "13 34.0 -118.0 0.0 1 0 0 XTAC tacan";
    std::string nav_nul = nav[4];
    // nav[3], nav[4] and nav[5] are LAX, SMO and VNY; SMO becomes three bytes with a NUL in the
    // middle.
    nav_nul.replace(nav_nul.find("SMO"), 3, std::string("S\0O", 3));
    // Order: KLAX, the NUL line, KSMO, the tab line. Only KLAX and KSMO are editable, so they load
    // into slots 0 and 1.
    const std::string apt_read =
        HEADER + apt[3] + "\n" + apt_nul + "\n" + apt[4] + "\n" + apt_tab + "\n99\n";
    // Order: LAX, DME, SMO, NUL line, VNY, TACAN, giving three editable navaids (navmax 2).
    const std::string nav_read = HEADER + nav[3] + "\n" + dme + "\n" + nav[4] + "\n" + nav_nul + "\n" + nav[5] +
                                 "\n" + tacan + "\n99\n";
    write_text(nav_dir() + "apt_dat", apt_read);
    write_text(nav_dir() + "nav_dat", nav_read);

    memset(nav_type, 0, sizeof nav_type);
    load_airports();
    load_navaids();
    // The streamed alerts[0] is read only when the check fails, that is, when the list is not
    // empty.
    EXPECT_TRUE(alerts.empty()) << alerts[0];
    EXPECT_EQ(msc.aptmax, 1);
    EXPECT_STREQ(apt_id[1], "KSMO");
    EXPECT_EQ(msc.navmax, 2);
    EXPECT_STREQ(nav_id[1], "SMO");
    EXPECT_STREQ(nav_id[2], "VNY");

    ASSERT_EQ(write_airports(), 1);
    ASSERT_EQ(write_navaids(), 1);
    EXPECT_TRUE(read_text(nav_dir() + "apt_dat") == apt_read);
    EXPECT_TRUE(read_text(nav_dir() + "nav_dat") == nav_read);

    // Another record renamed, the first deleted, a new one added.
    strcpy(apt_name[1], "Santa Monica");
    // Deleting slot 0 removes KLAX; the new airport is saved after KSMO, so it stands before the
    // tab line that followed KSMO.
    msc.apt_index = 0;
    delete_airport();
    ASSERT_EQ(new_airport(), 1);
    strcpy(nav_name[1], "Santa Monica");
    // The new navaid is a VOR. After LAX is deleted, the slots hold SMO (an NDB) and VNY (a VOR),
    // and the new one is saved after VNY, before the TACAN line.
    selected_type = 3;
    msc.nav_index = 0;
    delete_navaid();
    ASSERT_EQ(new_navaid(), 1);
    ASSERT_EQ(write_airports(), 1);
    ASSERT_EQ(write_navaids(), 1);
    std::vector<std::string> apt_saved = lines_of(read_text(nav_dir() + "apt_dat"));
    std::vector<std::string> nav_saved = lines_of(read_text(nav_dir() + "nav_dat"));
    // Three header lines, the NUL line, KSMO renamed, the new airport, the tab line and 99.
    ASSERT_EQ(apt_saved.size(), 8u);
    EXPECT_TRUE(apt_saved[3] == apt_nul);
    EXPECT_NE(apt_saved[4].find("KSMO Santa Monica"), std::string::npos) << apt_saved[4];
    EXPECT_NE(apt_saved[5].find("Untitled"), std::string::npos) << apt_saved[5];
    EXPECT_TRUE(apt_saved[6] == apt_tab);
    // Three header lines, DME, SMO renamed, the NUL line, VNY, the new VOR, TACAN and 99.
    ASSERT_EQ(nav_saved.size(), 10u);
    EXPECT_EQ(nav_saved[3], dme);
    EXPECT_NE(nav_saved[4].find("SMO Santa Monica"), std::string::npos) << nav_saved[4];
    EXPECT_TRUE(nav_saved[5] == nav_nul);
    EXPECT_EQ(nav_saved[6], nav[5]);
    EXPECT_NE(nav_saved[7].find("Untitled"), std::string::npos) << nav_saved[7];
    EXPECT_EQ(nav_saved[8], tacan);
}

// The bad inputs themselves: nothing to edit, their record lines saved as
// they are.
TEST_F(GelvaniFolder, BadInputIdentifiersWithANulAreKeptAsRead)
{
    // BAD_INPUT_DIR comes from the build; the test is skipped when the folder of bad inputs is
    // absent.
    if (!std::filesystem::is_directory(BAD_INPUT_DIR "/round2")) GTEST_SKIP() << "no " << BAD_INPUT_DIR;
    // Written anew: the shared copies are read-only.
    write_text(nav_dir() + "apt_dat", read_text(BAD_INPUT_DIR "/round2/apt_dat-identifier-with-nul"));
    write_text(nav_dir() + "nav_dat", read_text(BAD_INPUT_DIR "/round2/nav_dat-identifier-with-nul"));
    const std::vector<std::string> apt_read = lines_of(read_text(nav_dir() + "apt_dat"));
    const std::vector<std::string> nav_read = lines_of(read_text(nav_dir() + "nav_dat"));
    set_nav_paths();
    memset(nav_type, 0, sizeof nav_type);
    load_airports();
    load_navaids();
    // After the load both tables are empty, yet each saved file still has five lines: three header
    // lines, the read record line and 99.
    EXPECT_EQ(msc.aptmax, -1);
    EXPECT_EQ(msc.navmax, -1);
    EXPECT_TRUE(alerts.empty());
    ASSERT_EQ(write_airports(), 1);
    ASSERT_EQ(write_navaids(), 1);
    const std::vector<std::string> apt_saved = lines_of(read_text(nav_dir() + "apt_dat"));
    const std::vector<std::string> nav_saved = lines_of(read_text(nav_dir() + "nav_dat"));
    ASSERT_EQ(apt_saved.size(), 5u);
    EXPECT_TRUE(apt_saved[3] == apt_read[3]);
    ASSERT_EQ(nav_saved.size(), 5u);
    EXPECT_TRUE(nav_saved[3] == nav_read[3]);
}

// Identifiers of one to four letters, right-aligned in their column as the
// bundled files write them and left in it with blanks after them as the
// editor once saved them ("AB   Ab Field"): each record is listed with its
// letters and its name as written, and a save writes every line in the
// bundled files' layout.
TEST_F(GelvaniFolder, ShortIdentifiersOfEitherLayoutAreListedAndSavedInTheBundledLayout)
{
    // For each identifier: its letters, the name, and its columns in the bundled airport and
    // navaid layouts and in the old left-aligned layout.
    const struct {
        const char *letters, *name;
        const char *apt_bundled, *nav_bundled, *old;   // the identifier's columns
    } ids[] = {
        {"Q", "Q Field", "  Q", "   Q", "Q   "},
        {"AB", "Ab Field", " AB", "  AB", "AB  "},
        {"ABC", "Abc Field", "ABC", " ABC", "ABC "},
        {"ABCD", "Abcd Field", "ABCD", "ABCD", "ABCD"},
    };
    std::string apts_read, navs_read, apts_bundled, navs_bundled;
    for (const auto& c : ids) {
        const std::string apt_line = apt_record(c.apt_bundled, c.name);
        const std::string nav_line = ndb_record(c.nav_bundled, c.name);
        // Each identifier adds its bundled line and then its old-layout line, so identifier k/2
        // fills slots k and k+1 for even k.
        apts_read += apt_line + apt_record(c.old, c.name);
        navs_read += nav_line + ndb_record(c.old, c.name);
        // What the save should write: both copies in the bundled layout.
        apts_bundled += apt_line + apt_line;
        navs_bundled += nav_line + nav_line;
    }
    write_text(nav_dir() + "apt_dat", HEADER + apts_read + "99\n");
    write_text(nav_dir() + "nav_dat", HEADER + navs_read + "99\n");
    set_nav_paths();
    load_airports();
    load_navaids();
    EXPECT_TRUE(alerts.empty());
    // Four identifiers in two layouts give eight records, max index 7.
    EXPECT_EQ(msc.aptmax, 7);
    EXPECT_EQ(msc.navmax, 7);
    for (int k = 0; k < 8; ++k) {
        // k/2 picks the identifier and k%2 the layout the record was read from.
        SCOPED_TRACE(std::string(ids[k / 2].letters) + (k % 2 ? ", the old layout" : ", the bundled layout"));
        EXPECT_STREQ(apt_id[k], ids[k / 2].letters);
        EXPECT_STREQ(apt_name[k], ids[k / 2].name);
        // Lines built by ndb_record load as type 2.
        EXPECT_EQ(nav_type[k], 2);
        EXPECT_STREQ(nav_id[k], ids[k / 2].letters);
        EXPECT_STREQ(nav_name[k], ids[k / 2].name);
    }

    ASSERT_EQ(write_airports(), 1);
    ASSERT_EQ(write_navaids(), 1);
    EXPECT_EQ(read_text(nav_dir() + "apt_dat"), HEADER + apts_bundled + "99\n");
    EXPECT_EQ(read_text(nav_dir() + "nav_dat"), HEADER + navs_bundled + "99\n");
}
