// The scenery editor's savers: the terrain square (its path names the program
// folder), the airport and navaid files, and its preferences.
#include "saver_main.h"

#include "tools/Gelvani/gelvani_program.h"
#include "tools/Gelvani/gelvani_records.h"
#include "tools/Gelvani/terrain_square.h"
#include "toolkit/HL_FUNCT.h"

#include <cstdio>
#include <string>

namespace {
const char* const SQUARE = "additional nav data/+030-120/+033-119.env";

// Records with every field in use, so that the record lines' field widths come
// into play, and more than the stream's buffer holds: a write that fails
// part-way fails in the middle of a line.
void fill_tables()
{
    using namespace gelvani;
    msc.aptmax = 299;
    for (int a = 0; a <= msc.aptmax; ++a) {
        for (int r = 0; r < 3; ++r) {
            apt_lat[a][r] = 33.5f + 0.01f * a;
            apt_lon[a][r] = -118.25f - 0.01f * r;
            apt_num[a][r] = 1 + (a + r) % 36;
            apt_lr[a][r] = "xLR"[r];
            apt_hdng[a][r] = 10 * (1 + (a + r) % 36);
            apt_len[a][r] = 3000 + 10 * a;
            apt_width[a][r] = 75 + r;
            apt_lite[a][r] = 2123111;
        }
        apt_h[a] = 100.0f + a;
        apt_twr[a] = a % 2;
        char id[16];
        snprintf(id, sizeof id, "K%03d", a);
        copy_bounded(apt_id[a], id, sizeof apt_id[a]);
        snprintf(apt_name[a], sizeof apt_name[a], "Field %d", a);
    }
    for (int n = 0; n < 400; ++n) {
        nav_type[n] = 2 + n % 8;
        nav_lat[n] = 33.25f + 0.01f * n;
        nav_lon[n] = -118.5f;
        nav_h[n] = 50.0f + n;
        nav_f12[n] = 11000 + n;
        nav_hdng[n] = n * 7 % 360;
        char id[16];
        snprintf(id, sizeof id, "N%03d", n);
        copy_bounded(nav_id[n], id, sizeof nav_id[n]);
        snprintf(nav_name[n], sizeof nav_name[n], "Navaid %d", n);
    }
    msc.navmax = 399;
}

int save(const char* saver, const char* path)
{
    using namespace gelvani;
    set_defaults();
    clear_obstacles();
    flat_sea();
    fill_tables();
    if (!strcmp(saver, "terrain")) {
        std::string p = path;
        size_t at = p.rfind(SQUARE);
        if (at == std::string::npos || at + strlen(SQUARE) != p.size()) return -1;
        C_to_C(p.substr(0, at).c_str(), app_path);
        return writeout(200, 0);
    }
    if (!strcmp(saver, "apt_dat")) {
        C_to_C(path, apt_path);
        return writeout(202, 0);
    }
    if (!strcmp(saver, "nav_dat")) {
        C_to_C(path, nav_path);
        return writeout(203, 0);
    }
    if (!strcmp(saver, "preferences")) {
        C_to_C(path, prf_path);
        return write_prefs();
    }
    return -1;
}
} // namespace

int main(int argc, char** argv)
{
    return run_savers(argc, argv, save);
}
