#include "error_log.h"

#include "HL_TYPES.h"

#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The whole path: a log closed by a failed write is opened there again
// (one closed at the end of the run stays closed).
std::string log_path;
int closed_by_failure = 0;

off_t log_length()
{
    struct stat st;
    return !log_path.empty() && stat(log_path.c_str(), &st) == 0 ? st.st_size : -1;
}
} // namespace

void error_log_open(const char* path)
{
    if (err.is_open()) err.close();
    err.clear();
    err.open(path, std::ios::out | std::ios::trunc);
    err.setf(std::ios::fixed, std::ios::floatfield);
    char full[PATH_MAX];
    log_path = err.is_open() && realpath(path, full) ? full : "";
    closed_by_failure = 0;
}

int error_log_write(const char* text)
{
    if (closed_by_failure && !err.is_open()) {
        err.clear();
        err.open(log_path, std::ios::out | std::ios::app);
    }
    if (!err.is_open()) return 0;
    const off_t whole = log_length();
    err << text << '\n';
    err.flush();
    if (err.good()) return 1;
    // Closing drops what the stream still holds of the notice; what of it
    // reached the file is cut off (a device keeps what it took).
    err.close();
    err.clear();
    closed_by_failure = !log_path.empty();
    if (whole >= 0 && log_length() > whole) (void)!truncate(log_path.c_str(), whole);
    return 0;
}
