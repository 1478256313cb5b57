// Replacing a file whole. The new contents go to a temporary file of this
// save's own (hidden, with the program's mark in its name, locked while the
// save lasts), created exclusively beside the file it replaces, and renamed
// over it once complete: a failure or a kill leaves the old file whole, and
// two saves of one file at once never share a temporary file.
#pragma once

#include <string>

struct plat_replace {
    std::string target;   // the file replaced: a symbolic link's final target
    std::string temp;     // the temporary file written
    int fd = -1;          // the temporary file, open from begin to commit
};

// The commit found another save's file in place of its own.
const int PLAT_REPLACED_BY_OTHER = -1;
// The file exists and its mode grants whoever saves no write permission.
const int PLAT_READ_ONLY_FILE = -2;
// The same, for a file of another user: only its owner can change that; or
// a file of another user that the save would take from its owner.
const int PLAT_OTHER_USERS_FILE = -3;
// Another program removed the temporary file while the save wrote it.
const int PLAT_TEMP_REMOVED = -4;
// The user's own file in a group the user is not in: the saved file would
// leave that group.
const int PLAT_GROUP_NOT_KEPT = -5;
// The file's access list (users and groups given access of their own) could
// not be given to the saved file.
const int PLAT_ACCESS_NOT_KEPT = -6;

// Creates the temporary file for path; 1 on success, else 0 with *error the
// system's error number or one of those above.
int plat_replace_begin(const char* path, plat_replace* r, int* error);
// Gives the temporary file the replaced file's owner (or at least its group,
// where its owner still writes it through that group), permission bits and
// access list (a new file: what any file made in its folder gets), flushes it
// to the disk and renames it over the target; 1 when the target then is this
// save's file, and then the temporary files of the target's name that killed
// saves of this user left, a few minutes old and locked by no save, are
// removed too, whatever their mode. On 0 (*error set) no temporary file is
// left.
int plat_replace_commit(plat_replace* r, int* error);
// Drops the temporary file; the target stays as it was.
void plat_replace_abandon(plat_replace* r);
