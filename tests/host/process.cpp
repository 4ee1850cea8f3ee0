/*
 * Starts a program with pipes on its standard input and output and a temporary file on its
 * standard error, which it can fill without blocking while nobody reads. Finish closes the input,
 * waits for the exit and clears id_. From then on Signal and the destructor do nothing, so they
 * cannot hit a reused process id.
 */
#include "host/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace test {
namespace {

std::string ReadUntil(std::FILE* file, int end) {
    std::string text;
    for (int byte = 0; (byte = std::fgetc(file)) != EOF && byte != end;) text += static_cast<char>(byte);
    return text;
}

}  // namespace

Process::Process(std::vector<std::string> command) {
    int input[2];
    int output[2];
    // Without O_CLOEXEC the child would inherit the writing end of its own input and could not see
    // that input end. The copies made by dup2 stay open in it.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
    input_.reset(fdopen(input[1], "w"));
    output_.reset(fdopen(output[0], "r"));

    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(errors_.get()), STDERR_FILENO);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // As long as this process held output[1] open, ReadLine would not meet the end of the output.
    close(input[0]);
    close(output[1]);
    if (error != 0) throw std::runtime_error(command[0] + " cannot be started");
}

Process::~Process() {
    if (id_ == 0) return;
    Signal(SIGTERM);
    Finish();
}

void Process::WriteLine(const std::string& line) {
    std::fputs((line + '\n').c_str(), input_.get());
    std::fflush(input_.get());
}

std::string Process::ReadLine() {
    return ReadUntil(output_.get(), '\n');
}

void Process::Signal(int signal) const {
    if (id_ != 0) kill(id_, signal);
}

int Process::Finish() {
    // Comes before the wait, for a program that reads until its input ends.
    input_.reset();
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Process::Errors() {
    std::rewind(errors_.get());
    return ReadUntil(errors_.get(), EOF);
}

}  // namespace test
