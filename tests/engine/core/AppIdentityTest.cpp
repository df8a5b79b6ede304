// An app's identity as the engine fills it in: what is not given comes from the engine's defaults
// and the program itself, never from the game's names.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace Stage {
namespace {

TEST(AppIdentity, WhatIsNotGivenComesFromTheProgramAndWhatIsGivenStays) {
    const AppIdentity defaults = ResolvedIdentity({});
    EXPECT_EQ(defaults.organisation, "Stage");
    EXPECT_EQ(defaults.application, "stage_tests");  // this program's file name
    EXPECT_EQ(defaults.windowTitle, "stage_tests");

    const AppIdentity named = ResolvedIdentity({"My Studio", "TapCounter", ""});
    EXPECT_EQ(named.organisation, "My Studio");
    EXPECT_EQ(named.windowTitle, "TapCounter");
    EXPECT_EQ(ResolvedIdentity({"", "X", "Title"}).organisation, "Stage");
    EXPECT_EQ(ResolvedIdentity({"A", "B", "Title"}).windowTitle, "Title");
}

}  // namespace
}  // namespace Stage
