#include "file_replace.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {
std::string folder_of(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file a save of path writes: links followed to their end (a dangling
// one names the file to create), so that the link itself stays.
int final_target(const std::string& path, std::string* out)
{
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st;
        if (lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            *out = p;
            return 0;
        }
        char buf[PATH_MAX];
        ssize_t n = readlink(p.c_str(), buf, sizeof buf - 1);
        if (n < 0) return errno;
        std::string to(buf, (size_t)n);
        p = to[0] == '/' ? to : folder_of(p) + "/" + to;
    }
    return ELOOP;
}

// The temporary name is one no user picks: hidden, the file's own name cut so
// that the whole always fits in a name of 255 bytes (never inside a UTF-8
// letter), and the program's mark.
const char TEMP_MARK[] = ".korvan-tmp-";
// The mode mkostemp gives it, kept until the commit.
const mode_t TEMP_MODE = 0600;

std::string temp_prefix(const std::string& target)
{
    std::string name = name_of(target);
    size_t keep = name.size() < 200 ? name.size() : 200;
    while (keep > 0 && keep < name.size() && ((unsigned char)name[keep] & 0xC0) == 0x80) --keep;
    return "." + name.substr(0, keep) + TEMP_MARK;
}

// A file whose mode lets whoever saves not write it was write-protected on
// purpose: the rename would replace it all the same, since it needs only the
// folder's permission. Root may write anything, so for it the mode alone tells.
// The refusal, or 0: another user's file is theirs to open to others.
int write_protected(const std::string& target, const struct stat& st)
{
    if (geteuid() == 0) return (st.st_mode & 0222) == 0 ? PLAT_READ_ONLY_FILE : 0;
    if (faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) == 0 || errno != EACCES) return 0;
    return st.st_uid == geteuid() ? PLAT_READ_ONLY_FILE : PLAT_OTHER_USERS_FILE;
}

// A temporary file that is gone, or another in its place: its folder gone
// with it, or the file alone removed by another program.
int temp_gone(const plat_replace* r)
{
    struct stat mine, there;
    if (lstat(r->temp.c_str(), &there) == 0 && fstat(r->fd, &mine) == 0 && mine.st_dev == there.st_dev &&
        mine.st_ino == there.st_ino)
        return 0;
    return access(folder_of(r->target).c_str(), F_OK) == 0 ? PLAT_TEMP_REMOVED : ENOENT;
}

// The process's umask as it stood when the program started, read before any
// thread ran: the fallback where the system does not show the live one.
mode_t umask_at_start()
{
    mode_t mask = umask(0);
    umask(mask);
    return mask;
}
const mode_t start_umask = umask_at_start();

// The umask read without setting it: setting it, even for a moment, would
// give a file another thread makes meanwhile the wrong permissions.
mode_t current_umask()
{
    int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return start_umask;
    char buf[4096];
    ssize_t n = read(fd, buf, sizeof buf - 1);
    close(fd);
    if (n <= 0) return start_umask;
    buf[n] = 0;
    const char* line = strstr(buf, "\nUmask:");
    if (!line) return start_umask;
    char* end = nullptr;
    long mask = strtol(line + 7, &end, 8);
    return end == line + 7 || mask < 0 || mask > 0777 ? start_umask : (mode_t)mask;
}

// Temporary files of this file's name that a killed save left: a save under
// way holds a lock on its own, and one older than a few minutes is not one
// that is about to take its lock.
const int LEFTOVER_AGE_S = 300;

int is_leftover_of(const std::string& prefix, const char* name)
{
    if (strncmp(name, prefix.c_str(), prefix.size()) != 0) return 0;
    const char* tail = name + prefix.size();
    if (strlen(tail) != 6) return 0;
    for (const char* c = tail; *c; ++c)
        if (!isalnum((unsigned char)*c)) return 0;
    return 1;
}

// Only what a save of this user left: a regular file of its own, a few
// minutes old, and held by no save (its lock is free). Its mode says nothing:
// a save killed once the commit gave it the file's mode leaves that mode, and
// a FAT stick shows one mode for every file. Links, folders and others' files
// stay.
int is_abandoned(int dir, const char* name, time_t now)
{
    struct stat st;
    if (fstatat(dir, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return 0;
    if (st.st_uid != geteuid() || now - st.st_mtime < LEFTOVER_AGE_S) return 0;
    int fd = openat(dir, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat opened;
    int free_lock = fstat(fd, &opened) == 0 && opened.st_dev == st.st_dev && opened.st_ino == st.st_ino &&
                    flock(fd, LOCK_EX | LOCK_NB) == 0;
    close(fd);
    return free_lock;
}

void remove_old_leftovers(const std::string& target)
{
    const std::string prefix = temp_prefix(target);
    DIR* dir = opendir(folder_of(target).c_str());
    if (!dir) return;
    const time_t now = time(nullptr);
    while (struct dirent* e = readdir(dir)) {
        if (!is_leftover_of(prefix, e->d_name) || !is_abandoned(dirfd(dir), e->d_name, now)) continue;
        unlinkat(dirfd(dir), e->d_name, 0);
    }
    closedir(dir);
}

// 1 unless the user's account is known here and is not in the group: an owner
// with no account here (a disk from another machine) is judged by the mode.
int owner_in_group(uid_t uid, gid_t gid)
{
    struct passwd pw, *found = nullptr;
    std::vector<char> buf(16384);
    if (getpwuid_r(uid, &pw, buf.data(), buf.size(), &found) != 0 || !found) return 1;
    if (pw.pw_gid == gid) return 1;
    int n = 64;
    std::vector<gid_t> groups((size_t)n);
    if (getgrouplist(pw.pw_name, pw.pw_gid, groups.data(), &n) < 0) {
        groups.resize((size_t)n);
        if (getgrouplist(pw.pw_name, pw.pw_gid, groups.data(), &n) < 0) return 1;
    }
    for (int i = 0; i < n; ++i)
        if (groups[(size_t)i] == gid) return 1;
    return 0;
}

// Gives the new file the replaced one's owner and group. Only root gives a
// file away, but a member of its group may keep the group. A file that would
// pass to whoever saves is taken only where its owner still writes it
// through the group kept; else the refusal: it is the other user's file.
int keep_owner(int fd, const struct stat& old)
{
    if (fchown(fd, old.st_uid, old.st_gid) == 0 || old.st_uid == geteuid()) return 0;
    if (fchown(fd, (uid_t)-1, old.st_gid) == 0 && (old.st_mode & S_IWGRP) && owner_in_group(old.st_uid, old.st_gid))
        return 0;
    return PLAT_OTHER_USERS_FILE;
}

int fail(plat_replace* r, int* error, int e)
{
    *error = e;
    plat_replace_abandon(r);
    return 0;
}
} // namespace

int plat_replace_begin(const char* path, plat_replace* r, int* error)
{
    r->fd = -1;
    r->temp.clear();
    int e = final_target(path ? path : "", &r->target);
    if (e) return fail(r, error, e);
    if (r->target.empty()) return fail(r, error, ENOENT);
    struct stat old;
    if (stat(r->target.c_str(), &old) == 0 && (e = write_protected(r->target, old)) != 0) return fail(r, error, e);
    std::string tmpl = folder_of(r->target) + "/" + temp_prefix(r->target) + "XXXXXX";
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back(0);
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail(r, error, errno);
    r->fd = fd;
    r->temp = name.data();
    if (fchmod(fd, TEMP_MODE) != 0) return fail(r, error, errno);
    // Held until the file is in place or dropped: a save of the same file
    // elsewhere leaves it alone however long this one takes.
    flock(fd, LOCK_EX | LOCK_NB);
    return 1;
}

int plat_replace_commit(plat_replace* r, int* error)
{
    if (r->fd < 0) return fail(r, error, EBADF);
    struct stat old;
    if (stat(r->target.c_str(), &old) == 0) {
        if (int e = write_protected(r->target, old)) return fail(r, error, e);
        // The owner first: a change of owner clears the set-id bits.
        if (int e = keep_owner(r->fd, old)) return fail(r, error, e);
        if (fchmod(r->fd, old.st_mode & 07777) != 0) return fail(r, error, errno);
    } else {
        // A new file gets what any file made here gets, not the private 0600
        // of a temporary one.
        if (fchmod(r->fd, 0666 & ~current_umask()) != 0) return fail(r, error, errno);
    }
    if (fsync(r->fd) != 0) return fail(r, error, errno);
    if (int e = temp_gone(r)) return fail(r, error, e);
    if (rename(r->temp.c_str(), r->target.c_str()) != 0) {
        const int e = errno, gone = e == ENOENT ? temp_gone(r) : 0;
        return fail(r, error, gone ? gone : e);
    }
    r->temp.clear();
    int dir = open(folder_of(r->target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        fsync(dir);
        close(dir);
    }
    // Another save may have put its own file in place the moment after.
    struct stat mine, there;
    int ours = fstat(r->fd, &mine) == 0 && stat(r->target.c_str(), &there) == 0 && mine.st_dev == there.st_dev &&
               mine.st_ino == there.st_ino;
    close(r->fd);
    r->fd = -1;
    if (!ours) {
        *error = PLAT_REPLACED_BY_OTHER;
        return 0;
    }
    remove_old_leftovers(r->target);
    return 1;
}

void plat_replace_abandon(plat_replace* r)
{
    if (r->fd >= 0) close(r->fd);
    r->fd = -1;
    if (!r->temp.empty()) unlink(r->temp.c_str());
    r->temp.clear();
}
