// Playing an effect that has no sound does nothing, not even a random draw.
#include <gtest/gtest.h>

#include "audio/sounds.h"
#include "tests/support/fixtures.h"

using SoundPlayback = GameTest;

TEST_F(SoundPlayback, UnknownNamePlaysNothingAndDrawsNothing) {
    long long before = rndCalls();
    sfx("loot", 0.08f);
    sfx("", 0.3f);
    EXPECT_EQ(rndCalls(), before);
}
