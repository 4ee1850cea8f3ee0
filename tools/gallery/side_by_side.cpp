#include "side_by_side.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace gallery {
namespace {

[[noreturn]] void RunAndExit(const Job& job) {
    bool wentWell = false;
    try {
        wentWell = job();
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    std::_Exit(wentWell ? EXIT_SUCCESS : EXIT_FAILURE);
}

bool AwaitOne() {
    int status = 0;
    if (wait(&status) < 0) return false;
    if (WIFSIGNALED(status)) std::cerr << "A game was ended by signal " << WTERMSIG(status) << ".\n";
    return status == 0;
}

}  // namespace

bool RunSideBySide(const std::vector<Job>& jobs, int processes) {
    bool allWentWell = true;
    int running = 0;
    for (const Job& job : jobs) {
        for (; running >= processes; --running) allWentWell &= AwaitOne();
        const pid_t child = fork();
        if (child < 0) throw std::runtime_error("No further process can be started.");
        if (child == 0) RunAndExit(job);
        ++running;
    }
    for (; running > 0; --running) allWentWell &= AwaitOne();
    return allWentWell;
}

}  // namespace gallery
