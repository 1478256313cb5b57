// The instance lock against the errors flock can give. The call is wrapped
// (the linker's --wrap) so that a folder whose locks fail can be had on any
// machine; a lock really held by another process goes through the system.
#include "platform/clock.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <fcntl.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
int lock_error;   // 0: the system's own answer
std::vector<std::string> boxes;

void record_box(const char*, const char* text)
{
    boxes.push_back(text);
}
} // namespace

extern "C" int __real_flock(int fd, int op);
extern "C" int __wrap_flock(int fd, int op)
{
    if (!lock_error) return __real_flock(fd, op);
    errno = lock_error;
    return -1;
}

class SingleInstance : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char folder[] = "/tmp/korvan_lock_XXXXXX";
        ASSERT_TRUE(mkdtemp(folder));
        setenv("XDG_CONFIG_HOME", folder, 1);
        plat_set_message_box_handler(record_box);
    }
    void SetUp() override
    {
        boxes.clear();
        lock_error = 0;
    }
};

// Only a lock that another process holds means another copy runs; a folder
// that cannot lock at all runs the program, without a word.
TEST_F(SingleInstance, OnlyALockHeldElsewhereMeansAlreadyRunning)
{
    const struct {
        const char* what;
        int error;
        int runs;
    } cases[] = {
        {"no locks on this folder (ENOLCK)", ENOLCK, 1},
        {"locking not supported (EOPNOTSUPP)", EOPNOTSUPP, 1},
        {"invalid operation (EINVAL)", EINVAL, 1},
        {"input/output error (EIO)", EIO, 1},
        {"interrupted (EINTR)", EINTR, 1},
        {"held by another process (EWOULDBLOCK)", EWOULDBLOCK, 0},
        {"held by another process (EAGAIN)", EAGAIN, 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        boxes.clear();
        lock_error = c.error;
        std::string name = "Program" + std::to_string(n++);
        EXPECT_EQ(plat_claim_single_instance(name.c_str()), c.runs) << c.what;
        if (c.runs) {
            EXPECT_TRUE(boxes.empty()) << c.what;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << c.what;
            EXPECT_EQ(boxes[0].rfind(name + " is already running.", 0), 0u) << boxes[0];
        }
    }
}

TEST_F(SingleInstance, ACopyRunningElsewhereKeepsTheSecondStartFromRunning)
{
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t pid = fork();
    if (pid == 0) {
        char c = plat_claim_single_instance("Held") ? 'y' : 'n';
        if (write(ready[1], &c, 1) != 1 || read(release[0], &c, 1) < 0) _exit(1);
        _exit(0);
    }
    char claimed = 0;
    ASSERT_EQ(read(ready[0], &claimed, 1), 1);
    ASSERT_EQ(claimed, 'y');
    EXPECT_EQ(plat_claim_single_instance("Held"), 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].rfind("Held is already running.", 0), 0u) << boxes[0];

    // Once that copy has ended, the next start runs.
    ASSERT_EQ(write(release[1], "x", 1), 1);
    int status = 0;
    waitpid(pid, &status, 0);
    boxes.clear();
    EXPECT_EQ(plat_claim_single_instance("Held"), 1);
    EXPECT_TRUE(boxes.empty());
}

namespace {
// A start in a process of its own as the user uid (root: 0): 'y' when it
// runs, 'n' when it is refused. It keeps what it claimed until released.
struct start {
    pid_t pid = -1;
    int release = -1;
    char answer = 0;
};

start start_as(uid_t uid, const char* name)
{
    start s;
    int ready[2], release[2];
    if (pipe(ready) != 0 || pipe(release) != 0) return s;
    s.pid = fork();
    if (s.pid == 0) {
        close(ready[0]);
        close(release[1]);
        if (uid != 0 && (setgid(uid) != 0 || setuid(uid) != 0)) _exit(3);
        char c = plat_claim_single_instance(name) ? 'y' : 'n';
        if (write(ready[1], &c, 1) != 1 || read(release[0], &c, 1) < 0) _exit(1);
        _exit(0);
    }
    close(ready[1]);
    close(release[0]);
    if (read(ready[0], &s.answer, 1) != 1) s.answer = '?';
    close(ready[0]);
    s.release = release[1];
    return s;
}

void end(start& s)
{
    close(s.release);
    int status = 0;
    waitpid(s.pid, &status, 0);
}

// The settings folder, given to the user uid as a start makes it for its
// user: the user's own, of mode 700, below a folder the user may enter.
std::string users_settings_folder(uid_t uid)
{
    const std::string folder = plat_settings_folder();
    chmod(folder.substr(0, folder.rfind('/')).c_str(), 0755);
    if (chown(folder.c_str(), uid, uid) != 0 || chmod(folder.c_str(), 0700) != 0) return "";
    return folder;
}
} // namespace

// A lock file the user cannot write (write-protected, or root's after a run
// under sudo) still keeps a second copy from running: the lock is taken
// through a descriptor opened for reading. One the user cannot open at all
// is replaced by a fresh one of the user's, in the user's own settings
// folder, which keeps other users out: the second start is refused all the
// same.
TEST_F(SingleInstance, ALockFileTheUserCannotWriteStillLocks)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to make files of another user";
    const uid_t user = 65534;
    const struct {
        const char* what;
        uid_t owner;
        mode_t mode;
        int replaced;   // by the first start: the user's, mode 600
    } cases[] = {
        {"root's, mode 644", 0, 0644, 0},
        {"root's, mode 444", 0, 0444, 0},
        {"the user's own, mode 444", user, 0444, 0},
        {"root's, mode 600", 0, 0600, 1},
        {"root's, mode 000", 0, 0000, 1},
        {"the user's own, mode 000", user, 0000, 1},
    };
    const std::string folder = users_settings_folder(user);
    ASSERT_FALSE(folder.empty());
    int n = 0;
    for (const auto& c : cases) {
        std::string name = "Guarded" + std::to_string(n++);
        std::string lock = folder + "/" + name + ".lock";
        int fd = open(lock.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        close(fd);
        ASSERT_EQ(chown(lock.c_str(), c.owner, c.owner), 0);
        ASSERT_EQ(chmod(lock.c_str(), c.mode), 0);

        start first = start_as(user, name.c_str());
        start second = start_as(user, name.c_str());
        EXPECT_EQ(first.answer, 'y') << c.what;
        EXPECT_EQ(second.answer, 'n') << c.what;
        end(second);
        end(first);
        // Once the first has ended, the next start runs.
        start third = start_as(user, name.c_str());
        EXPECT_EQ(third.answer, 'y') << c.what;
        end(third);
        struct stat st;
        ASSERT_EQ(stat(lock.c_str(), &st), 0);
        // The user's own is closed to others; root's stays as it is, unless replaced.
        EXPECT_EQ(st.st_uid, c.replaced ? user : c.owner) << c.what;
        EXPECT_EQ(st.st_mode & 07777, c.replaced ? 0600 : c.owner == user ? c.mode & 0700 : c.mode) << c.what;
    }
}

// Starts at once that all find root's lock of mode 600 run one copy: none
// removes the lock file that another has just made and locked.
TEST_F(SingleInstance, StartsAtOnceAfterRootsLockRunOneCopy)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to make files of another user";
    const uid_t user = 65534;
    const std::string folder = users_settings_folder(user);
    ASSERT_FALSE(folder.empty());
    for (int round = 0; round < 20; ++round) {
        const std::string name = "AtOnce" + std::to_string(round), lock = folder + "/" + name + ".lock";
        int fd = open(lock.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        close(fd);
        ASSERT_EQ(chown(lock.c_str(), 0, 0), 0);
        ASSERT_EQ(chmod(lock.c_str(), 0600), 0);
        // Each start waits for the word to go, then claims and reports.
        int go[2], said[2], release[2];
        ASSERT_EQ(pipe(go), 0);
        ASSERT_EQ(pipe(said), 0);
        ASSERT_EQ(pipe(release), 0);
        const int starts = 6;
        std::vector<pid_t> pids;
        for (int i = 0; i < starts; ++i) {
            pid_t pid = fork();
            if (pid == 0) {
                close(go[1]);
                close(said[0]);
                close(release[1]);
                char c = 0;
                if (setgid(user) != 0 || setuid(user) != 0 || read(go[0], &c, 1) != 1) _exit(3);
                c = plat_claim_single_instance(name.c_str()) ? 'y' : 'n';
                if (write(said[1], &c, 1) != 1 || read(release[0], &c, 1) < 0) _exit(1);
                _exit(0);
            }
            pids.push_back(pid);
        }
        close(go[0]);
        close(said[1]);
        close(release[0]);
        ASSERT_EQ(write(go[1], std::string((size_t)starts, 'g').data(), (size_t)starts), starts);
        std::string answers;
        char c = 0;
        while ((int)answers.size() < starts && read(said[0], &c, 1) == 1) answers += c;
        close(release[1]);
        for (pid_t pid : pids) {
            int status = 0;
            waitpid(pid, &status, 0);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        }
        close(go[1]);
        close(said[0]);
        EXPECT_EQ(std::count(answers.begin(), answers.end(), 'y'), 1) << "round " << round << ": " << answers;
        EXPECT_EQ(std::count(answers.begin(), answers.end(), 'n'), starts - 1) << "round " << round << ": " << answers;
    }
}

namespace {
// A start in a process of its own that finds its settings folder afresh,
// below `config` (XDG_CONFIG_HOME), as the user uid (0: as the tests run):
// 'y' when it runs, 'n' when it is refused.
char fresh_start(const std::string& config, uid_t uid, const char* name)
{
    int out[2];
    if (pipe(out) != 0) return '?';
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
        umask(022);
        if (uid != 0 && (setgroups(0, nullptr) != 0 || setgid(uid) != 0 || setuid(uid) != 0)) _exit(3);
        execl(CLAIM_INSTANCE, CLAIM_INSTANCE, name, (char*)nullptr);
        _exit(4);
    }
    close(out[1]);
    char answer = '?';
    if (read(out[0], &answer, 1) != 1) answer = '?';
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return answer;
}

mode_t mode_of(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 01000000;
}

// A home folder of the user uid that others may enter, as many systems make
// them: "<home>/.config" is not there yet.
std::string home_of(uid_t uid)
{
    char folder[] = "/tmp/korvan_home_XXXXXX";
    if (!mkdtemp(folder)) return "";
    chmod(folder, 0755);
    if (uid != 0 && chown(folder, uid, uid) != 0) return "";
    return folder;
}
} // namespace

// The settings folder and the instance lock are the user's alone, whether a
// start makes them or finds them left open (0755, 0644) by an older build:
// whoever could open the lock file could hold the lock.
TEST(SettingsFolder, TheFolderAndTheLockAreTheUsersAlone)
{
    for (int left_open : {0, 1}) {
        const std::string home = home_of(0);
        ASSERT_FALSE(home.empty());
        const std::string config = home + "/.config", folder = config + "/korvan", lock = folder + "/Private.lock";
        if (left_open) {
            ASSERT_EQ(mkdir(config.c_str(), 0755), 0);
            ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
            chmod(folder.c_str(), 0755);
            int fd = open(lock.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
            ASSERT_GE(fd, 0);
            fchmod(fd, 0644);
            close(fd);
        }
        EXPECT_EQ(fresh_start(config, 0, "Private"), 'y') << left_open;
        if (!left_open) {
            EXPECT_EQ(mode_of(config), 0700u);
        }
        EXPECT_EQ(mode_of(folder), 0700u) << left_open;
        EXPECT_EQ(mode_of(lock), 0600u) << left_open;
        std::filesystem::remove_all(home);
    }
}

// Another user on the machine cannot hold the lock to keep the user's
// program from starting: the lock file cannot even be opened by them.
TEST(SettingsFolder, AnotherUserCannotHoldTheLock)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to start as two users";
    const uid_t user = 4242, other = 4243;
    for (int left_open : {0, 1}) {
        const std::string home = home_of(user);
        ASSERT_FALSE(home.empty());
        const std::string config = home + "/.config", lock = config + "/korvan/Korvan.lock";
        if (left_open) {
            // As an older build left them.
            std::filesystem::create_directories(config + "/korvan");
            chmod(config.c_str(), 0755);
            chmod((config + "/korvan").c_str(), 0755);
            close(open(lock.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644));
            chmod(lock.c_str(), 0644);
            for (const std::string& p : {config, config + "/korvan", lock}) ASSERT_EQ(chown(p.c_str(), user, user), 0);
        }
        ASSERT_EQ(fresh_start(config, user, "Korvan"), 'y') << left_open;

        // The other user takes the lock where they can, and holds it.
        int ready[2], release[2];
        ASSERT_EQ(pipe(ready), 0);
        ASSERT_EQ(pipe(release), 0);
        pid_t pid = fork();
        if (pid == 0) {
            close(ready[0]);
            close(release[1]);
            if (setgroups(0, nullptr) != 0 || setgid(other) != 0 || setuid(other) != 0) _exit(3);
            int fd = open(lock.c_str(), O_RDONLY | O_CLOEXEC);
            char c = fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 'h' : '-';
            if (write(ready[1], &c, 1) != 1 || read(release[0], &c, 1) < 0) _exit(1);
            _exit(0);
        }
        close(ready[1]);
        close(release[0]);
        char held = '?';
        EXPECT_EQ(read(ready[0], &held, 1), 1);
        close(ready[0]);
        EXPECT_EQ(held, '-') << left_open;
        EXPECT_EQ(fresh_start(config, user, "Korvan"), 'y') << left_open;
        close(release[1]);
        int status = 0;
        waitpid(pid, &status, 0);
        std::filesystem::remove_all(home);
    }
}
