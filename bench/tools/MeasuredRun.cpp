// tl-measured-run FILE PROGRAM [ARGS...]: runs the program as a child of this small process and
// writes the child's peak resident memory in kilobytes, and its exit status, to FILE.
//
// The benchmarks cannot read this from a child of their own: a child started from a large
// process inherits that process's peak (the kernel carries it over the child's exec), so a
// figure of a few megabytes came out as the benchmark's tens. A child of this process starts
// from this process's small footprint instead.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: tl-measured-run FILE PROGRAM [ARGS...]\n");
        return 2;
    }
    const pid_t pid = fork();
    if (pid < 0) {
        std::perror("tl-measured-run: fork");
        return 2;
    }
    if (pid == 0) {
        execv(argv[2], argv + 2);
        std::perror("tl-measured-run: exec");
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        std::perror("tl-measured-run: wait");
        return 2;
    }
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) {
        std::perror("tl-measured-run: the result file");
        return 2;
    }
    std::fprintf(out, "%ld %d\n", usage.ru_maxrss, code);
    std::fclose(out);
    return code;
}
