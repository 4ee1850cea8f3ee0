#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

#include "host/handle.h"

namespace test {

/// A program that runs beside the test, and is ended with it at the latest.
class Process {
public:
    explicit Process(std::vector<std::string> command);
    ~Process();

    void WriteLine(const std::string& line);
    /// Empty once the output has ended.
    std::string ReadLine();
    void Signal(int signal) const;
    /// Ends its input and gives its exit code, or -1 if a signal ended it.
    int Finish();
    /// What it has written to its standard error. After `Finish`.
    std::string Errors();

private:
    using File = host::Handle<std::FILE, std::fclose>;

    pid_t id_ = 0;
    File input_;
    File output_;
    File errors_{std::tmpfile()};
};

}  // namespace test
