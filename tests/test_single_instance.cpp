// The instance lock against the errors flock can give. The call is wrapped
// (the linker's --wrap) so that a folder whose locks fail can be had on any
// machine; a lock really held by another process goes through the system.
#include "platform/clock.h"
#include "platform/window.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/file.h>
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
