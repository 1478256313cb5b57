#include "started_support.h"

#include "tests/support/scratch_files.h"

#include "platform/window.h"
#include "shell/startup.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/program_variant.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

std::vector<std::string> notices;

bool any_notice(const char* words)
{
    for (const std::string& n : notices)
        if (n.find(words) != std::string::npos) return true;
    return false;
}

namespace {
bool started = false;

std::string scratch()
{
    static std::string dir;
    if (dir.empty()) {
        dir = std::filesystem::temp_directory_path().string() + "/korvan_devices_" + std::to_string(getpid());
        std::filesystem::create_directories(dir + "/run");
        remove_at_exit(dir);
    }
    return dir;
}
} // namespace

std::string settings_folder()
{
    std::string folder = scratch() + "/config/korvan";
    std::filesystem::create_directories(folder);
    return folder;
}

void start_simulator()
{
    // The logs go to a working folder of the run's own, the settings to its
    // own folder: nothing of an earlier run, nor of the user's.
    setenv("XDG_CONFIG_HOME", (scratch() + "/config").c_str(), 1);
    settings_folder();
    if (chdir((scratch() + "/run").c_str()) != 0) std::abort();
    notices.clear();
    plat_set_message_box_handler([](const char* title, const char* text) { notices.push_back(text); });
    started = true;
    korvan_startup();
}

void StartedSimulator::TearDown()
{
    if (started) korvan_quit();
    started = false;
}

void frame()
{
    MACIBM_event_proc();
}

void window_to_screen(float x, float y, int* px, int* py)
{
    // The drawing space is centred on the screen when fitted to it.
    float x0 = std::floor((mnw.XRES - 800 * mnw.XRAT) / 2), y0 = std::floor((mnw.YRES - 600 * mnw.YRAT) / 2);
    *px = (int)std::lround(x0 + (mnw.x + x) * mnw.XRAT);
    *py = (int)std::lround(mnw.YRES - y0 - (mnw.y + y) * mnw.YRAT);
}

void click_window(float x, float y)
{
    int px, py;
    window_to_screen(x, y, &px, &py);
    plat_event move{PLAT_MOUSE_MOVE, 0, px, py}, down{PLAT_BUTTON_DOWN, 0, px, py}, up{PLAT_BUTTON_UP, 0, px, py},
        end{PLAT_NONE, 0, 0, 0};
    plat_inject_event(&move);
    plat_inject_event(&down);
    plat_inject_event(&end);
    plat_inject_event(&up);
    plat_inject_event(&end);
}

unsigned screen_pixel(int x, int y)
{
    static Display* display = XOpenDisplay(nullptr);
    if (!display) return 0;
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return 0;
    unsigned long p = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (unsigned)(p & 0xFFFFFF);
}

extern "C" {
// The program's folder is the build's, wherever this test runs from.
const char* __wrap__Z19plat_program_folderv()
{
    return PROGRAM_DIR "/";
}
// The aircraft chooser of the first run: the user picks the bundled trainer.
int __wrap__Z11MACIBM_openiPcS_(int, char* file, char* path)
{
    copy_bounded(file, "Trainer.acf", 400);
    copy_bounded(path, PROGRAM_DIR "/Aircraft/Trainer.acf", 400);
    return 1;
}
// Notices are read and answered at once; a fatal one still ends the run.
void __real__Z12MACIBM_alertPKcS0_S0_S0_i(const char*, const char*, const char*, const char*, int);
void __wrap__Z12MACIBM_alertPKcS0_S0_S0_i(const char* a, const char* b, const char* c, const char* d, int type)
{
    notices.push_back(std::string(a) + " " + b + " " + c + " " + d);
    if (type == ALERT_FATAL) __real__Z12MACIBM_alertPKcS0_S0_S0_i(a, b, c, d, type);
}
}
