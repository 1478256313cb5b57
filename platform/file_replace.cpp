#include "file_replace.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <ctime>
#include <dirent.h>
#include <cstdlib>
#include <cstring>
#include <endian.h>
#include <fcntl.h>
#include <grp.h>
#include <linux/posix_acl.h>
#include <linux/posix_acl_xattr.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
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
// The user's own file stays in its group, or is refused: a group the user is
// not in (yet: added since logging in) would lose it without a word.
int keep_owner(int fd, const struct stat& old)
{
    if (fchown(fd, old.st_uid, old.st_gid) == 0) return 0;
    if (old.st_uid == geteuid()) {
        struct stat now;
        return fstat(fd, &now) == 0 && now.st_gid == old.st_gid ? 0 : PLAT_GROUP_NOT_KEPT;
    }
    if (fchown(fd, (uid_t)-1, old.st_gid) == 0 && (old.st_mode & S_IWGRP) && owner_in_group(old.st_uid, old.st_gid))
        return 0;
    return PLAT_OTHER_USERS_FILE;
}

// Who else may read or write a file, beyond its owner, group and others:
// its access list, an extended attribute as the system stores it. A folder's
// default list is what files made in it take.
const char ACCESS_ACL[] = "system.posix_acl_access";
const char DEFAULT_ACL[] = "system.posix_acl_default";

// 1 with the list's bytes, 0 where there is none (or the file system keeps
// none), else the system's error number, negated.
int read_acl(const std::string& path, const char* name, std::string* acl)
{
    for (int tries = 0; tries < 4; ++tries) {
        ssize_t n = getxattr(path.c_str(), name, nullptr, 0);
        if (n < 0) return errno == ENODATA || errno == EOPNOTSUPP ? 0 : -errno;
        acl->resize((size_t)n);
        n = getxattr(path.c_str(), name, &(*acl)[0], acl->size());
        if (n >= 0) {
            acl->resize((size_t)n);
            return n > 0;
        }
        if (errno != ERANGE) return errno == ENODATA ? 0 : -errno;   // else it grew meanwhile
    }
    return -ERANGE;
}

// The replaced file's list on the new file; one without a list leaves the new
// file none, though it took its folder's default list when it was made. The
// list is set after the mode, whose change would rewrite its mask.
int keep_access(int fd, const std::string& target)
{
    std::string acl;
    int has = read_acl(target, ACCESS_ACL, &acl);
    if (has < 0) return -has;
    if (has) return fsetxattr(fd, ACCESS_ACL, acl.data(), acl.size(), 0) == 0 ? 0 : PLAT_ACCESS_NOT_KEPT;
    if (fremovexattr(fd, ACCESS_ACL) == 0 || errno == ENODATA || errno == EOPNOTSUPP) return 0;
    return PLAT_ACCESS_NOT_KEPT;
}

// The mode a file made with 0666 takes in the folder: under a default list
// the system ignores the umask and masks the list's owner, group (its mask
// where it has one) and others' entries instead. The temporary file took the
// list's users and groups when it was made; the mode gives it the rest.
mode_t new_file_mode(const std::string& folder)
{
    std::string acl;
    if (read_acl(folder, DEFAULT_ACL, &acl) != 1 || acl.size() < sizeof(posix_acl_xattr_header) ||
        (acl.size() - sizeof(posix_acl_xattr_header)) % sizeof(posix_acl_xattr_entry) != 0)
        return 0666 & ~current_umask();
    posix_acl_xattr_header head;
    memcpy(&head, acl.data(), sizeof head);
    if (le32toh(head.a_version) != POSIX_ACL_XATTR_VERSION) return 0666 & ~current_umask();
    int owner = -1, group = -1, mask = -1, other = -1;
    for (size_t at = sizeof head; at < acl.size(); at += sizeof(posix_acl_xattr_entry)) {
        posix_acl_xattr_entry e;
        memcpy(&e, acl.data() + at, sizeof e);
        const int tag = le16toh(e.e_tag), perm = le16toh(e.e_perm) & 07;
        if (tag == ACL_USER_OBJ) owner = perm;
        else if (tag == ACL_GROUP_OBJ) group = perm;
        else if (tag == ACL_MASK) mask = perm;
        else if (tag == ACL_OTHER) other = perm;
    }
    if (mask >= 0) group = mask;
    if (owner < 0 || group < 0 || other < 0) return 0666 & ~current_umask();
    return (mode_t)(((owner & 6) << 6) | ((group & 6) << 3) | (other & 6));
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
        if (int e = keep_access(r->fd, r->target)) return fail(r, error, e);
    } else {
        // A new file gets what any file made here gets, not the private 0600
        // of a temporary one.
        if (fchmod(r->fd, new_file_mode(folder_of(r->target))) != 0) return fail(r, error, errno);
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
