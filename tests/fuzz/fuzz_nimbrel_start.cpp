// Nimbrel's start-up readers: the simulator's preferences, the airports and
// "WORLD.RWK". The input stands in for each of the three in turn, the other
// two being sound; a start that goes through leaves the route on airports
// that are there and the station table within its size, and the briefing of
// what was read is written.
#include "fuzz_support.h"

#include "tools/Nimbrel/briefing.h"
#include "tools/Nimbrel/nimbrel_app.h"
#include "tools/Nimbrel/nimbrel_records.h"
#include "toolkit/HL_TYPES.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace nimbrel;

namespace {
const char* const files[3] = {"Korvan 4.prf", "additional nav data/apt_dat", "WORLD.RWK"};
std::string sound[3];

std::string file_text(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void prepare()
{
    namespace fs = std::filesystem;
    fs::create_directories(fuzz_folder() + "Aircraft");
    fs::copy_file(std::string(PROGRAM_DIR) + "/Aircraft/Trainer.acf", fuzz_folder() + "Aircraft/Trainer.acf",
                  fs::copy_options::overwrite_existing);
    sound[0] = file_text(SEEDS "/nimbrel/Korvan 4.prf");
    sound[1] = file_text(SEEDS "/nimbrel/apt_dat");
    sound[2] = file_text(SEEDS "/weather/WORLD.RWK");
    // Nimbrel looks for "WORLD.RWK" in the folder it runs in. (So the seed
    // folders are given as full paths, as ctest and run_fuzz.sh give them.)
    if (chdir(fuzz_folder().c_str()) != 0) abort();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static int prepared = 0;
    for (int role = 0; role < 3; ++role) {
        fuzz_start_run();
        if (!prepared) prepare(), prepared = 1;
        for (int k = 0; k < 3; ++k)
            if (k == role)
                fuzz_put(files[k], data, size);
            else
                fuzz_put(files[k], (const uint8_t*)sound[k].data(), sound[k].size());
        copy_bounded(prf_path, (fuzz_folder() + files[0]).c_str(), 400);
        int started = 0;
        fuzz_read([&] { started = nimbrel_start(); });
        if (!started) continue;
        int last = apt_apt_max > 0 ? apt_apt_max - 1 : 0;
        if (bri.dep < 0 || bri.dep > last || bri.arr < 0 || bri.arr > last) abort();
        if (wxr_apt_max < 0 || wxr_apt_max > WXR_MAX) abort();
        static char req[BRIEF_DIM], dep[BRIEF_DIM], arr1[BRIEF_DIM], arr2[BRIEF_DIM], arr3[BRIEF_DIM];
        int r = (int)(size % 6) + 1;
        build_briefing(r, r, r, r, r, r, r, r, req, dep, arr1, arr2, arr3);
    }
    return 0;
}
