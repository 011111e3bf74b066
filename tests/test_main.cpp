// Entry point of the headless tests.
#include <gtest/gtest.h>

#include "app/connect_layers.h"
#include "core/log.h"
#include "core/random.h"
#include "raylib.h"
#include "tests/support/test_output.h"

// A scripted draw outside its bounds means the rule drew in another order or between other limits
// than the test expects: that test fails, and the rest of the run goes on.
static void failOutOfBoundsDraw(int value, int lo, int hi) {
    ADD_FAILURE() << "scripted draw " << value << " lies outside rnd(" << lo << ", " << hi << "); "
                  << (value < lo ? lo : hi) << " was returned instead";
}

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
