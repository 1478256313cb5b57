// One real-weather report line through the decoder that the simulator, its
// ATC and Nimbrel share. Every output it gives is a number.
#include "fuzz_support.h"

#include "toolkit/weather_reports.h"

#include <cmath>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_start_run();
    std::string line((const char*)data, size);
    float z_time = 0, base = 0, tops = 0, vis = 0, temp = 0, dewp = 0, dir = 0, spd = 0, gus = 0, baro = 0;
    int cld_type = 0, obs_vis = 0, obs_den = 0;
    decode_wxr(line.c_str(), 300, &z_time, &cld_type, &base, &tops, &vis, &obs_vis, &obs_den, &temp, &dewp, &dir,
               &spd, &gus, &baro);
    for (float v : {z_time, base, tops, vis, temp, dewp, dir, spd, gus, baro})
        if (!std::isfinite(v)) abort();
    return 0;
}
