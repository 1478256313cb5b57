// "Error.out", the notice log beside the program, open for the whole run. A
// notice is written whole or not at all: one that a full disk stops is cut
// off again, and the next one is tried afresh, so that the log takes notices
// again once there is room.
#pragma once

// Opens the log anew (replacing an old one).
void error_log_open(const char* path);
// One notice and its line break; 1 when it reached the file whole.
int error_log_write(const char* text);
