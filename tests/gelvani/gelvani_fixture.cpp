/*
 * Gives each test a fresh program folder in a temporary directory and resets the editor's shared
 * state before the test runs. SetUp builds the folder's nav data tree, points the program's folder
 * and preferences paths into it, and routes message boxes into the static alerts list, which tests
 * read after the calls under test. The free helpers read and write whole files in binary and build
 * single database lines for tests to join into files.
 */
#include "gelvani_fixture.h"

#include "tools/Gelvani/gelvani_program.h"
#include "tools/Gelvani/gelvani_records.h"
#include "tools/Gelvani/terrain_square.h"

#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "tests/support/scratch_files.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

std::vector<std::string> GelvaniFolder::alerts;

void GelvaniFolder::SetUp()
{
    // Counts SetUp calls in this process; together with the process id it gives every test its own
    // folder name.
    static int n = 0;
    dir = ::testing::TempDir() + "gelvani_" + std::to_string(getpid()) + "_" + std::to_string(n++) + "/";
    // Clears any leftover folder of the same name so the test starts from an empty tree.
    std::filesystem::remove_all(dir);
    remove_at_exit(dir);
    std::filesystem::create_directories(nav_dir() + "+030-120");
    std::filesystem::create_directories(nav_dir() + "coastlines");
    snprintf(app_path, sizeof app_path, "%s", dir.c_str());
    snprintf(prf_path, sizeof prf_path, "%sGelvani.prf", dir.c_str());
    alerts.clear();
    // Also echoed to stderr, where gtest death tests match their expected message.
    plat_set_message_box_handler([](const char*, const char* text) {
        alerts.push_back(text);
        fprintf(stderr, "%s\n", text);
    });
    gdone = 0;
    gelvani::set_defaults();
    gelvani::clear_obstacles();
    gelvani::flat_sea();
    // No navaid slot in use, as at a start: the last test's are not loaded.
    memset(gelvani::nav_type, 0, sizeof gelvani::nav_type);
    gelvani::ask_save_changes = MACIBM_nuke_alert;
}

std::vector<unsigned char> read_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const std::string& path, const std::vector<unsigned char>& b)
{
    std::ofstream(path, std::ios::binary).write((const char*)b.data(), (std::streamsize)b.size());
}

std::string read_text(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_text(const std::string& path, const std::string& s)
{
    std::ofstream(path, std::ios::binary) << s;
}

const char* const NAV_HEADER = "I\n354 version\n354 version code 2\n";

std::string apt_record(const std::string& id_columns, const std::string& name, const std::string& unused_lights)
{
    const std::string unused = "   0.000000    0.000000  0 x   0      0   0 " + unused_lights;
    return "1  33.937500 -118.437500 25 L 263  12091 150 2123111" + unused + unused + "    125 1 " + id_columns + " " +
           name + "\n";
}

std::string ndb_record(const std::string& id_columns, const std::string& name)
{
    return "2  33.968750 -118.312500      0.0      278        0    0 " + id_columns + " " + name + "\n";
}
