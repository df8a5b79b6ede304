#pragma once
// Runs the real lumbra executable (built beside the tests) and collects what it prints, in a
// scratch folder of the test's own.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Lumbra::Testing {

struct RunResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

/// Runs a shell command line and collects what it prints on standard output.
inline RunResult RunShell(const std::string& command) {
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

/// Runs `prefix LUMBRA args`; the prefix may set the environment or wrap the run.
inline RunResult RunLumbra(const std::string& args, const std::string& prefix = "") {
    return RunShell(prefix + " " + std::string(LUMBRA_EXE) + " " + args + " 2>&1");
}

/// A fixture with an empty folder named after the test, removed afterwards.
class ScratchFolder : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("lumbra-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

public:
    static std::string ReadFile(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

protected:
    void WriteFile(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name) << text;
    }

    std::filesystem::path dir;
};

}  // namespace Lumbra::Testing
