#include "trace_file.h"

#include "toolkit/HL_TYPES.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Where to open it again: the whole path, whatever folder the run is in then.
std::string trace_path;
// The file's length after the last whole piece: a piece that fails is cut
// back to it, so that no line is left cut short.
off_t whole_end = 0;
// Big enough for a whole piece, the one-cycle dump included: the file is
// written when the piece is done, where a failure is seen with its cause,
// not part-way while a piece is built.
char piece_buffer[4 << 20];
// Whole pieces that found no room, oldest first.
std::string waiting;

off_t length_now()
{
    struct stat st;
    return stat(trace_path.c_str(), &st) == 0 ? st.st_size : -1;
}

void open_at(const char* path, std::ios::openmode mode)
{
    trk.rdbuf()->pubsetbuf(piece_buffer, sizeof piece_buffer);
    trk.open(path, mode);
}

// Closing while the disk is full drops the buffered lines with the file (a
// failed buffer is never written into again: it would run past its end);
// what reached the file of the failed piece is cut off.
void drop_failed()
{
    trk.close();
    trk.clear();
    // A file that cannot be cut (a device) keeps what it took.
    if (!trace_path.empty() && length_now() > whole_end) (void)!truncate(trace_path.c_str(), whole_end);
}

// After a failure: the file opened again at its end.
void reopen()
{
    if (!trk.is_open() && !trace_path.empty()) open_at(trace_path.c_str(), std::ios::out | std::ios::app);
}

// 1 when what the stream holds reached the file, which then ends with a whole
// piece; else it is cut back to the last one and opened again for the next.
int kept_whole()
{
    trk.flush();
    if (!trk.good()) {
        drop_failed();
        reopen();
        return 0;
    }
    const off_t now = length_now();
    if (now >= 0) whole_end = now;
    return 1;
}
} // namespace

void trace_file_open(const char* path)
{
    if (trk.is_open()) trk.close();
    trk.clear();
    open_at(path, std::ios::out | std::ios::trunc);
    trk.setf(std::ios::fixed, std::ios::floatfield);
    char full[PATH_MAX];
    trace_path = trk.is_open() && realpath(path, full) ? full : "";
    whole_end = 0;
    waiting.clear();
}

void trace_file_retry()
{
    // A failure that no piece told: the lines since the last whole piece go.
    if (trk.is_open() && !trk.good()) drop_failed();
    reopen();
    if (!trk.is_open()) return;
    // Lines written outside a piece belong to what is kept.
    if (!kept_whole() || waiting.empty()) return;
    // What waited for room goes before the piece the caller writes.
    trk << waiting;
    if (kept_whole()) waiting.clear();
}

void trace_file_put(const std::string& piece)
{
    waiting += piece;
    trace_file_retry();
    // No file to wait for: it could not be opened at all.
    if (!trk.is_open()) waiting.clear();
}

void trace_file_catch_up()
{
    if (!waiting.empty()) trace_file_retry();
}

int trace_file_written()
{
    if (!trk.is_open()) return -1;
    int why;
    if (trk.good()) {
        const int was = errno;
        errno = 0;
        trk.flush();
        if (trk.good()) {
            errno = was;
            return 1;
        }
        why = errno;
    } else {
        // A piece too big for the buffer failed part-way: the write's cause
        // is what errno still holds.
        why = errno;
    }
    if (!why) why = EIO;
    drop_failed();
    errno = why;
    return 0;
}
