#include "clock.h"

#include "window.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const std::chrono::steady_clock::time_point process_start = std::chrono::steady_clock::now();
std::string program_folder;
std::string settings_folder;

// The settings are the user's alone: whoever reaches the folder can read
// them, and could hold the instance lock. Folders made here are private, and
// the settings folder an older build left open is closed when it is ours.
void make_private_folders(const std::string& path)
{
    for (size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') mkdir(path.substr(0, i).c_str(), 0700);
    }
    struct stat st;
    if (stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077))
        chmod(path.c_str(), st.st_mode & 07700);
}
} // namespace

long plat_clock_ms()
{
    return (long)std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - process_start)
        .count();
}

const char* plat_program_folder()
{
    if (program_folder.empty()) {
        char buf[4096];
        ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
        std::string exe = n > 0 ? std::string(buf, (size_t)n) : std::string("./");
        program_folder = exe.substr(0, exe.rfind('/') + 1);
    }
    return program_folder.c_str();
}

const char* plat_settings_folder()
{
    if (settings_folder.empty()) {
        const char* xdg = getenv("XDG_CONFIG_HOME");
        const char* home = getenv("HOME");
        if (xdg && *xdg) settings_folder = std::string(xdg) + "/korvan";
        else settings_folder = std::string(home && *home ? home : ".") + "/.config/korvan";
        make_private_folders(settings_folder);
    }
    return settings_folder.c_str();
}

namespace {
// The lock file, opened: one this user may not write (write-protected, or
// root's after a run under sudo) locks as well through a descriptor for
// reading. One replaced meanwhile by another start is opened afresh.
int open_lock(const std::string& path)
{
    for (int tries = 0; tries < 8; ++tries) {
        int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EACCES) return fd;
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0 || errno != ENOENT) return fd;
    }
    return -1;
}

// One the user cannot open at all (root's of mode 0600 after a run under
// sudo) is replaced by a fresh one of the user's, where the settings folder
// is the user's alone: there the file is no other user's lock. Starts at
// once take turns, holding the folder's own lock, so that none removes the
// file that another has just made and locked.
int replace_lock(const std::string& path)
{
    int dir = open(plat_settings_folder(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat st;
    if (dir < 0 || fstat(dir, &st) != 0 || st.st_uid != geteuid() || (st.st_mode & 077)) {
        if (dir >= 0) close(dir);
        return -1;
    }
    flock(dir, LOCK_EX);
    int fd = open_lock(path);
    // Another start may make the fresh file first: all lock that one.
    if (fd < 0 && errno == EACCES && unlink(path.c_str()) == 0) fd = open_lock(path);
    close(dir);
    return fd;
}
} // namespace

int plat_claim_single_instance(const char* name)
{
    std::string path = std::string(plat_settings_folder()) + "/" + name + ".lock";
    int fd = open_lock(path);
    if (fd < 0 && errno == EACCES) fd = replace_lock(path);
    if (fd < 0) return 1;  // no lock to be had: run rather than refuse
    // Another user who may open the lock file could hold the lock: one that
    // an older build left readable is closed to others when it is ours.
    struct stat st;
    if (fstat(fd, &st) == 0 && st.st_uid == geteuid() && (st.st_mode & 077)) fchmod(fd, st.st_mode & 07700);
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int held = errno == EWOULDBLOCK || errno == EAGAIN;
        close(fd);
        // A folder that cannot lock at all (ENOLCK, EOPNOTSUPP on network
        // folders) says nothing about another copy: run without the lock.
        if (!held) return 1;
        // A start that does nothing says why.
        std::string text = std::string(name) + " is already running.\n\nSwitch to its window rather than starting it again.";
        plat_message_box("Omnivar Message", text.c_str());
        return 0;
    }
    return 1;  // fd stays open: the lock lives as long as the process
}
