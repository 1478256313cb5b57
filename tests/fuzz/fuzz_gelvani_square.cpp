// A terrain square opened in Gelvani: grid, obstacles and the coastline
// file beside it. The input lands as the square its first point lies in and
// as that square's coastline.
#include "fuzz_support.h"

#include "tools/Gelvani/gelvani_records.h"
#include "tools/Gelvani/terrain_square.h"

#include <filesystem>

using namespace gelvani;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_start_run();
    int lat, lon;
    fuzz_first_square(data, size, &lat, &lon);
    msc.map_latfile = (float)lat;
    msc.map_lonfile = (float)lon;
    fuzz_put_square(lat, lon, data, size);
    char coast[400];
    coast_path(coast);
    std::filesystem::create_directories(std::filesystem::path(coast).parent_path());
    fuzz_put(std::string(coast).substr(fuzz_folder().size()), data, size);
    fuzz_read(read_terrain);
    return 0;
}
