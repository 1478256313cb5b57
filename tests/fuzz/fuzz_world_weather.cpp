// "WORLD.RWK" as the simulator reads it each minute: the report of the
// in-region station nearest the aircraft sets the time and the weather.
// Whatever the file says, what it sets is a number.
#include "fuzz_support.h"

#include "../flight/flight_fixture.h"

#include "flight/timed_managers.h"
#include "records/flight_state.h"
#include "records/world_state.h"
#include "world/INITNAV.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {
// Stations of the seeds, in the window but for the last.
struct station {
    const char* id;
    float lat, lon, h;
    int inreg;
} const stations[] = {
    {"KSBD", 34.10f, -117.24f, 353, 1}, {"KLAX", 33.94f, -118.41f, 38, 1},
    {"KONT", 34.06f, -117.60f, 287, 1}, {"KSFO", 37.62f, -122.37f, 4, 0},
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    clear_flight_world();
    fixture_world(0);
    fuzz_start_run();
    int n = (int)(sizeof stations / sizeof stations[0]);
    for (int a = 0; a < n; ++a) {
        memcpy(apt_id[a], stations[a].id, 5);
        apt_lat[a][0] = stations[a].lat;
        apt_lon[a][0] = stations[a].lon;
        apt_h[a] = stations[a].h;
        apt_inreg[a] = stations[a].inreg;
    }
    env.aptmax = n - 1;
    flt.lat = 34.2;
    flt.lon = -117.5;
    fuzz_put("WORLD.RWK", data, size);
    fuzz_read(read_real_weather);
    for (float v : {msc.zulu_time, msc.locl_time, atm.temp_SL, atm.dewp_SL, atm.wnddir, atm.wndspd, atm.shrspd,
                    atm.shrdir, atm.tbl, atm.baro})
        if (!std::isfinite(v)) abort();
    return 0;
}
