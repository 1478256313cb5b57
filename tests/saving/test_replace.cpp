// Replacing a file, below the savers: the permissions a new file takes while
// other threads make files of their own, and the leftovers of killed saves.
#include "platform/file_replace.h"
#include "tests/support/scratch_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// A folder on a memory file system where there is one: many saves are quick there.
std::string scratch_folder()
{
    const char* base = fs::is_directory("/dev/shm") && access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    std::string pattern = std::string(base) + "/korvan_replace_XXXXXX";
    if (!mkdtemp(pattern.data())) return "";
    remove_at_exit(pattern);
    return pattern;
}

int save_new(const std::string& path, mode_t* mode)
{
    plat_replace r;
    int error = 0;
    if (!plat_replace_begin(path.c_str(), &r, &error)) return 0;
    if (write(r.fd, "new\n", 4) != 4) return 0;
    if (!plat_replace_commit(&r, &error)) return 0;
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return 0;
    *mode = st.st_mode & 07777;
    return 1;
}
} // namespace

// A new file takes the user's umask; and finding it out never opens the
// umask for a moment, when a file another thread makes (the log, a sound
// cache) would be left writable by everyone.
TEST(Replace, ANewFileTakesTheUmaskWithoutOpeningItToOtherThreads)
{
    std::string folder = scratch_folder();
    ASSERT_FALSE(folder.empty());
    const mode_t was = umask(022);
    for (mode_t mask : {022, 027, 077, 002, 0}) {
        umask(mask);
        mode_t mode = 0;
        ASSERT_TRUE(save_new(folder + "/new", &mode)) << std::oct << mask;
        EXPECT_EQ(mode, 0666 & ~mask) << std::oct << mask;
        fs::remove(folder + "/new");
    }

    umask(022);
    std::atomic<int> stop{0}, open_files{0}, made{0};
    std::thread other([&] {
        const std::string probe = folder + "/made by another thread";
        while (!stop) {
            int fd = open(probe.c_str(), O_CREAT | O_WRONLY | O_TRUNC | O_CLOEXEC, 0666);
            struct stat st;
            if (fd >= 0 && fstat(fd, &st) == 0 && (st.st_mode & 022)) ++open_files;
            if (fd >= 0) close(fd);
            unlink(probe.c_str());
            ++made;
        }
    });
    int saves = 0;
    for (; saves < 10000 && open_files == 0; ++saves) {
        mode_t mode = 0;
        ASSERT_TRUE(save_new(folder + "/new", &mode));
        fs::remove(folder + "/new");
    }
    stop = 1;
    other.join();
    umask(was);
    EXPECT_EQ(open_files, 0) << "after " << saves << " saves, " << made << " files made meanwhile";
}

// A save that takes minutes (a stalled network folder, a disk that hangs)
// holds the lock on its temporary file: another save of the same file that
// ends meanwhile leaves that file alone, though it looks like a killed
// save's leftover, and the slow save still puts its file in place.
TEST(Replace, ASaveUnderWayForMinutesKeepsItsTemporaryFile)
{
    const std::string folder = scratch_folder();
    ASSERT_FALSE(folder.empty());
    const std::string path = folder + "/file";
    plat_replace slow;
    int error = 0;
    ASSERT_TRUE(plat_replace_begin(path.c_str(), &slow, &error)) << error;
    ASSERT_EQ(write(slow.fd, "slow\n", 5), 5);
    const time_t then = time(nullptr) - 600;
    const struct timespec times[2] = {{then, 0}, {then, 0}};
    ASSERT_EQ(futimens(slow.fd, times), 0);

    mode_t mode = 0;
    ASSERT_TRUE(save_new(path, &mode));
    EXPECT_TRUE(fs::exists(slow.temp)) << "the other save removed the slow save's file";
    EXPECT_TRUE(plat_replace_commit(&slow, &error)) << error;
    std::string bytes(16, 0);
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    bytes.resize((size_t)std::max<ssize_t>(0, read(fd, bytes.data(), bytes.size())));
    close(fd);
    EXPECT_EQ(bytes, "slow\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}
