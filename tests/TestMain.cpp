// Shared test entry point: console lines from the code under test stay out of the test output
// unless a test captures them.
#include <gtest/gtest.h>

#include "engine/core/Console.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Stage::Console::SetEcho(false);
    return RUN_ALL_TESTS();
}
