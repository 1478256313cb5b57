// A terrain square (".env") as the simulator reads it into the south-west
// quadrant of its world window. The input lands under the name of the square
// its first point lies in, so that the bundled squares seed it. Accepted
// means finite: every grid point of the quadrant is a number.
#include "fuzz_support.h"

#include "../flight/flight_fixture.h"

#include "records/flight_state.h"
#include "records/world_state.h"
#include "world/world_window.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    clear_flight_world();
    fixture_world(0);
    fuzz_start_run();
    int lat, lon;
    fuzz_first_square(data, size, &lat, &lon);
    fuzz_put_square(lat, lon, data, size);
    env.lat_sou = lat;
    env.lon_wes = lon;
    flt.Y = 0;
    if (!fuzz_read([&] { read_quadrant(lat, lon, 0); })) return 0;
    for (int i = 0; i <= STEPS_I; ++i)
        for (int j = 0; j <= STEPS_J; ++j)
            for (int k = 0; k < 3; ++k)
                if (!std::isfinite(planexyz[i][j][k])) abort();
    return 0;
}
