#pragma once
// Runs the real lumbra executable (built beside the tests) and collects what it prints.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace Lumbra::Testing {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

inline RunResult RunLumbra(const std::string& args) {
    const std::string command = std::string(LUMBRA_EXE) + " " + args + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    std::size_t n;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace Lumbra::Testing
