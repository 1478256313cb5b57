// Terrain square files as the editor writes and reads them.
#include "gelvani_fixture.h"

#include "tools/Gelvani/gelvani_records.h"
#include "tools/Gelvani/terrain_square.h"

#include <cmath>
#include <cstring>
#include <filesystem>

using namespace gelvani;

namespace {
// Reads a 4-byte integer at a byte offset in host byte order; memcpy avoids an unaligned pointer
// cast, as the file's fields start at odd offsets such as 1 and 5.
int word_at(const std::vector<unsigned char>& b, size_t at)
{
    int v;
    memcpy(&v, b.data() + at, 4);
    return v;
}

// The float counterpart of word_at, used for the latitude, longitude and elevation fields of the
// point records.
float float_at(const std::vector<unsigned char>& b, size_t at)
{
    float v;
    memcpy(&v, b.data() + at, 4);
    return v;
}

// A grid no flat sea would give: uneven points, heights and a water pattern.
void fill_grid()
{
    // Each array depends on i and j in its own way, so a swapped index, a misplaced field or a
    // point left over from a flat sea shows up on comparison; for example planez[0][0] is -12.5,
    // not the flat sea's 0.
    for (int i = 0; i < GRID_I; ++i)
        for (int j = 0; j < GRID_J; ++j) {
            planelat[i][j] = 33 + j / 79.0f + 0.0001f * (float)(i % 3);
            planelon[i][j] = -119 + i / 59.0f - 0.0002f * (float)(j % 5);
            planez[i][j] = 0.37f * (float)(i * j) - 12.5f;
            on_water[i][j] = (i + 2 * j) % 7 == 0;
        }
}

// Fills one obstacle slot; the memset clears the whole name buffer so no tail of a longer earlier
// name survives, and the name must be shorter than NAME_DIM for strcpy.
void place(int slot, int type, float lat, float lon, float hddz, const char* name)
{
    obj_type[slot] = type;
    obj_lat[slot] = lat;
    obj_lon[slot] = lon;
    obj_hddz[slot] = hddz;
    memset(obj_name[slot], 0, NAME_DIM);
    strcpy(obj_name[slot], name);
}
} // namespace

TEST_F(GelvaniFolder, EmptyFlatSquareIsWrittenByteForByte)
{
    ASSERT_EQ(write_terrain(), 1);
    std::vector<unsigned char> b = read_bytes(square_file());
    // 76809 bytes are 5 of header (the byte-order letter and the version word), 4800 point records
    // of 16 bytes each, and the 4-byte end mark.
    ASSERT_EQ(b.size(), 76809u);
    EXPECT_EQ(b[0], 'i');
    EXPECT_EQ(word_at(b, 1), 4);
    // The south-west point first: 33 N, 119 W, sea level, both water bits.
    EXPECT_EQ(float_at(b, 5), 33.0f);
    EXPECT_EQ(float_at(b, 9), -119.0f);
    EXPECT_EQ(float_at(b, 13), 0.0f);
    // Records are 16 bytes: latitude at +0, longitude at +4, elevation at +8, the water word at
    // +12; the first record starts at byte 5.
    EXPECT_EQ(word_at(b, 17), 6);
    // The second record is the next column east in the same row.
    EXPECT_EQ(float_at(b, 21), 33.0f);
    EXPECT_FLOAT_EQ(float_at(b, 25), -119.0f + 1.0f / 59.0f);
    // The north-east point last, then the end mark.
    EXPECT_FLOAT_EQ(float_at(b, 76789), 34.0f);
    EXPECT_FLOAT_EQ(float_at(b, 76793), -118.0f);
    // The end mark is the word 99 written little-endian, so its low byte comes first.
    EXPECT_EQ(b[76805], 99);
    EXPECT_EQ(b[76806], 0);
    EXPECT_EQ(b[76807], 0);
    EXPECT_EQ(b[76808], 0);
    EXPECT_EQ(msc.map_dirty, 0);
    // A save leaves no temporary file beside the square.
    EXPECT_FALSE(std::filesystem::exists(square_file() + ".tmp"));
}

// The cases cover both hemispheres, zero, one degree below zero and the far north-east corner;
// only msc.map_latfile and msc.map_lonfile feed both paths.
TEST_F(GelvaniFolder, FileNamesFollowTheSquareAndItsTenDegreeBlock)
{
    struct {
        float lat, lon;
        const char* env;
        const char* cst;
    } cases[] = {
        {33, -119, "+030-120/+033-119.env", "coastlines/+033-119.cst"},
        {-5, 1, "-010+000/-005+001.env", "coastlines/-005+001.cst"},
        {0, 0, "+000+000/+000+000.env", "coastlines/+000+000.cst"},
        {-1, -1, "-010-010/-001-001.env", "coastlines/-001-001.cst"},
        {-65, 10, "-060+010/-065+010.env", "coastlines/-065+010.cst"},
        {89, 179, "+080+170/+089+179.env", "coastlines/+089+179.cst"},
    };
    for (const auto& c : cases) {
        msc.map_latfile = c.lat;
        msc.map_lonfile = c.lon;
        char env[400], cst[400];
        square_path(env);
        coast_path(cst);
        EXPECT_EQ(std::string(env), nav_dir() + c.env) << c.lat << " " << c.lon;
        EXPECT_EQ(std::string(cst), nav_dir() + c.cst) << c.lat << " " << c.lon;
    }
}

TEST_F(GelvaniFolder, GridAndObstaclesComeBackBitForBit)
{
    fill_grid();
    place(0, 2, 33.5f, -118.5f, 300, "?");
    place(3, 8, 33.25f, -118.75f, 270, "Lighthouse");
    place(7, 34, 33.5f, -118.5f, 100, "?");  // not an obstacle type
    place(9, 6, 35.0f, -118.5f, 120, "?");   // outside the square
    place(12, 1, 33.0f, -119.0f, 50, "?");   // south-west corner
    place(20, 5, 33.9f, -118.0f, 80, "?");   // east edge
    ASSERT_EQ(write_terrain(), 1);
    // Slots 0, 12 and 20 give three 24-byte standard records and slot 3, the custom type 8, a
    // 56-byte one; slot 7 (type 34) and slot 9 (outside the square) are not written.
    EXPECT_EQ(read_bytes(square_file()).size(), 76809u + 3 * 24 + 56);

    float lat[GRID_I][GRID_J], lon[GRID_I][GRID_J], z[GRID_I][GRID_J];
    int water[GRID_I][GRID_J];
    memcpy(lat, planelat, sizeof lat);
    memcpy(lon, planelon, sizeof lon);
    memcpy(z, planez, sizeof z);
    // The grid is copied aside and then overwritten by flat_sea, and map_dirty is set, so a read
    // that restored nothing or left the flag set would fail below.
    memcpy(water, on_water, sizeof water);
    flat_sea();
    msc.map_dirty = 1;
    read_terrain();
    EXPECT_EQ(memcmp(lat, planelat, sizeof lat), 0);
    EXPECT_EQ(memcmp(lon, planelon, sizeof lon), 0);
    EXPECT_EQ(memcmp(z, planez, sizeof z), 0);
    EXPECT_EQ(memcmp(water, on_water, sizeof water), 0);
    EXPECT_EQ(msc.map_dirty, 0);

    // In slot order, from slot 0; the rest of the slots are free.
    int types[] = {2, 8, 1, 5, 99};
    // The four written obstacles come back packed into slots 0 to 3, and type 99 in the next slot
    // ends the list.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(obj_type[k], types[k]) << k;
    EXPECT_EQ(obj_type[5], 0);
    EXPECT_EQ(obj_hddz[0], 300);
    EXPECT_STREQ(obj_name[1], "Lighthouse");
    EXPECT_EQ(obj_hddz[1], 270);
    // Slot 3 now holds the obstacle placed in slot 20, at the east edge.
    EXPECT_EQ(obj_lon[3], -118.0f);
    EXPECT_TRUE(alerts.empty());

    // The two words after a standard obstacle are zero.
    std::vector<unsigned char> b = read_bytes(square_file());
    // Standard records start with the type word; bytes 16 to 23 are the two trailing words, zero
    // here.
    EXPECT_EQ(word_at(b, 76805 + 16), 0);
    EXPECT_EQ(word_at(b, 76805 + 20), 0);

    // The obstacle on the east edge goes into the square to the east as well.
    clear_obstacles();
    place(20, 5, 33.9f, -118.0f, 80, "?");
    // Longitude -118 is the square to the east, whose west edge is that same obstacle's longitude,
    // so it counts as inside there too.
    msc.map_lonfile = -118;
    flat_sea();   // that square's own grid
    ASSERT_EQ(write_terrain(), 1);
    clear_obstacles();
    read_terrain();
    EXPECT_EQ(obj_type[0], 5);
    EXPECT_EQ(obj_lon[0], -118.0f);
    EXPECT_EQ(obj_type[1], 99);
}

TEST_F(GelvaniFolder, VersionThreeIsReadAlikeAndSavedAsFour)
{
    fill_grid();
    place(0, 3, 33.5f, -118.5f, 200, "?");
    ASSERT_EQ(write_terrain(), 1);
    std::vector<unsigned char> b = read_bytes(square_file());
    // Byte 1 is the low byte of the little-endian version word; the rewrite below matches the old
    // bytes but for that byte, so reading a version 3 file loses nothing.
    b[1] = 3;
    write_bytes(square_file(), b);
    float z = planez[10][20];
    flat_sea();
    read_terrain();
    EXPECT_EQ(planez[10][20], z);
    EXPECT_EQ(obj_type[0], 3);
    ASSERT_EQ(write_terrain(), 1);
    std::vector<unsigned char> again = read_bytes(square_file());
    b[1] = 4;
    EXPECT_EQ(again, b);
}

TEST_F(GelvaniFolder, BigEndianSquareIsRead)
{
    fill_grid();
    ASSERT_EQ(write_terrain(), 1);
    std::vector<unsigned char> b = read_bytes(square_file());
    b[0] = 'a';
    // Every 4-byte word after the marker byte is reversed, end mark included; 'a' marks big-endian
    // order.
    for (size_t at = 1; at + 4 <= b.size(); at += 4) std::swap(b[at], b[at + 3]), std::swap(b[at + 1], b[at + 2]);
    write_bytes(square_file(), b);
    float z = planez[30][40];
    flat_sea();
    read_terrain();
    EXPECT_EQ(planez[30][40], z);
    EXPECT_TRUE(alerts.empty());
}

TEST_F(GelvaniFolder, MissingOrDamagedSquaresGiveTheFlatSea)
{
    // Larger than any square file, so resize is skipped and the file is kept whole.
    const int whole = 1 << 30;
    struct {
        const char* what;
        int cut;          // bytes kept; -1 no file at all
        int bad_type;     // replaces the end mark
        int first_byte;
        float far_height; // the first point's elevation, 0 as saved
        float far_lat;    // the first point's latitude, 0 as saved
        int notice;       // a damaged-file notice
        const char* says; // what it names
    } cases[] = {
        {"missing", -1, 0, 0, 0, 0, 0, ""},
        {"unknown first byte", whole, 0, 'x', 0, 0, 0, ""},
        {"ends inside the grid", 40000, 0, 0, 0, 0, 1, "it ends too early"},
        {"ends before the end mark", 76805, 0, 0, 0, 0, 1, "it ends too early"},
        {"empty", 0, 0, 0, 0, 0, 1, "it ends too early"},
        {"ends inside the header", 3, 0, 0, 0, 0, 1, "it ends too early"},
        {"an elevation of 1e30", whole, 0, 0, 1e30f, 0, 1, "a point of its grid has an elevation of 1e+30 m"},
        {"an elevation of -1e30", whole, 0, 0, -1e30f, 0, 1, "an elevation of -1e+30 m"},
        {"an elevation that is no number", whole, 0, 0, std::nanf(""), 0, 1, "an elevation of nan m"},
        {"a point in another square", whole, 0, 0, 0, 40.0f, 1, "a point of its grid lies far off the square"},
        {"a point off the square, its elevation too", whole, 0, 0, 1e30f, 40.0f, 1, "far off the square"},
    };
    for (const auto& c : cases) {
        fill_grid();
        place(0, 2, 33.5f, -118.5f, 300, "?");
        ASSERT_EQ(write_terrain(), 1);
        std::vector<unsigned char> b = read_bytes(square_file());
        if (c.cut >= 0 && c.cut < (int)b.size()) b.resize((size_t)c.cut);
        if (c.first_byte) b[0] = (unsigned char)c.first_byte;
        // Byte 13 holds the first point's elevation and byte 5 its latitude.
        if (c.far_height != 0 || std::isnan(c.far_height)) memcpy(&b[13], &c.far_height, 4);
        if (c.far_lat != 0) memcpy(&b[5], &c.far_lat, 4);
        if (c.cut < 0) std::filesystem::remove(square_file());
        else write_bytes(square_file(), b);
        alerts.clear();
        // Set after the write, so only read_terrain can clear slot 5; a failed read must drop the
        // earlier square's obstacles too.
        place(5, 4, 33.5f, -118.5f, 300, "?");  // an obstacle of an earlier square
        read_terrain();
        // In every case the grid falls back to a flat sea: height 0, water everywhere, the north
        // row at 34.
        EXPECT_EQ(planez[0][0], 0) << c.what;
        EXPECT_EQ(planez[10][20], 0) << c.what;
        EXPECT_EQ(on_water[10][20], 1) << c.what;
        EXPECT_FLOAT_EQ(planelat[0][79], 34.0f) << c.what;
        EXPECT_EQ(obj_type[0], 0) << c.what;
        EXPECT_EQ(obj_type[5], 0) << c.what;
        // A missing file and an unknown first byte give no notice; every other damage gives
        // exactly one.
        ASSERT_EQ(alerts.size(), (size_t)c.notice) << c.what;
        if (c.notice) EXPECT_NE(alerts[0].find("This terrain file is damaged"), std::string::npos) << c.what;
        if (c.notice) EXPECT_NE(alerts[0].find(c.says), std::string::npos) << c.what << ": " << alerts[0];
        // The square stays the one asked for, and nothing was written.
        EXPECT_EQ(msc.map_latfile, 33) << c.what;
        EXPECT_EQ(msc.map_dirty, 0) << c.what;
        // Reading a damaged square never rewrites it; the bytes on disk stay as cut or patched.
        if (c.cut >= 0) EXPECT_EQ(read_bytes(square_file()), b) << c.what;
    }
}

TEST_F(GelvaniFolder, UnknownObstacleTypeStopsTheListWithANotice)
{
    place(0, 2, 33.5f, -118.5f, 300, "?");
    place(1, 3, 33.5f, -118.5f, 300, "?");
    ASSERT_EQ(write_terrain(), 1);
    std::vector<unsigned char> b = read_bytes(square_file());
    // The low byte of the second obstacle record's type word; reading keeps the records before it
    // and stops there.
    b[76805 + 24] = 7;  // the second record's type
    write_bytes(square_file(), b);
    read_terrain();
    EXPECT_EQ(obj_type[0], 2);
    EXPECT_EQ(obj_type[1], 0);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("unknown type"), std::string::npos);
}

TEST_F(GelvaniFolder, ObstaclesPastTheTableAreLeftOutWithANotice)
{
    // Every slot filled, so the table ends without a 99 mark; that alone must raise no notice.
    for (int k = 0; k < OBJ_SLOTS; ++k) place(k, 2, 33.5f, -118.5f, 300, "?");
    ASSERT_EQ(write_terrain(), 1);
    read_terrain();   // a full table is no fault
    EXPECT_TRUE(alerts.empty());
    std::vector<unsigned char> b = read_bytes(square_file());
    // One record more than the table holds, before the end mark.
    b.insert(b.end() - 4, b.begin() + 76805, b.begin() + 76805 + 24);
    write_bytes(square_file(), b);
    read_terrain();
    EXPECT_EQ(obj_type[OBJ_SLOTS - 1], 2);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("more than 60000"), std::string::npos);
}

TEST_F(GelvaniFolder, CoastlineKeepsThePointsInsideTheSquare)
{
    // With CRLF line ends, the points at 40 N and 32.9 N are dropped; 34 -118 and 33 -119 lie on
    // the edges and are kept, so four remain in file order.
    write_text(nav_dir() + "coastlines/+033-119.cst",
               "I\r\n1 version\r\n33.5 -118.5\r\n40 -118.5\r\n34 -118\r\n33 -119\r\n32.9 -118.5\r\n33.2 -118.2\r\n");
    read_terrain();
    ASSERT_EQ(msc.map_coast_i, 4);
    EXPECT_EQ(coast_lat[0], 33.5f);
    EXPECT_EQ(coast_lon[1], -118.0f);
    EXPECT_EQ(coast_lat[2], 33.0f);
    EXPECT_EQ(coast_lon[3], -118.2f);

    // Past 3000 points a notice, the first 3000 kept.
    std::string many = "I\n1 version\n";
    // 3005 points are read, the first 3000 kept and one notice given.
    for (int k = 0; k < 3005; ++k) many += "33.5 -118.5\n";
    write_text(nav_dir() + "coastlines/+033-119.cst", many);
    read_terrain();
    EXPECT_EQ(msc.map_coast_i, 3000);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("Too many coastline points!"), std::string::npos);
}

TEST_F(GelvaniFolder, SavingIntoAMissingBlockFolderFailsAndKeepsTheWork)
{
    // The fixture's folders hold no block folder for 45 N 7 E, so the save cannot open the file;
    // write_terrain returns 0 and map_dirty stays 1, so the edit still counts as unsaved.
    msc.map_latfile = 45;
    msc.map_lonfile = 7;
    flat_sea();
    msc.map_dirty = 1;
    EXPECT_EQ(write_terrain(), 0);
    EXPECT_EQ(msc.map_dirty, 1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("only use Gelvani to modify existing .env files"), std::string::npos);
}

// An obstacle written by another tool outside its square: the save would not
// write it back, so it is left out on reading with a count.
TEST_F(GelvaniFolder, ObstaclesOutsideTheSquareAreLeftOutWithACount)
{
    fill_grid();
    place(0, 3, 33.5f, -118.5f, 200, "?");
    place(1, 2, 33.6f, -118.6f, 100, "?");
    ASSERT_EQ(write_terrain(), 1);
    std::vector<unsigned char> b = read_bytes(square_file());
    float outside = 35.0f;
    // Bytes 4 to 7 of the first obstacle record are its latitude; at 35 N it lies outside the
    // square.
    memcpy(&b[76805 + 4], &outside, 4);   // the first obstacle's latitude
    write_bytes(square_file(), b);
    clear_obstacles();
    read_terrain();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_NE(alerts[0].find("1 obstacles lying outside the square were left out."), std::string::npos) << alerts[0];
    // The remaining obstacle moves up to slot 0, and 99 ends the list after it.
    EXPECT_EQ(obj_type[0], 2);
    EXPECT_EQ(obj_type[1], 99);
}
