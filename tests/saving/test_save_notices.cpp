// The notice of a save that failed, cause by cause, as the user meets it:
// each names what really happened and what the user can do about it, and
// says nothing that is not so. Each save runs in a process of its own, with
// its cause in force (another user, a size limit); what it shows is read
// from its output. The save at the program's end says what was lost. A file
// system that refuses a file's access list is had by wrapping fsetxattr.
#include "platform/file_replace.h"
#include "platform/window.h"
#include "tests/support/child_process.h"
#include "tests/support/scratch_files.h"
#include "toolkit/HL_FILE.h"
#include "toolkit/HL_TYPES.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {
std::string folder;   // where the files of a case lie
const std::string old_bytes = "the file as it was\n";
const std::string other_bytes = "the other program's version\n";

std::string bytes_of(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

void put(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The temporary file of the save under way, beside the file.
std::string temp_of_save(const std::string& file)
{
    const std::string start = "." + fs::path(file).filename().string() + ".";
    std::error_code none;
    for (const auto& e : fs::directory_iterator(fs::path(file).parent_path(), none))
        if (e.path().filename().string().rfind(start, 0) == 0) return e.path().string();
    return "";
}

// Another program puts its own version in place the moment after this
// save's (the linker's --wrap of rename): the two saves meet.
int replace_after_rename;
} // namespace

extern "C" int __real_rename(const char* from, const char* to);
extern "C" int __wrap_rename(const char* from, const char* to)
{
    int result = __real_rename(from, to);
    if (result == 0 && replace_after_rename) {
        std::string theirs = std::string(to) + ".theirs";
        put(theirs, other_bytes);
        __real_rename(theirs.c_str(), to);
    }
    return result;
}

// A file system that keeps no access list given to a file.
int refuse_access_lists;

extern "C" int __real_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags);
extern "C" int __wrap_fsetxattr(int fd, const char* name, const void* value, size_t size, int flags)
{
    if (!refuse_access_lists) return __real_fsetxattr(fd, name, value, size, flags);
    errno = EOPNOTSUPP;
    return -1;
}

namespace {
enum cause {
    FULL_DISK, WRITE_PROTECTED, OTHER_USERS_FILE, REPLACED_AT_ONCE, TEMP_REMOVED, FOLDER_MISSING, GROUP_NOT_KEPT,
    ACCESS_NOT_KEPT
};

// The user's own file in a group the user is not in, for GROUP_NOT_KEPT.
const uid_t USER = 65534;
const gid_t CLUB = 4300;

// The file shared with the user 4243 through its access list, as the system
// stores it, for ACCESS_NOT_KEPT: owner rw-, user 4243 rw-, group r--, mask
// rw-, others r--.
const unsigned char SHARED_LIST[] = {2, 0, 0, 0, 1, 0, 6, 0, 255, 255, 255, 255, 2, 0, 6, 0, 0x93, 0x10, 0, 0,
                                     4, 0, 4, 0, 255, 255, 255, 255, 0x10, 0, 6, 0, 255, 255, 255, 255,
                                     0x20, 0, 4, 0, 255, 255, 255, 255};

// One save of path with the cause in force, in a process of its own; what
// it showed (the message boxes print their text), and its result.
std::string save_under(cause c, const std::string& path, int at_program_end, int* result)
{
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 2);
        close(out[0]);
        ogl_ready = 0;
        plat_set_message_box_handler([](const char*, const char*) {});
        if (c == OTHER_USERS_FILE && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        if (c == GROUP_NOT_KEPT && (setgroups(0, nullptr) != 0 || setgid(USER) != 0 || setuid(USER) != 0)) _exit(3);
        refuse_access_lists = c == ACCESS_NOT_KEPT;
        if (c == FULL_DISK) limit_file_size(16);
        replace_after_rename = c == REPLACED_AT_ONCE;
        if (at_program_end) saving_as_program_ends("The preferences were not saved, as the program ends now.");
        int ok = ouf_open(path.c_str(), 206, 1);
        if (ok) {
            if (c == TEMP_REMOVED) unlink(temp_of_save(path).c_str());
            ouf << std::string(4000, 'n') << "\n";
            ok = ouf_close();
        }
        _exit(10 + ok);
    }
    close(out[1]);
    int status = 0;
    std::string said = output_of(pid, out[0], &status);
    *result = WIFEXITED(status) ? WEXITSTATUS(status) - 10 : -1;
    return said;
}
} // namespace

TEST(SaveNotices, EachNamesItsTrueCauseAndWhatTheUserCanDo)
{
    char pattern[] = "/tmp/korvan_notices_XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    folder = pattern;
    remove_at_exit(folder);
    chmod(folder.c_str(), 0777);   // another user saves here too

    const struct {
        const char* what;
        cause c;
        int root_only;
        const char* reason;     // the cause, named
        const char* action;     // what the user can do
        const char* not_so;     // words that would not be so
        const std::string* left;   // what the file holds afterwards
    } cases[] = {
        {"a full disk", FULL_DISK, 0, "File too large", "Make room on the disk, then save again.", "read-only",
         &old_bytes},
        {"a write-protected file", WRITE_PROTECTED, 0, "flagged as read-only",
         "flag the file as NOT read-only and save again", "another user", &old_bytes},
        {"another user's file of mode 644", OTHER_USERS_FILE, 1, "belongs to another user", "ask its owner",
         "NOT read-only", &old_bytes},
        {"another program saving at the same moment", REPLACED_AT_ONCE, 0, "holds its version, not yours",
         "Save again to put yours in its place", "Nothing on the disk was changed", &other_bytes},
        {"its temporary file removed by another program", TEMP_REMOVED, 0,
         "removed the temporary file that this save was writing", "Save again.", "directory", &old_bytes},
        {"a missing folder", FOLDER_MISSING, 0, "Could the directory that the file sits in be missing?",
         "creating the folder listed in the path above", nullptr, nullptr},
        {"the user's own file in a group the user is not in", GROUP_NOT_KEPT, 1,
         "shared with a group you are not in", "log in again", "another user", &old_bytes},
        {"a file whose access list the file system refuses", ACCESS_NOT_KEPT, 0,
         "gives other users access of their own, which the saved file could not keep", "Save it under another name",
         "read-only", &old_bytes},
    };
    int n = 0;
    for (const auto& c : cases) {
        if (c.root_only && geteuid() != 0) continue;
        for (int at_end : {0, 1}) {
            std::string case_name = std::string(c.what) + (at_end ? ", as the program ends" : "");
            const std::string dir = folder + "/case" + std::to_string(n++);
            fs::create_directory(dir);
            chmod(dir.c_str(), 0777);
            std::string file = dir + "/Korvan 4.prf";
            if (c.c == FOLDER_MISSING) file = dir + "/missing/Korvan 4.prf";
            else put(file, old_bytes);
            if (c.c == WRITE_PROTECTED) chmod(file.c_str(), 0444);
            if (c.c == GROUP_NOT_KEPT) {
                ASSERT_EQ(chown(file.c_str(), USER, CLUB), 0);
                chmod(file.c_str(), 0664);
            }
            if (c.c == ACCESS_NOT_KEPT &&
                setxattr(file.c_str(), "system.posix_acl_access", SHARED_LIST, sizeof SHARED_LIST, 0) != 0) {
                printf("[ SKIPPED  ] %s: the file system of %s keeps no access lists\n", case_name.c_str(),
                       dir.c_str());
                continue;
            }

            int result = -1;
            const std::string said = save_under(c.c, file, at_end, &result);
            EXPECT_EQ(result, 0) << case_name << "\n" << said;
            EXPECT_NE(said.find("I could not save the file!"), std::string::npos) << case_name << "\n" << said;
            EXPECT_NE(said.find(file), std::string::npos) << case_name << "\n" << said;
            EXPECT_NE(said.find(c.reason), std::string::npos) << case_name << "\n" << said;
            if (c.not_so) {
                EXPECT_EQ(said.find(c.not_so), std::string::npos) << case_name << "\n" << said;
            }
            if (at_end && c.c != FOLDER_MISSING) {
                // Nothing can be saved again: the notice says what was lost.
                EXPECT_NE(said.find("The preferences were not saved, as the program ends now."), std::string::npos)
                    << case_name << "\n" << said;
                EXPECT_EQ(said.find("save again"), std::string::npos) << case_name << "\n" << said;
                EXPECT_EQ(said.find("Save again"), std::string::npos) << case_name << "\n" << said;
            } else {
                EXPECT_NE(said.find(c.action), std::string::npos) << case_name << "\n" << said;
            }
            if (c.left) {
                EXPECT_EQ(bytes_of(file), *c.left) << case_name;
            }
            EXPECT_EQ(temp_of_save(file), "") << case_name;
        }
    }
}
