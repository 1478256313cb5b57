#include "trace_file.h"

#include "toolkit/HL_TYPES.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
// Where to open it again: the whole path, whatever folder the run is in then.
std::string trace_path;

void drop_failed()
{
    // Closing while the disk is full drops the buffered lines with the file:
    // a failed buffer is never written into again (it would run past its end).
    trk.close();
    trk.clear();
}
} // namespace

void trace_file_open(const char* path)
{
    if (trk.is_open()) trk.close();
    trk.clear();
    trk.open(path, std::ios::out | std::ios::trunc);
    trk.setf(std::ios::fixed, std::ios::floatfield);
    char full[PATH_MAX];
    trace_path = trk.is_open() && realpath(path, full) ? full : "";
}

void trace_file_retry()
{
    if (trk.is_open() && !trk.good()) drop_failed();
    if (!trk.is_open() && !trace_path.empty()) trk.open(trace_path, std::ios::out | std::ios::app);
}

int trace_file_written()
{
    if (!trk.is_open()) return -1;
    const int was = errno;
    errno = 0;
    trk.flush();
    if (trk.good()) {
        errno = was;
        return 1;
    }
    const int why = errno ? errno : EIO;
    drop_failed();
    errno = why;
    return 0;
}
