// Test support: a save run in a process of its own, with a failure in force.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// All that a child wrote to the pipe whose read end is given, until it ended;
// its wait status in *status.
inline std::string output_of(pid_t pid, int read_end, int* status)
{
    std::string said;
    char buf[4096];
    ssize_t got;
    while ((got = read(read_end, buf, sizeof buf)) > 0) said.append(buf, (size_t)got);
    close(read_end);
    *status = 0;
    waitpid(pid, status, 0);
    return said;
}

// Files this process writes cannot grow past `bytes` (SIGXFSZ ignored): a
// write beyond fails with EFBIG, as on a full disk. Gives the limit it had.
inline rlim_t limit_file_size(rlim_t bytes)
{
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit lim;
    getrlimit(RLIMIT_FSIZE, &lim);
    const rlim_t was = lim.rlim_cur;
    lim.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lim);
    return was;
}
