// Loading and saving the square being edited.
#include "terrain_square.h"

#include "gelvani_records.h"

#include "toolkit/HL_FILE.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/codes.h"
#include "toolkit/env_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace gelvani {

namespace {
// The cast truncates map_latfile toward zero; square_path and grid_fault use this whole-degree
// value, while coast_path passes the float itself.
int whole_lat()
{
    return (int)msc.map_latfile;
}

int whole_lon()
{
    return (int)msc.map_lonfile;
}

// All four bounds are inclusive, so a point exactly on the east or north edge (lon = map_lonfile +
// 1) counts as inside; a NaN fails every comparison and counts as outside.
int inside_square(float lat, float lon)
{
    return lon >= msc.map_lonfile && lon <= msc.map_lonfile + 1 && lat >= msc.map_latfile &&
           lat <= msc.map_latfile + 1;
}

// path must hold at least 400 chars; ap_dir then combines the name with the additional nav data
// folder, for both square_path and coast_path.
void nav_data_path(const char* name, char* path)
{
    snprintf(path, 400, "%s", name);
    ap_dir("additional nav data", path);
}

// Fills coast_lat and coast_lon with the points inside the square, counted in msc.map_coast_i; a
// file that will not open leaves the count at 0 and both tables zeroed.
void read_coastline()
{
    msc.map_coast_i = 0;
    memset(coast_lat, 0, sizeof coast_lat);
    memset(coast_lon, 0, sizeof coast_lon);
    char path[400];
    coast_path(path);
    if (!inf_open(path, 206, 1, 0)) {
        inf1.close();
        inf1.clear();
        return;
    }
    // A value that is not a number, or the end of the file, ends the list.
    int saved_soft = scan_soft, saved_use = inf_use;
    // Soft scanning with scan_failed reset makes a bad value or the file's end set scan_failed,
    // which is the only normal way out of the loop below.
    scan_soft = 1;
    scan_failed = 0;
    inf_use = 1;
    for (;;) {
        // Both values are read before the test, so a pair cut off after its latitude is dropped
        // whole.
        float lat = fltscanNOSN(path);
        float lon = fltscanNOSN(path);
        if (scan_failed) break;
        if (!inside_square(lat, lon)) continue;
        // The cap is tested before the store, so the index never reaches COAST_MAX; points outside
        // the square were skipped above and never count toward it.
        if (msc.map_coast_i >= COAST_MAX) {
            MACIBM_alert("Too many coastline points!", path, "Only the first 3000 points inside the square are shown.",
                         "", ALERT_NOTICE);
            break;
        }
        coast_lat[msc.map_coast_i] = lat;
        coast_lon[msc.map_coast_i] = lon;
        ++msc.map_coast_i;
    }
    inf1.close();
    inf1.clear();
    // The caller's scan mode and stream choice come back, and scan_failed is cleared so this
    // file's end is not seen by a later scan.
    scan_soft = saved_soft;
    scan_failed = 0;
    inf_use = saved_use;
}

// Two fixed notice texts shared by read_terrain: ENDS_EARLY covers a file under 5 bytes and a scan
// that runs out in the grid or the obstacles; POINT_OFF comes from grid_fault.
const char* const ENDS_EARLY = "This terrain file is damaged: it ends too early!";
const char* const POINT_OFF = "This terrain file is damaged: a point of its grid lies far off the square!";

// Every point where the simulator takes it (it refuses the square
// otherwise), or else what is wrong with the first that is not: its place,
// or its elevation, named.
const char* grid_fault(const env_grid& g)
{
    // static so the returned text outlives the call; each call overwrites it, so it must be shown
    // before grid_fault runs again.
    static char text[120];
    for (int i = 0; i < GRID_I; ++i)
        for (int j = 0; j < GRID_J; ++j) {
            if (env_point_sound(g.lat[i][j], g.lon[i][j], g.elev[i][j], whole_lat(), whole_lon())) continue;
            // The point is tested again at elevation 0: if it fails even then, its place is at
            // fault; otherwise only its elevation is.
            if (!env_point_sound(g.lat[i][j], g.lon[i][j], 0, whole_lat(), whole_lon())) return POINT_OFF;
            snprintf(text, sizeof text,
                     "This terrain file is damaged: a point of its grid has an elevation of %g m!", g.elev[i][j]);
            return text;
        }
    return nullptr;
}

// Grid and obstacles are both reset before the notice, so the editor holds exactly the flat sea
// the notice announces.
void damaged(const char* path, const char* what)
{
    flat_sea();
    clear_obstacles();
    MACIBM_alert(what, path, "The square is shown as a flat sea.", "", ALERT_NOTICE);
}
} // namespace

// Longitude steps 1/59 degree along i and latitude 1/79 along j, so i = 59 lands on map_lonfile +
// 1, the east edge; every point is at height 0 and marked as water.
void flat_sea()
{
    for (int i = 0; i < GRID_I; ++i)
        for (int j = 0; j < GRID_J; ++j) {
            planelon[i][j] = msc.map_lonfile + (float)i / 59.0f;
            planelat[i][j] = msc.map_latfile + (float)j / 79.0f;
            planez[i][j] = 0;
            on_water[i][j] = 1;
        }
}

// Each slot gets type 0, place 0,0, hddz 100 and the name "?" with the rest of its NAME_DIM bytes
// zeroed.
void clear_obstacles()
{
    for (int k = 0; k < OBJ_SLOTS; ++k) {
        obj_type[k] = 0;
        obj_lat[k] = obj_lon[k] = 0;
        obj_hddz[k] = 100;
        memset(obj_name[k], 0, NAME_DIM);
        strcpy(obj_name[k], "?");
    }
}

void square_path(char* path)
{
    char name[32];
    return_latlon_str_ENV(whole_lat(), whole_lon(), name, 1);
    nav_data_path(name, path);
}

// The name goes into a coastlines folder under the nav data folder.
void coast_path(char* path)
{
    char name[16];
    return_latlon_str_COAST(msc.map_latfile, msc.map_lonfile, name);
    char rel[32];
    snprintf(rel, sizeof rel, "coastlines/%s", name);
    nav_data_path(rel, path);
}

// Loads grid and obstacles into the editor tables, then the coastline, and resets the view and
// edit state; damage leaves a flat sea with no obstacles and a notice.
void read_terrain()
{
    // No obstacle of an earlier square carries over.
    clear_obstacles();
    char path[400];
    square_path(path);
    // A damaged square must not end the editor with its unsaved tables.
    int saved_soft = scan_soft;
    scan_soft = 1;
    scan_failed = 0;
    // A file that will not open gives a flat sea; only an existing file under 5 bytes gets a
    // notice, while a missing one sets ec and stays silent.
    if (!env_open(path)) {
        flat_sea();
        // Too short for its header is a damaged square, not a missing one.
        std::error_code ec;
        std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec && size < 5) damaged(path, ENDS_EARLY);
    } else {
        // static keeps the large grid record off the stack.
        static env_grid grid;
        env_read_grid(&grid, path);
        // A scan that ran out is reported before any bad point, so a truncated grid is always
        // called ended early.
        const char* fault = scan_failed ? ENDS_EARLY : grid_fault(grid);
        // good does not change inside the copy, so the grid is copied whole or not at all; a
        // damaged file never reaches planelat, planelon, planez or on_water.
        int good = !fault;
        for (int i = 0; i < GRID_I && good; ++i)
            for (int j = 0; j < GRID_J; ++j) {
                planelat[i][j] = grid.lat[i][j];
                planelon[i][j] = grid.lon[i][j];
                planez[i][j] = grid.elev[i][j];
                on_water[i][j] = env_is_water(grid.flags[i][j]);
            }
        // type and slot outlive the loop: the notices below tell from them why it stopped.
        int slot = 0, type = 0, outside = 0;
        // One obstacle per pass until the end mark 99, a type outside 1-6 and 8, a full table, or
        // a failed scan; only the failed scan marks the file damaged.
        while (good) {
            env_obstacle o{};
            type = env_read_obstacle(&o, path);
            // Obstacles already stored before the scan failed are wiped again by damaged() below.
            if (scan_failed) good = 0, fault = ENDS_EARLY;
            else if (type == 99) {
                // The end mark stays in its slot; no tool takes it for an obstacle.
                if (slot < OBJ_SLOTS) obj_type[slot] = type;
                break;
            } else if (!((type >= 1 && type <= 6) || type == 8) || slot >= OBJ_SLOTS) {
                break;
            } else if (!inside_square(o.lat, o.lon)) {
                // The save keeps only what stands in the square.
                ++outside;
            } else {
                obj_type[slot] = type;
                obj_lat[slot] = o.lat;
                obj_lon[slot] = o.lon;
                obj_hddz[slot] = o.hddz;
                // Only type 8 carries a name; the other kinds keep the "?" from clear_obstacles.
                if (type == 8) memcpy(obj_name[slot], o.name, NAME_DIM);
                ++slot;
            }
        }
        env_close();
        // With type not 99, a full table means the obstacle cap was hit and anything else means an
        // unknown type; a file holding exactly OBJ_SLOTS obstacles and then 99 loads without
        // notice, its end mark not stored.
        if (!good) damaged(path, fault);
        else if (type != 99 && slot >= OBJ_SLOTS)
            MACIBM_alert("This terrain file holds more than 60000 obstacles!", path,
                         "Only the first 60000 are loaded.", "", ALERT_NOTICE);
        else if (type != 99)
            MACIBM_alert("This terrain file holds an obstacle of unknown type!", path,
                         "The obstacles after it are not loaded.", "", ALERT_NOTICE);
        // The left-out count is told only for a sound file, since damaged() has already cleared
        // every obstacle otherwise.
        if (good && outside > 0) {
            char line[120];
            snprintf(line, sizeof line, "%d obstacles lying outside the square were left out.", outside);
            MACIBM_alert("Some obstacles of this terrain file were not loaded:", path, line, "", ALERT_NOTICE);
        }
    }
    // Restored on every path, including a file that would not open.
    scan_soft = saved_soft;
    scan_failed = 0;
    read_coastline();
    // A newly read square opens unzoomed, with no offset, marked unmodified and with the obstacle
    // index back at 0.
    msc.map_zoom = 1;
    msc.map_os_lat = msc.map_os_lon = 0;
    msc.map_dirty = 0;
    msc.obj_index = 0;
}

// Copies the editor tables into the file records and hands all OBJ_SLOTS slots, empty ones
// included, to env_write; only success clears map_dirty and returns 1.
int write_terrain()
{
    static env_grid grid;
    static env_obstacle obs[OBJ_SLOTS];
    for (int i = 0; i < GRID_I; ++i)
        for (int j = 0; j < GRID_J; ++j) {
            grid.lat[i][j] = planelat[i][j];
            grid.lon[i][j] = planelon[i][j];
            grid.elev[i][j] = planez[i][j];
            // A water point becomes ENV_WATER_FLAGS and any other 0, so no other flag bit survives
            // a read and save.
            grid.flags[i][j] = on_water[i][j] ? ENV_WATER_FLAGS : 0;
        }
    for (int k = 0; k < OBJ_SLOTS; ++k) {
        obs[k].type = obj_type[k];
        obs[k].lat = obj_lat[k];
        obs[k].lon = obj_lon[k];
        obs[k].hddz = obj_hddz[k];
        memcpy(obs[k].name, obj_name[k], NAME_DIM);
    }
    char path[400];
    square_path(path);
    // On failure map_dirty stays set, so the edits still count as unsaved.
    if (!env_write(path, &grid, obs, OBJ_SLOTS, whole_lat(), whole_lon())) return 0;
    msc.map_dirty = 0;
    return 1;
}

} // namespace gelvani
