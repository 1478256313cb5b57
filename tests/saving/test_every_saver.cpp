// Every saver of the suite against the failures a user meets: a folder that
// refuses the file, a write that fails part-way, a name the file system
// refuses, a file write-protected by its mode. Each save runs in a program of its own (the savers' programs link
// apart), started with the failure in force: a folder made read-only, entered
// as the user "nobody" when the tests run as root (root writes anywhere); a
// file-size limit with SIGXFSZ ignored, so that a write fails with EFBIG.
// Who else may read or write a file is set and read in its access list as
// the system stores it (no tool of the system's needed).
#include "tests/support/child_process.h"
#include "tests/support/scratch_files.h"

#include <gtest/gtest.h>

#include <endian.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const char* const SQUARE = "additional nav data/+030-120/+033-119.env";

struct saver {
    const char* program;   // the helper that runs it
    const char* name;      // as the helper knows it
    const char* file;      // the file it saves, below a program folder
    std::string header;
    int any_name;          // its path can be any name (chosen by the user or set by the test)
};

const saver savers[] = {
    {SAVE_KORVAN, "aircraft", "Mine.acf", std::string("i\x2e\0\0\0", 5), 1},
    {SAVE_SECTRA, "airfoil", "Mine.afl", "I\n363 version\n1234 device type code\n", 1},
    {SAVE_SECTRA, "flap", "Mine.flp", "I\n363 version\n2345 device type code\n", 1},
    {SAVE_GELVANI, "terrain", SQUARE, std::string("i\x04\0\0\0", 5), 0},
    {SAVE_GELVANI, "apt_dat", "apt_dat", "I\n354 version\n354 version code 2\n", 1},
    {SAVE_GELVANI, "nav_dat", "nav_dat", "I\n354 version\n354 version code 2\n", 1},
    {SAVE_KORVAN, "preferences", "Korvan 4.prf", "I\n466 version\nTrainer.acf\n", 1},
    {SAVE_GELVANI, "preferences", "Gelvani.prf", "I\n464 version\n33.000000 dat\n", 1},
    {SAVE_KORVAN, "situation", "Mine.sit", "I\n466 version\nTrainer.acf\n", 1},
};

enum failure {
    NONE, READ_ONLY_FOLDER, WRITE_FAILS_PART_WAY, NAME_TOO_LONG, OTHER_USER, GROUP_MEMBER, AS_OWNER, OWNER_IN_GROUP
};

// Users with no account here, and a group of theirs: GROUP_MEMBER saves as
// MEMBER, in the group "users" and in SHARED_GROUP; AS_OWNER as OWNER in its
// own group alone, OWNER_IN_GROUP in SHARED_GROUP besides.
const uid_t OWNER = 4242, MEMBER = 4243;
const gid_t SHARED_GROUP = 4300, USERS = 100;

// Enters the user uid with its own group and these groups besides.
int become(uid_t uid, std::vector<gid_t> groups)
{
    return setgroups(groups.size(), groups.data()) == 0 && setgid(uid) == 0 && setuid(uid) == 0;
}

// 1 when the user uid, in these groups, opens the file so.
int opens_as(uid_t uid, std::vector<gid_t> groups, const std::string& path, int flags)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (!become(uid, groups)) _exit(3);
        _exit(open(path.c_str(), flags | O_CLOEXEC) >= 0 ? 0 : 4);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// An access list as the system stores it, its entries in the system's
// order: owner, users, group, groups, mask, others.
struct acl_entry {
    int tag, perm;
    uint32_t id = ACL_UNDEFINED_ID;
};

std::string acl_bytes(const std::vector<acl_entry>& entries)
{
    std::string bytes(sizeof(posix_acl_xattr_header), 0);
    const uint32_t version = htole32(POSIX_ACL_XATTR_VERSION);
    memcpy(&bytes[0], &version, sizeof version);
    for (const acl_entry& e : entries) {
        posix_acl_xattr_entry raw;
        raw.e_tag = htole16((uint16_t)e.tag);
        raw.e_perm = htole16((uint16_t)e.perm);
        raw.e_id = htole32(e.id);
        bytes.append((const char*)&raw, sizeof raw);
    }
    return bytes;
}

const char ACCESS_ACL[] = "system.posix_acl_access";
const char DEFAULT_ACL[] = "system.posix_acl_default";

// The file's list of that name; empty when it has none.
std::string acl_of(const std::string& path, const char* name)
{
    std::string bytes(1024, 0);
    ssize_t n = getxattr(path.c_str(), name, &bytes[0], bytes.size());
    bytes.resize(n > 0 ? (size_t)n : 0);
    return bytes;
}

std::string bytes_of(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void put(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::set<std::string> names_in(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

class EverySaver : public ::testing::Test {
protected:
    std::string root;

    void SetUp() override
    {
        char pattern[] = "/tmp/korvan_saves_XXXXXX";
        ASSERT_TRUE(mkdtemp(pattern));
        root = pattern;
        remove_at_exit(root);
        // Another user must reach the folders below it.
        chmod(root.c_str(), 0755);
    }

    // A program folder of its own: the file's path in it, its folders made.
    std::string target_in(const std::string& folder, const std::string& file, mode_t mode = 0755)
    {
        std::string path = root + "/" + folder + "/" + file;
        fs::create_directories(fs::path(path).parent_path());
        for (fs::path p = fs::path(path).parent_path(); p.string().size() > root.size(); p = p.parent_path())
            chmod(p.c_str(), mode);
        return path;
    }

    // Runs one saver's program: the first save under the failure, the second
    // after it ("-": none). What it prints and the notices it shows, in one
    // pipe: a file would meet the size limit too.
    std::string run(const saver& s, failure f, const std::string& first, const std::string& second)
    {
        int pipe_fds[2];
        if (pipe(pipe_fds) != 0) return "no pipe";
        pid_t pid = fork();
        if (pid == 0) {
            dup2(pipe_fds[1], 1);
            dup2(pipe_fds[1], 2);
            close(pipe_fds[0]);
            if ((f == READ_ONLY_FOLDER || f == OTHER_USER) && geteuid() == 0 &&
                (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(3);
            if (f == GROUP_MEMBER && !become(MEMBER, {USERS, SHARED_GROUP})) _exit(3);
            if (f == AS_OWNER && !become(OWNER, {})) _exit(3);
            if (f == OWNER_IN_GROUP && !become(OWNER, {SHARED_GROUP})) _exit(3);
            if (f == WRITE_FAILS_PART_WAY) limit_file_size(16);   // the header, then no more
            execl(s.program, s.program, s.name, first.c_str(), second.c_str(), (char*)nullptr);
            _exit(4);
        }
        close(pipe_fds[1]);
        int status = 0;
        std::string said = output_of(pid, pipe_fds[0], &status);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << s.name << " ended with " << status;
        return said;
    }

    // 1 when the run printed these results of its saves, in this order.
    static int results(const std::string& said, const char* first, const char* second)
    {
        size_t a = first ? said.find(first) : 0;
        size_t b = said.find(second);
        return a != std::string::npos && b != std::string::npos && a <= b;
    }

    // A save as the second of a run, as the reference was made; 1 on success.
    int save_second(const saver& s, const std::string& path)
    {
        static int n = 0;
        std::string said = run(s, NONE, target_in("first" + std::to_string(n++), s.file), path);
        return results(said, "first 1\n", "second 1\n");
    }

    // What the saver writes as the second save of a run that met no failure
    // (the airfoil editor carries its precision from one file to the next).
    std::string reference(const saver& s)
    {
        std::string first = target_in("reference/first", s.file);
        std::string path = target_in("reference/second", s.file);
        std::string said = run(s, NONE, first, path);
        EXPECT_TRUE(results(said, "first 1\n", "second 1\n")) << s.name << said;
        return bytes_of(path);
    }
};

// Equal bytes, or where they part.
::testing::AssertionResult same_bytes(const std::string& got, const std::string& want)
{
    if (got == want) return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
    size_t from = at < 40 ? 0 : at - 40;
    return ::testing::AssertionFailure() << got.size() << " bytes, " << want.size() << " wanted; they part at byte "
                                         << at << ": \"" << got.substr(from, 80) << "\" for \""
                                         << want.substr(from, 80) << "\"";
}

std::string label(const saver& s)
{
    return std::string(fs::path(s.program).filename().string()) + " " + s.name;
}
} // namespace

TEST_F(EverySaver, FailureKeepsTheOldFileAndTheNextSaveIsWhole)
{
    const struct {
        failure f;
        const char* what;
        const char* reason;   // what the system reported, named in the notice
    } failures[] = {
        {READ_ONLY_FOLDER, "read-only folder", "Permission denied"},
        {WRITE_FAILS_PART_WAY, "write failing part-way", "File too large"},
        {NAME_TOO_LONG, "name of 256 bytes", "File name too long"},
    };
    const std::string old_bytes = "the file as it was\n";
    int n = 0;
    for (const saver& s : savers) {
        std::string right = reference(s);
        ASSERT_EQ(right.compare(0, s.header.size(), s.header), 0) << label(s);
        for (const auto& c : failures) {
            if (c.f == NAME_TOO_LONG && !s.any_name) continue;
            std::string case_name = label(s) + ", " + c.what;
            std::string folder = "case" + std::to_string(n++);
            std::string file = c.f == NAME_TOO_LONG ? std::string(252, 'n') + ".sav" : s.file;
            std::string target = target_in(folder + "/failing", file);
            std::string dir = fs::path(target).parent_path().string();
            if (c.f != NAME_TOO_LONG) put(target, old_bytes);
            if (c.f == READ_ONLY_FOLDER) {
                // The folder alone refuses: the file itself is writable for anyone.
                chmod(target.c_str(), 0666);
                chmod(dir.c_str(), 0555);
            }
            std::string next = target_in(folder + "/next", s.file, 0777);

            std::string said = run(s, c.f, target, next);
            chmod(dir.c_str(), 0755);
            EXPECT_TRUE(results(said, "first 0\n", "second 1\n")) << case_name << "\n" << said;
            // The notice names the file and the system's reason.
            EXPECT_NE(said.find("I could not save the file!"), std::string::npos) << case_name << "\n" << said;
            EXPECT_NE(said.find(target), std::string::npos) << case_name << "\n" << said;
            EXPECT_NE(said.find(c.reason), std::string::npos) << case_name << "\n" << said;
            // Advice about terrain squares belongs to a square's missing folder alone.
            EXPECT_EQ(said.find(".env files"), std::string::npos) << case_name << "\n" << said;
            // The old file whole, and nothing else left beside it.
            if (c.f == NAME_TOO_LONG) {
                EXPECT_TRUE(names_in(dir).empty()) << case_name;
            } else {
                EXPECT_EQ(bytes_of(target), old_bytes) << case_name;
                EXPECT_EQ(names_in(dir), std::set<std::string>{fs::path(target).filename().string()}) << case_name;
            }
            // The next save of the same run writes the right bytes.
            EXPECT_TRUE(same_bytes(bytes_of(next), right)) << case_name;
            EXPECT_EQ(names_in(fs::path(next).parent_path().string()).size(), 1u) << case_name;
        }
    }
}

TEST_F(EverySaver, KeepsThePermissionsAndTheLinkOfTheFileItReplaces)
{
    int n = 0;
    for (const saver& s : savers) {
        std::string right = reference(s);
        std::string folder = "case" + std::to_string(n++);

        for (mode_t mode : {0600, 0640, 0664}) {
            std::string path = target_in(folder + "/own" + std::to_string(mode), s.file);
            put(path, "old\n");
            chmod(path.c_str(), mode);
            EXPECT_TRUE(save_second(s, path)) << label(s);
            struct stat after;
            stat(path.c_str(), &after);
            EXPECT_EQ(after.st_mode & 07777, mode) << label(s) << " " << path;
            EXPECT_TRUE(same_bytes(bytes_of(path), right)) << label(s);
        }

        // A link stays a link; the file it names is saved.
        std::string link = target_in(folder + "/linked", s.file);
        std::string real = target_in(folder + "/real", "kept elsewhere");
        put(real, "old\n");
        fs::create_symlink(fs::relative(real, fs::path(link).parent_path()), link);
        EXPECT_TRUE(save_second(s, link)) << label(s);
        EXPECT_TRUE(fs::is_symlink(link)) << label(s);
        EXPECT_TRUE(same_bytes(bytes_of(real), right)) << label(s);
        EXPECT_EQ(names_in(fs::path(link).parent_path().string()).size(), 1u) << label(s);
        EXPECT_EQ(names_in(fs::path(real).parent_path().string()).size(), 1u) << label(s);
    }
}

// A name the file system takes is saved, up to its longest.
TEST_F(EverySaver, NamesUpTo255BytesAreSaved)
{
    int n = 0;
    for (const saver& s : savers) {
        if (!s.any_name) continue;
        std::string right = reference(s);
        for (int length : {251, 252, 255}) {
            std::string path = target_in("case" + std::to_string(n++), std::string((size_t)length, 'x'));
            EXPECT_TRUE(save_second(s, path)) << label(s) << " " << length;
            EXPECT_TRUE(same_bytes(bytes_of(path), right)) << label(s) << " " << length;
            EXPECT_EQ(names_in(fs::path(path).parent_path().string()).size(), 1u) << label(s);
        }
    }
}

// A file whose mode lets the user not write it (write-protected with chmod
// a-w, or another user's file writable by its owner alone) is refused with
// the notice naming it, and kept as it was, in a folder that would allow its
// replacement; root is refused too. Saved under another name, it is written.
TEST_F(EverySaver, AWriteProtectedFileIsKeptAndSaveAsStillWorks)
{
    const struct {
        const char* what;
        mode_t mode;
        failure f;     // OTHER_USER: saved by "nobody" (root runs the tests)
        int linked;    // saved through a link to it
    } cases[] = {
        {"mode 444", 0444, NONE, 0},
        {"mode 400", 0400, NONE, 0},
        {"mode 555", 0555, NONE, 0},
        {"mode 444 through a link", 0444, NONE, 1},
        {"another user's file of mode 644", 0644, OTHER_USER, 0},
        {"another user's file of mode 664", 0664, OTHER_USER, 0},
    };
    // The user may flag a file of their own; another user's is its owner's.
    auto cause_named = [](failure f) { return f == OTHER_USER ? "belongs to another user" : "read-only"; };
    const std::string old_bytes = "the finished design\n";
    int n = 0;
    for (const saver& s : savers) {
        std::string right = reference(s);
        for (const auto& c : cases) {
            if (c.f == OTHER_USER && geteuid() != 0) continue;
            std::string case_name = label(s) + ", " + c.what;
            std::string folder = "case" + std::to_string(n++);
            std::string file = target_in(folder + "/kept", s.file, 0777);
            put(file, old_bytes);
            chmod(file.c_str(), c.mode);
            std::string target = file;
            if (c.linked) {
                target = target_in(folder + "/linked", s.file, 0777);
                fs::create_symlink(file, target);
            }
            std::string next = target_in(folder + "/next", s.file, 0777);

            std::string said = run(s, c.f, target, next);
            EXPECT_TRUE(results(said, "first 0\n", "second 1\n")) << case_name << "\n" << said;
            EXPECT_NE(said.find("I could not save the file!"), std::string::npos) << case_name << "\n" << said;
            EXPECT_NE(said.find(target), std::string::npos) << case_name << "\n" << said;
            EXPECT_NE(said.find(cause_named(c.f)), std::string::npos) << case_name << "\n" << said;
            EXPECT_EQ(said.find(".env files"), std::string::npos) << case_name << "\n" << said;
            struct stat after;
            ASSERT_EQ(stat(file.c_str(), &after), 0) << case_name;
            EXPECT_EQ(after.st_mode & 07777, c.mode) << case_name;
            EXPECT_EQ(bytes_of(file), old_bytes) << case_name;
            EXPECT_EQ(names_in(fs::path(file).parent_path().string()).size(), 1u) << case_name;
            if (c.linked) {
                EXPECT_TRUE(fs::is_symlink(target)) << case_name;
            }
            EXPECT_TRUE(same_bytes(bytes_of(next), right)) << case_name;
        }
    }
}

// A file shared in a group, saved by another member of that group: only
// root may give the file back to its owner, but a member may keep the group,
// and the owner, in that group, writes it still. Where the owner would lose
// it (the group cannot be kept, it may not write the file, or the owner is
// not in the group), the save is refused as for another user's file and the
// file kept as it was.
TEST_F(EverySaver, AFileSharedInAGroupStaysItsOwners)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to save as another member of a group";
    // "daemon", when it has an account here outside the group "users".
    int daemon_outside_users = 0;
    if (const struct passwd* pw = getpwnam("daemon")) {
        gid_t groups[64];
        int count = 64;
        daemon_outside_users = pw->pw_gid != USERS && getgrouplist("daemon", pw->pw_gid, groups, &count) >= 0 &&
                               std::find(groups, groups + count, USERS) == groups + count;
    }
    const uid_t daemon_uid = daemon_outside_users ? getpwnam("daemon")->pw_uid : 0;
    const struct {
        const char* what;
        uid_t owner;
        gid_t group;
        mode_t mode;
        int saved;
    } cases[] = {
        {"the group's, mode 664", OWNER, SHARED_GROUP, 0664, 1},
        {"the group's, mode 660", OWNER, SHARED_GROUP, 0660, 1},
        {"the group's, mode 2664", OWNER, SHARED_GROUP, 02664, 1},
        {"another group's, mode 666", OWNER, SHARED_GROUP + 1, 0666, 0},
        {"daemon:users, mode 664, daemon outside users", daemon_uid, USERS, 0664, 0},
    };
    const std::string old_bytes = "the group's design\n";
    int n = 0;
    std::set<std::string> programs;
    for (const saver& s : savers) {
        // The owner is kept below every saver: one of each program's will do.
        if (!programs.insert(s.program).second) continue;
        std::string right = reference(s);
        for (const auto& c : cases) {
            if (c.owner == 0) continue;
            std::string case_name = label(s) + ", " + c.what;
            std::string folder = "case" + std::to_string(n++);
            std::string file = target_in(folder + "/shared", s.file, 0777);
            put(file, old_bytes);
            ASSERT_EQ(chown(file.c_str(), c.owner, c.group), 0);
            ASSERT_EQ(chmod(file.c_str(), c.mode), 0);
            // Saved second in its run, as the reference was.
            std::string before = target_in(folder + "/before", s.file, 0777);

            std::string said = run(s, GROUP_MEMBER, before, file);
            struct stat after;
            ASSERT_EQ(stat(file.c_str(), &after), 0) << case_name;
            EXPECT_EQ(after.st_gid, c.group) << case_name;
            EXPECT_EQ(after.st_mode & 07777, c.mode) << case_name;
            EXPECT_EQ(names_in(fs::path(file).parent_path().string()).size(), 1u) << case_name;
            if (c.saved) {
                EXPECT_TRUE(results(said, "first 1\n", "second 1\n")) << case_name << "\n" << said;
                EXPECT_TRUE(same_bytes(bytes_of(file), right)) << case_name;
                // The owner, a member of the group, writes the file still.
                EXPECT_TRUE(opens_as(c.owner, {c.group}, file, O_WRONLY | O_APPEND)) << case_name;
            } else {
                EXPECT_TRUE(results(said, "first 1\n", "second 0\n")) << case_name << "\n" << said;
                EXPECT_NE(said.find("belongs to another user"), std::string::npos) << case_name << "\n" << said;
                EXPECT_NE(said.find(file), std::string::npos) << case_name << "\n" << said;
                EXPECT_EQ(after.st_uid, c.owner) << case_name;
                EXPECT_EQ(bytes_of(file), old_bytes) << case_name;
            }
        }
    }
}

// The user's own file in a group the user is not in (added to it since
// logging in, so not yet among the user's groups) stays in that group: saved
// into the user's own group, it would be taken from the group's members. The
// save is refused in words and the file kept; once in the group, the user
// saves it.
TEST_F(EverySaver, TheUsersOwnFileStaysInItsGroup)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to save as a user outside a group";
    const struct {
        const char* what;
        mode_t mode;
        failure f;
        int saved;
    } cases[] = {
        {"mode 664, the user not in the group", 0664, AS_OWNER, 0},
        {"mode 644, the user not in the group", 0644, AS_OWNER, 0},
        {"mode 2664, the user not in the group", 02664, AS_OWNER, 0},
        {"mode 664, the user in the group", 0664, OWNER_IN_GROUP, 1},
    };
    const std::string old_bytes = "the club's design\n";
    int n = 0;
    for (const saver& s : savers) {
        for (const auto& c : cases) {
            std::string case_name = label(s) + ", " + c.what;
            std::string file = target_in("case" + std::to_string(n++), s.file, 0777);
            put(file, old_bytes);
            ASSERT_EQ(chown(file.c_str(), OWNER, SHARED_GROUP), 0);
            ASSERT_EQ(chmod(file.c_str(), c.mode), 0);

            std::string said = run(s, c.f, "-", file);
            struct stat after;
            ASSERT_EQ(stat(file.c_str(), &after), 0) << case_name;
            EXPECT_EQ(after.st_uid, OWNER) << case_name;
            EXPECT_EQ(after.st_gid, SHARED_GROUP) << case_name;
            EXPECT_EQ(after.st_mode & 07777, c.mode) << case_name;
            EXPECT_EQ(names_in(fs::path(file).parent_path().string()).size(), 1u) << case_name;
            if (c.saved) {
                EXPECT_TRUE(results(said, nullptr, "second 1\n")) << case_name << "\n" << said;
                EXPECT_NE(bytes_of(file), old_bytes) << case_name;
            } else {
                EXPECT_TRUE(results(said, nullptr, "second 0\n")) << case_name << "\n" << said;
                EXPECT_NE(said.find("I could not save the file!"), std::string::npos) << case_name << "\n" << said;
                EXPECT_NE(said.find(file), std::string::npos) << case_name << "\n" << said;
                EXPECT_NE(said.find("shared with a group you are not in"), std::string::npos)
                    << case_name << "\n" << said;
                EXPECT_EQ(bytes_of(file), old_bytes) << case_name;
            }
            // The group's members write it still.
            if (c.mode & S_IWGRP) {
                EXPECT_TRUE(opens_as(MEMBER, {SHARED_GROUP}, file, O_WRONLY | O_APPEND)) << case_name;
            }
        }
    }
}

// A file its owner shares through its access list (a user given write, a
// group given read) keeps the list when saved, its mask too: the user given
// write writes it still. In a folder whose default list gives files made
// there to others, a new file takes what any file made there takes, and a
// file without a list of its own gets none from the folder.
TEST_F(EverySaver, TheFileKeepsWhoElseMayReadAndWriteIt)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to save as the file's owner";
    const std::string probe = root + "/probe";
    put(probe, "");
    const std::string minimal = acl_bytes({{ACL_USER_OBJ, 6}, {ACL_GROUP_OBJ, 4}, {ACL_OTHER, 4}});
    if (setxattr(probe.c_str(), ACCESS_ACL, minimal.data(), minimal.size(), 0) != 0)
        GTEST_SKIP() << "the file system of " << root << " keeps no access lists: " << strerror(errno);
    fs::remove(probe);

    const std::string shared = acl_bytes({{ACL_USER_OBJ, 6},
                                          {ACL_USER, 6, MEMBER},
                                          {ACL_GROUP_OBJ, 4},
                                          {ACL_GROUP, 4, SHARED_GROUP},
                                          {ACL_MASK, 6},
                                          {ACL_OTHER, 0}});
    const std::string inherited =
        acl_bytes({{ACL_USER_OBJ, 7}, {ACL_USER, 6, MEMBER}, {ACL_GROUP_OBJ, 5}, {ACL_MASK, 7}, {ACL_OTHER, 0}});
    enum kind { SHARED_FILE, FILE_WITHOUT_LIST, NEW_FILE };
    const struct {
        const char* what;
        kind k;
        const std::string* folder_default;
    } cases[] = {
        {"a file shared through its list", SHARED_FILE, nullptr},
        {"the same, in a folder with a default list", SHARED_FILE, &inherited},
        {"a file without a list, in a folder with a default list", FILE_WITHOUT_LIST, &inherited},
        {"a new file in a folder with a default list", NEW_FILE, &inherited},
    };
    int n = 0;
    for (const saver& s : savers) {
        for (const auto& c : cases) {
            std::string case_name = label(s) + ", " + c.what;
            std::string file = target_in("case" + std::to_string(n++), s.file, 0777);
            const std::string dir = fs::path(file).parent_path().string();
            if (c.folder_default) {
                ASSERT_EQ(setxattr(dir.c_str(), DEFAULT_ACL, c.folder_default->data(), c.folder_default->size(), 0),
                          0)
                    << strerror(errno);
            }
            // What any file made there takes, for the new one.
            const std::string made_there = dir + "/made there";
            if (c.k == NEW_FILE) close(open(made_there.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0666));
            if (c.k != NEW_FILE) {
                put(file, "old\n");
                ASSERT_EQ(chown(file.c_str(), OWNER, OWNER), 0);
                ASSERT_EQ(chmod(file.c_str(), 0640), 0);
                ASSERT_TRUE(removexattr(file.c_str(), ACCESS_ACL) == 0 || errno == ENODATA) << strerror(errno);
            }
            if (c.k == SHARED_FILE) {
                ASSERT_EQ(setxattr(file.c_str(), ACCESS_ACL, shared.data(), shared.size(), 0), 0) << strerror(errno);
            }
            const std::string list_before = acl_of(file, ACCESS_ACL);

            std::string said = run(s, AS_OWNER, "-", file);
            EXPECT_TRUE(results(said, nullptr, "second 1\n")) << case_name << "\n" << said;
            struct stat after;
            ASSERT_EQ(stat(file.c_str(), &after), 0) << case_name;
            if (c.k == SHARED_FILE) {
                EXPECT_EQ(acl_of(file, ACCESS_ACL), list_before) << case_name;
                EXPECT_EQ(after.st_mode & 07777, 0660u) << case_name;   // the mask shows as the group's bits
                EXPECT_TRUE(opens_as(MEMBER, {}, file, O_WRONLY | O_APPEND)) << case_name;
            } else if (c.k == FILE_WITHOUT_LIST) {
                EXPECT_EQ(acl_of(file, ACCESS_ACL), "") << case_name;
                EXPECT_EQ(after.st_mode & 07777, 0640u) << case_name;
                EXPECT_FALSE(opens_as(MEMBER, {}, file, O_RDONLY)) << case_name;
            } else {
                struct stat made;
                ASSERT_EQ(stat(made_there.c_str(), &made), 0);
                EXPECT_EQ(acl_of(file, ACCESS_ACL), acl_of(made_there, ACCESS_ACL)) << case_name;
                EXPECT_NE(acl_of(file, ACCESS_ACL), "") << case_name;
                EXPECT_EQ(after.st_mode & 07777, made.st_mode & 07777) << case_name;
                EXPECT_TRUE(opens_as(MEMBER, {}, file, O_WRONLY | O_APPEND)) << case_name;
                fs::remove(made_there);
            }
            EXPECT_EQ(names_in(dir).size(), 1u) << case_name;
        }
    }
}

// A save killed part-way leaves its temporary file beside the file (hidden,
// with the program's mark). The next save of that file that succeeds removes
// those of its own name that its user's saves left, a few minutes old, in
// whatever mode they were left: the temporary file's own, the file's once the
// commit gave it that (killed while it flushed), or the one mode a FAT stick
// shows for every file (0755 there; a FAT file system cannot be mounted
// where the tests run, so its leftover is made with that mode here). A save
// under way (fresh, or holding its lock however long it takes, in either
// mode), the user's own files named like temporary ones, another user's file,
// a link and a folder stay.
TEST_F(EverySaver, ASaveRemovesOnlyTheLeftoversOfKilledSavesOfItsFile)
{
    enum kind { FILE, OTHER_USERS, LOCKED, LINK, FOLDER };
    int n = 0;
    for (const saver& s : savers) {
        std::string path = target_in("case" + std::to_string(n++), s.file);
        put(path, "old\n");
        chmod(path.c_str(), 0644);
        const std::string dir = fs::path(path).parent_path().string(), name = fs::path(path).filename().string();
        const std::string temp = "." + name + ".korvan-tmp-";
        const struct {
            std::string name;
            kind k;
            mode_t mode;
            int minutes_old;
            int removed;
        } files[] = {
            {temp + "a1B2c3", FILE, 0600, 10, 1},
            {temp + "XyZ789", FILE, 0600, 60 * 24 * 30, 1},
            {temp + "m0d644", FILE, 0644, 10, 1},        // killed after the commit's mode change
            {temp + "f4tF5x", FILE, 0755, 10, 1},        // on a FAT stick
            {temp + "Q9w8E7", FILE, 0600, 0, 0},         // a save taking its lock
            {temp + "L0ck3d", LOCKED, 0600, 10, 0},      // a save under way, stalled
            {temp + "L0ck44", LOCKED, 0644, 10, 0},      // ... stalled in its commit
            {temp + "0th3rU", OTHER_USERS, 0600, 10, 0},
            {temp + "l1nk00", LINK, 0777, 10, 0},
            {temp + "d1r000", FOLDER, 0600, 10, 0},
            {temp + "a1B2c", FILE, 0644, 10, 0},         // not a name a save gives
            {temp + "a1B2c3.kept", FILE, 0644, 10, 0},
            {".Other" + name + ".korvan-tmp-a1B2c3", FILE, 0644, 10, 0},
            {name + ".tmp-backup", FILE, 0644, 10, 0},   // the user's own copies
            {name + ".tmp-150424", FILE, 0644, 10, 0},
            {name + ".tmp-a1B2c3", FILE, 0600, 10, 0},
        };
        std::vector<int> locks;
        // Another user's file can be had only where the tests run as root.
        auto left_out = [](kind k) { return k == OTHER_USERS && geteuid() != 0; };
        for (const auto& f : files) {
            if (left_out(f.k)) continue;
            const std::string at = dir + "/" + f.name;
            if (f.k == LINK) {
                put(dir + "/linked", "kept\n");
                fs::create_symlink("linked", at);
            } else if (f.k == FOLDER) {
                fs::create_directory(at);
                chmod(at.c_str(), f.mode);
            } else {
                put(at, std::string(1000, 'x'));
                chmod(at.c_str(), f.mode);
            }
            if (f.k == OTHER_USERS) {
                ASSERT_EQ(chown(at.c_str(), 65534, 65534), 0);
            }
            if (f.k == LOCKED) {
                int fd = open(at.c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(fd, 0);
                ASSERT_EQ(flock(fd, LOCK_EX), 0);
                locks.push_back(fd);
            }
            const time_t then = time(nullptr) - 60 * (time_t)f.minutes_old;
            const struct timespec times[2] = {{then, 0}, {then, 0}};
            ASSERT_EQ(utimensat(AT_FDCWD, at.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << f.name;
        }
        EXPECT_TRUE(save_second(s, path)) << label(s);
        for (const auto& f : files) {
            if (left_out(f.k)) continue;
            EXPECT_EQ(fs::exists(fs::symlink_status(dir + "/" + f.name)), !f.removed) << label(s) << " " << f.name;
        }
        EXPECT_TRUE(fs::exists(dir + "/linked")) << label(s);
        for (int fd : locks) close(fd);
    }
}
