// A program's savers run one at a time by name, for the table of every saver
// (test_every_saver.cpp): "<program> <saver> <first target> <second target>".
// The first save may meet a failure set up by the test (a limit, another
// user); the second runs once the file-size limit is lifted, in the same
// process, so that whatever the first left on the shared writer shows.
// Prints "first <result>" and "second <result>"; notices go to stderr.
#pragma once

#include "platform/window.h"
#include "toolkit/HL_TYPES.h"

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

inline int run_savers(int argc, char** argv, int (*save)(const char* saver, const char* path))
{
    if (argc != 4) return 2;
    ogl_ready = 0;
    // Notices are printed by the message box itself; nobody answers here.
    plat_set_message_box_handler([](const char*, const char*) {});
    if (strcmp(argv[2], "-") != 0) printf("first %d\n", save(argv[1], argv[2]));
    fflush(stdout);
    struct rlimit lim;
    if (getrlimit(RLIMIT_FSIZE, &lim) == 0) {
        lim.rlim_cur = lim.rlim_max;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    printf("second %d\n", save(argv[1], argv[3]));
    return 0;
}
