// Saving: the shared writer `ouf` on a file of the save's own, put in place
// of the old file only when complete, and the notice when it cannot be.
#include "HL_FILE.h"

#include "HL_MNW.h"
#include "HL_TYPES.h"
#include "program_variant.h"
#include "platform/file_replace.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <locale>
#include <string>

// Programs without a wording of their own keep the toolkit's.
__attribute__((weak)) int program_save_notice(const char*, int)
{
    return 0;
}

namespace {
// The save under way.
int ouf_pending;
std::string save_path;   // as the user named it
plat_replace pending;

// Whatever an earlier save left on the stream (a field width, a precision,
// a failed state) must not shape this file.
void clean_stream()
{
    ouf.clear();
    ouf.exceptions(std::ios::goodbit);
    ouf.flags(std::ios::dec | std::ios::skipws);
    ouf.width(0);
    ouf.precision(6);
    ouf.fill(' ');
    ouf.imbue(std::locale::classic());
}

// Set while the program ends: what its failed saves lose.
const char* lost_at_end;

struct cause {
    int error;            // 0: any other
    const char* reason;   // nullptr: the system's own words
    const char* action;   // what the user can do now
    const char* at_end;   // ... and when the program ends
};

// The full disk and the refused permission each have several error codes.
const char* const ROOM_NOW = "Make room on the disk, then save again.";
const char* const ROOM_AT_END = "Make room on the disk before the next run.";
const char* const WRITABLE_NOW = "Make the folder and the file writable for you, or save somewhere else.";
const char* const WRITABLE_AT_END = "Make the folder and the file writable for you before the next run.";

const cause causes[] = {
    {ENOSPC, nullptr, ROOM_NOW, ROOM_AT_END},
    {EDQUOT, nullptr, ROOM_NOW, ROOM_AT_END},
    {EFBIG, nullptr, ROOM_NOW, ROOM_AT_END},
    {EACCES, nullptr, WRITABLE_NOW, WRITABLE_AT_END},
    {EPERM, nullptr, WRITABLE_NOW, WRITABLE_AT_END},
    {EROFS, nullptr, WRITABLE_NOW, WRITABLE_AT_END},
    {ENAMETOOLONG, nullptr, "Save it under a shorter name.", "Use a folder with a shorter path for the next run."},
    {PLAT_READ_ONLY_FILE, "The file is flagged as read-only: it was kept as it is.",
     "Save it under another name, or flag the file as NOT read-only and save again.",
     "Flag the file as NOT read-only before the next run."},
    {PLAT_OTHER_USERS_FILE, "The file belongs to another user, who alone may let you change it: it was kept as it is.",
     "Save it under another name, or ask its owner to let you write it.",
     "Ask the file's owner to let you write it before the next run."},
    {PLAT_GROUP_NOT_KEPT,
     "The file is shared with a group you are not in, which the saved file would not stay in: it was kept as it is.",
     "If you were added to the group lately, log in again and save; else save it under another name.",
     "If you were added to the file's group lately, log in again before the next run."},
    {PLAT_ACCESS_NOT_KEPT,
     "The file gives other users access of their own, which the saved file could not keep: it was kept as it is.",
     "Save it under another name, and give the others their access to that file.",
     "The file and its access stay as they were."},
    {PLAT_REPLACED_BY_OTHER, "Another program saved this file at the same moment: the file holds its version, not yours.",
     "Save again to put yours in its place, or save yours under another name.",
     "The other program's version stays in place."},
    {PLAT_TEMP_REMOVED,
     "Another program removed the temporary file that this save was writing: the file was kept as it was.",
     "Save again.", "The file stays as it was."},
    {0, nullptr, "Nothing on the disk was changed; try saving again.", "Nothing on the disk was changed."},
};

const cause& cause_of(int error)
{
    const size_t n = sizeof causes / sizeof causes[0];
    for (size_t i = 0; i + 1 < n; ++i)
        if (causes[i].error == error) return causes[i];
    return causes[n - 1];
}

int fail(int error)
{
    if (ouf.is_open()) ouf.close();
    ouf.clear();
    plat_replace_abandon(&pending);
    save_notice(save_path.c_str(), error);
    return 0;
}

// The error of a stream that failed, as the system reported it; a failure
// without one is an input/output error.
int stream_error()
{
    return errno ? errno : EIO;
}
} // namespace

void save_notice(const char* C_path, int error)
{
    if (program_save_notice(C_path, error)) return;
    if (error == 0 || error == ENOENT) {
        MACIBM_alert("I could not save the file! Could the directory that the file sits in be missing?", C_path,
                     "Could the file be flagged as read-only? This happens in Windows if you copy it from a CD!",
                     "Try putting this app in the background and then flag the file as NOT read-only, or creating the folder listed in the path above.",
                     ALERT_NOTICE);
        return;
    }
    const cause& c = cause_of(error);
    char reason[200], action[300];
    if (c.reason) snprintf(reason, sizeof reason, "%s", c.reason);
    else snprintf(reason, sizeof reason, "The system reported: %s.", strerror(error));
    if (lost_at_end) snprintf(action, sizeof action, "%s %s", lost_at_end, c.at_end);
    else snprintf(action, sizeof action, "%s", c.action);
    MACIBM_alert("I could not save the file!", C_path, reason, action, ALERT_NOTICE);
}

void saving_as_program_ends(const char* lost)
{
    lost_at_end = lost;
}

int ouf_open(const char* C_path, int ftype, int version)
{
    if (ouf.is_open()) ouf.close();
    if (ouf_pending) plat_replace_abandon(&pending);
    ouf_pending = 0;
    clean_stream();
    int error = 0;
    save_path = C_path ? C_path : "";
    if (!plat_replace_begin(save_path.c_str(), &pending, &error)) return fail(error);
    errno = 0;
    if (ftype == 203 || ftype == 204) {
        ouf.open(pending.temp, std::ios::out | std::ios::binary | std::ios::trunc);
        unsigned char v[4] = {(unsigned char)(version & 0xFF), (unsigned char)((version >> 8) & 0xFF),
                              (unsigned char)((version >> 16) & 0xFF), (unsigned char)((version >> 24) & 0xFF)};
        ouf.put('i');
        ouf.write((const char*)v, 4);
    } else {
        ouf.open(pending.temp, std::ios::out | std::ios::trunc);
        ouf.setf(std::ios::fixed, std::ios::floatfield);
        ouf << "I\n" << version << " version\n";
    }
    if (!ouf.good()) return fail(stream_error());
    ouf_pending = 1;
    return 1;
}

int ouf_close()
{
    if (!ouf_pending) {
        if (ouf.is_open()) ouf.close();
        ouf.clear();
        return 0;
    }
    ouf_pending = 0;
    // A stream that failed while the caller wrote still has that write's error.
    if (!ouf.good()) return fail(stream_error());
    errno = 0;
    ouf.flush();
    if (!ouf.good()) return fail(stream_error());
    ouf.close();
    if (ouf.fail()) return fail(stream_error());
    ouf.clear();
    int error = 0;
    if (!plat_replace_commit(&pending, &error)) return fail(error);
    return 1;
}
