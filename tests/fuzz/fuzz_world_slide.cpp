// A terrain square read as the world window slides onto it from a window
// loaded over open water; the input's length picks the way (a whole load
// per way would make each run four times as slow). Accepted means finite:
// every grid point of the window is a number.
#include "fuzz_support.h"

#include "../flight/flight_fixture.h"

#include "records/flight_state.h"
#include "records/world_state.h"
#include "world/scenery_update.h"
#include "world/world_window.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    int lat, lon;
    fuzz_first_square(data, size, &lat, &lon);
    // The south-west corner that each slide leaves the square in view from.
    struct {
        int type, lat_sou, lon_wes;
    } const slides[] = {
        {SHIFT_WEST, lat, lon + 1}, {SHIFT_EAST, lat, lon - 3},
        {SHIFT_SOUTH, lat + 1, lon}, {SHIFT_NORTH, lat - 2, lon},
    };
    const auto& s = slides[size % 4];
    clear_flight_world();
    fixture_world(0);
    fuzz_start_run();
    flt.Y = 0;
    env.lat_sou = s.lat_sou;
    env.lon_wes = s.lon_wes;
    std::error_code ec;
    std::filesystem::remove(fuzz_put_square(lat, lon, data, size), ec);
    if (!fuzz_read(load_region)) abort();
    fuzz_put_square(lat, lon, data, size);
    if (!fuzz_read([&] { slide_window(s.type); })) return 0;
    for (int i = 0; i < GRID_I; ++i)
        for (int j = 0; j < GRID_J; ++j)
            for (int k = 0; k < 3; ++k)
                if (!std::isfinite(planexyz[i][j][k])) abort();
    return 0;
}
