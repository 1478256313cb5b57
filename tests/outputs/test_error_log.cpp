// "Error.out" on a disk that fills and later has room again (writes past a
// size limit fail, as on a full disk), each run in a process of its own: a
// notice that finds no room is dropped whole, and the notices after it reach
// the log once there is room.
#include "tests/aero/aero_fixture.h"
#include "tests/support/child_process.h"

#include "flight/FLTCALC.h"

#include "platform/window.h"
#include "records/flight_state.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/error_log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

namespace {
std::string text_of(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

off_t size_of(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// A notice as the log keeps it: its four lines, then a line end.
std::string logged(const char* first)
{
    return std::string(first) + "\n\n\n\n\n\n\n";
}

void quiet_box(const char*, const char*) {}

// What a run of `body` in a process of its own leaves in the log it opened.
template <class Body> std::string log_left_by(const char* name, Body body)
{
    const std::string path = testing::TempDir() + name + std::to_string(getpid()) + ".out";
    const pid_t pid = fork();
    if (pid == 0) {
        plat_set_message_box_handler(quiet_box);
        error_log_open(path.c_str());
        body(path);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const std::string got = text_of(path);
    std::remove(path.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return got;
}

class CrashLog : public AeroTest {};
} // namespace

// Notices during a quit, which nobody is left to answer, go to the log: the
// one on the full disk leaves nothing of itself, the later ones are whole.
TEST(ErrorLog, TakesNoticesAgainOnceThereIsRoomAndKeepsNoCutLine)
{
    const char* before = "The first notice, with room.";
    const char* after = "A notice once there is room again.";
    const std::string got = log_left_by("error_log_", [&](const std::string& path) {
        // The quit a signal starts is watched once the video is up.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        plat_mode_count();
        raise(SIGTERM);
        if (!plat_quit_signalled()) _exit(2);
        MACIBM_alert(before, "", "", "", ALERT_NOTICE);
        // Room for part of the next notice only.
        const rlim_t was = limit_file_size((rlim_t)size_of(path) + 20);
        MACIBM_alert("A notice that runs out of room part-way, as the disk fills under it.", "", "", "",
                     ALERT_NOTICE);
        MACIBM_alert("Another while the disk is still full.", "", "", "", ALERT_NOTICE);
        limit_file_size(was);
        MACIBM_alert(after, "", "", "", ALERT_NOTICE);
    });
    EXPECT_EQ(got, logged(before) + logged(after));
}

// The flight's own line in the log, a crash: one on the full disk leaves
// nothing of itself, and the next crash's line is written whole.
TEST_F(CrashLog, TheLineOfACrashOnceThereIsRoomIsWrittenWhole)
{
    const std::string got = log_left_by("crash_log_", [](const std::string&) {
        clear_aero_world();
        fixture_glider();
        const rlim_t was = limit_file_size(20);
        for (int room = 0; room < 2; ++room) {
            if (room) limit_file_size(was);
            set_air(50, 4, 0);
            flt.Y = 2 * TOP_OF_THE_AIR;   // thrown out of the air
            update_flight();
        }
    });
    EXPECT_EQ(got, "The aircraft crashed: the flight starts again on the runway.\n");
}
