/*
 * Sets up, once per process, a scratch program folder in the temp directory with copies of the
 * bundled airfoils and flaps, then resets the shared reader state before each run. Alerts go to a
 * handler that records the text and throws fuzz_refused, which fuzz_read catches, so a refused
 * input ends only its own run. Call fuzz_start_run before fuzz_put or fuzz_put_square, because it
 * creates the folder they write into.
 */
#include "fuzz_support.h"

#include "platform/window.h"
#include "toolkit/HL_FILE.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/codes.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

namespace {
std::string folder;
std::string last_alert;

// Stores the text (empty when null) before throwing, so fuzz_last_alert can report why the run
// ended.
void refuse(const char*, const char* text)
{
    last_alert = text ? text : "";
    throw fuzz_refused{};
}

void remove_folder()
{
    std::error_code ec;
    fs::remove_all(folder, ec);
}

void make_folder()
{
    // The process id in the name keeps parallel fuzzing processes out of each other's folders.
    folder = (fs::temp_directory_path() / ("korvan_fuzz_" + std::to_string(getpid()))).string() + "/";
    fs::create_directories(folder + "additional nav data");
    fs::create_directories(folder + "config/korvan");
    for (const char* sub : {"airfoils", "flaps"}) {
        fs::create_directories(folder + sub);
        std::error_code ec;
        // If the bundled folder is missing, ec is set and the loop runs zero times instead of
        // throwing.
        for (const auto& f : fs::directory_iterator(std::string(PROGRAM_DIR) + "/" + sub, ec))
            fs::copy_file(f.path(), folder + sub + "/" + f.path().filename().string(),
                          fs::copy_options::overwrite_existing);
    }
    atexit(remove_folder);
    setenv("XDG_CONFIG_HOME", (folder + "config").c_str(), 1);
    fill_constants();
}
} // namespace

const std::string& fuzz_last_alert()
{
    return last_alert;
}

const std::string& fuzz_folder()
{
    return folder;
}

void fuzz_start_run()
{
    if (folder.empty()) make_folder();
    plat_set_message_box_handler(refuse);
    last_alert.clear();
    copy_bounded(app_path, folder.c_str(), 400);
    ogl_ready = 0;
    done_initing = 1;
    gdone = 0;
    inf_use = 1;
    scan_soft = 0;
    scan_failed = 0;
    // Clears any file and failure flags that a refused read left on the streams.
    for (std::ifstream* s : {&inf1, &inf2}) {
        s->close();
        s->clear();
    }
}

std::string fuzz_put(const std::string& name, const uint8_t* data, size_t size)
{
    std::string path = folder + name;
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write((const char*)data, (std::streamsize)size);
    return path;
}

void fuzz_first_square(const uint8_t* data, size_t size, int* lat, int* lon)
{
    *lat = 34, *lon = -118;
    if (size < 13) return;
    float v[2];
    for (int k = 0; k < 2; ++k) {
        unsigned char b[4];
        memcpy(b, data + 5 + 4 * k, 4);
        // A leading 'a' marks the other byte order, so each float's four bytes are reversed.
        if (data[0] == 'a') std::swap(b[0], b[3]), std::swap(b[1], b[2]);
        memcpy(&v[k], b, 4);
    }
    // NaN or out-of-range values fail this test and keep the default; 34.5, -117.2 gives 34, -118.
    if (!(v[0] > -89 && v[0] < 89 && v[1] > -179 && v[1] < 179)) return;
    *lat = (int)std::floor(v[0]);
    *lon = (int)std::floor(v[1]);
}

std::string fuzz_put_square(int lat, int lon, const uint8_t* data, size_t size)
{
    static std::string last;
    char name[40];
    return_latlon_str_ENV(lat, lon, name, 1);
    std::string rel = std::string("additional nav data/") + name;
    fs::create_directories(fs::path(folder + rel).parent_path());
    // Deletes the previous run's square when the name differs, so only the current input's square
    // stays.
    if (!last.empty() && last != rel) fs::remove(folder + last);
    last = rel;
    return fuzz_put(rel, data, size);
}
