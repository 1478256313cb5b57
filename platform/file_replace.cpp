#include "file_replace.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

// The temporary name keeps the start of the file's own name, cut so that the
// whole always fits in a name of 255 bytes, and never inside a UTF-8 letter.
std::string temp_template(const std::string& target)
{
    std::string name = name_of(target);
    size_t keep = name.size() < 200 ? name.size() : 200;
    while (keep > 0 && keep < name.size() && ((unsigned char)name[keep] & 0xC0) == 0x80) --keep;
    return folder_of(target) + "/" + name.substr(0, keep) + ".tmp-XXXXXX";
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
    std::string tmpl = temp_template(r->target);
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back(0);
    int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return fail(r, error, errno);
    r->fd = fd;
    r->temp = name.data();
    return 1;
}

int plat_replace_commit(plat_replace* r, int* error)
{
    if (r->fd < 0) return fail(r, error, EBADF);
    struct stat old;
    if (stat(r->target.c_str(), &old) == 0) {
        // The owner first: a change of owner clears the set-id bits.
        if (fchown(r->fd, old.st_uid, old.st_gid) != 0) { /* kept by whoever saves */ }
        if (fchmod(r->fd, old.st_mode & 07777) != 0) return fail(r, error, errno);
    } else {
        // A new file gets what any file made here gets, not the private 0600
        // of a temporary one.
        mode_t mask = umask(0);
        umask(mask);
        if (fchmod(r->fd, 0666 & ~mask) != 0) return fail(r, error, errno);
    }
    if (fsync(r->fd) != 0) return fail(r, error, errno);
    if (rename(r->temp.c_str(), r->target.c_str()) != 0) return fail(r, error, errno);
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
    return 1;
}

void plat_replace_abandon(plat_replace* r)
{
    if (r->fd >= 0) close(r->fd);
    r->fd = -1;
    if (!r->temp.empty()) unlink(r->temp.c_str());
    r->temp.clear();
}
