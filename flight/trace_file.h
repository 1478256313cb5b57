// "Korvan.out", open for the whole run. A write that fails (a full disk)
// must not silence it for the rest of the run: the piece that could not be
// written whole is dropped, what of it reached the file cut off, and the file
// is opened again at its end for the lines that follow.
#pragma once

#include <string>

// Opens the file anew (replacing an old one), with fixed-point numbers.
void trace_file_open(const char* path);
// Before writing a piece: a stream that failed is opened again at the
// file's end, which is where a piece that fails is cut back to.
void trace_file_retry();
// After writing a whole piece: 1 when it reached the file; 0 when it could
// not be written, and was dropped (errno tells the write's own cause); -1
// when the file could not be opened at all.
int trace_file_written();
// A whole piece written outside the frame (an aircraft's report, a refusal's
// line): written now where there is room; else the file is cut back to its
// last whole piece and the piece waits, to be written first once there is
// room, before any later piece.
void trace_file_put(const std::string& piece);
// Writes what waits for room, if anything does: once a second and at the quit.
void trace_file_catch_up();
