// The bundle builder against resource folders with one fault each: every fault is an error that
// names the file or folder, the exit code is not 0 and nothing is written.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the real bundle builder as a child process, once per fault, and judges it by exit code,
// printed text and output folder. `SetUp` lays out a valid resource folder, `make` then spoils it
// in one way, and `Run` starts the builder on it. The expected message is a function because it
// usually contains the temporary path, known only at run time. Faults in the resources end with
// exit code 1, and an unacceptable platform name with 2 and the usage text.
struct Fault {
    const char* name;
    std::function<void(const fs::path& resources)> make;
    const char* platform;
    int exitCode;
    std::function<std::string(const fs::path& resources)> error;
};

class BundlerFault : public ::testing::TestWithParam<Fault> {
protected:
    void SetUp() override {
        // Process id and fault name together keep parallel runs and the individual cases out of
        // each other's folders.
        root = fs::temp_directory_path() /
               ("lumbra-bundler-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(root);
        fs::create_directories(root / "Resources" / "Good");
        fs::create_directories(root / "out");
        // A sound file sits beside each fault, so the builder has something it could write. The
        // empty output folder then shows that one fault stops the good bundle too.
        std::ofstream(root / "Resources" / "Good" / "fine.txt") << "fine";
        // The builder runs as an ordinary user when the tests run as the superuser, whom file
        // permissions do not bind.
        for (const fs::path& p : {root, root / "out"}) fs::permissions(p, fs::perms::all);
    }
    void TearDown() override {
        // `Hidden` has no permissions left, so `remove_all` could not list it. The iterator
        // descends into a folder only when it advances, after the body has given the owner access
        // back, so the contents of `Hidden` are reached as well.
        for (const auto& e :
             fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied))
            fs::permissions(e.path(), fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }
    /// Runs the builder; returns its exit code and fills `output`.
    int Run(std::string& output) {
        // The superuser reads files whatever their permissions, and the two unreadable cases would
        // then raise no error. `setpriv` drops to an unprivileged id for the builder alone.
        const std::string user =
            ::geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "";
        // Leak detection is off because a leak report in a sanitizer build would change the exit
        // code under test. The output file lies in `root`, not in `out`, which has to stay empty
        // for the final check.
        const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + user + LUMBRA_BUNDLER + " --resources " +
                                    (root / "Resources").string() + " --out " + (root / "out").string() +
                                    " --platform " + GetParam().platform + " > " +
                                    (root / "output.txt").string() + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(root / "output.txt");
        std::ostringstream text;
        text << in.rdbuf();
        output = text.str();
        // -1 stands for a shell that did not exit normally, and matches none of the expected
        // codes.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path root;
};

TEST_P(BundlerFault, IsAnErrorNamingItAndNothingIsWritten) {
    // The fault is made after `SetUp` has opened the permissions, so those it takes away stay away
    // until `TearDown`.
    GetParam().make(root / "Resources");
    std::string output;
    EXPECT_EQ(Run(output), GetParam().exitCode) << output;
    EXPECT_NE(output.find(GetParam().error(root / "Resources")), std::string::npos) << output;
    EXPECT_TRUE(fs::is_empty(root / "out")) << "nothing written";
}

std::string Text(const char* text) {
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BundlerFault,
    ::testing::Values(
        Fault{"DeepNesting",
              [](const fs::path& r) {
                  fs::create_directories(r / "T");
                  // 100000 levels is far past the 128 the message names, and deep enough that a
                  // parser recursing without a limit could run out of stack.
                  std::ofstream(r / "T" / "deep.tpl") << std::string(100000, '[') << std::string(100000, ']');
              },
              "Linux", 1,
              [](const fs::path& r) {
                  return (r / "T" / "deep.tpl").string() +
                         ": not JSON the engine reads (nested deeper than 128 levels)";
              }},
        Fault{"UnreadableFolder",
              [](const fs::path& r) {
                  fs::create_directories(r / "Hidden");
                  std::ofstream(r / "Hidden" / "x.txt") << "x";
                  // Permissions go last: once they are gone, an ordinary user could no longer
                  // create `x.txt` inside.
                  fs::permissions(r / "Hidden", fs::perms::none);
              },
              "Linux", 1,
              [](const fs::path& r) {
                  return (r / "Hidden").string() + ": cannot read the folder (Permission denied)";
              }},
        Fault{"UnreadableFile",
              [](const fs::path& r) {
                  std::ofstream(r / "Good" / "locked.txt") << "x";
                  fs::permissions(r / "Good" / "locked.txt", fs::perms::none);
              },
              "Linux", 1,
              [](const fs::path& r) {
                  return (r / "Good" / "locked.txt").string() + ": cannot read the file (Permission denied)";
              }},
        Fault{"ABackslashInAName", [](const fs::path& r) { std::ofstream(r / "Good" / "a\\b.txt") << "x"; },
              "Linux", 1,
              [](const fs::path& r) {
                  return (r / "Good" / "a\\b.txt").string() + ": a bundle cannot hold this name";
              }},
        Fault{"AFileOverTheSizeLimit",
              [](const fs::path& r) {
                  std::ofstream(r / "Good" / "big.txt") << "x";
                  // 300 << 20 is 314572800 bytes, above the limit of 268435456 (256 << 20).
                  // Resizing sets the length without writing that much data.
                  fs::resize_file(r / "Good" / "big.txt", 300ull << 20);  // sparse
              },
              "Linux", 1,
              [](const fs::path& r) {
                  return (r / "Good" / "big.txt").string() +
                         ": cannot read the file (larger than the 268435456 bytes a bundled file may hold)";
              }},
        Fault{"APlatformThatClimbsOut", [](const fs::path&) {}, "..", 2,
              [](const fs::path&) { return Text("usage: lumbra_bundler"); }},
        Fault{"APlatformThatIsAPath", [](const fs::path&) {}, "a/b", 2,
              [](const fs::path&) { return Text("usage: lumbra_bundler"); }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
