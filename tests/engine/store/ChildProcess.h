#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

// Runs `body` in a forked child and returns its exit code, or -signal when a signal ended it. The child leaves with
// _exit, so nothing of the test framework runs twice. A child reports failures through its exit code and stderr.
inline int runInChild(const std::function<int()>& body) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
        int code = 1;
        try {
            code = body();
        } catch (...) {
        }
        std::fflush(nullptr);
        _exit(code);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

// For checks inside a child: prints what failed and leaves with the line number.
#define CHILD_CHECK(condition)                                                           \
    do {                                                                                 \
        if (!(condition)) {                                                              \
            std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #condition); \
            return __LINE__ % 250 + 2;                                                   \
        }                                                                                \
    } while (0)
