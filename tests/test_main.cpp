// Entry point of the headless tests.
#include <gtest/gtest.h>

#include "app/connect_layers.h"
#include "core/log.h"
#include "core/random.h"
#include "raylib.h"
#include "tests/support/draws.h"
#include "tests/support/test_output.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A passing test's standard error is dropped, a failed one's shown after its failures
    // (UMBRAVALE_TEST_STDERR=show shows it as it comes).
    holdBackTestOutput();
    routeLibraryLog();
    connectLayers();
    rndOnOutOfBounds(failOutOfBoundsDraw);
    // Tests that read the shipped content files find them beside the test program, wherever it
    // is started from.
    ChangeDirectory(GetApplicationDirectory());
    return RUN_ALL_TESTS();
}
