// Entry point of the window tests: one small hidden window for the whole run, so that text
// measuring, textures and drawing work. Run under xvfb-run on machines without a display.
#include <gtest/gtest.h>

#include <cstdio>

#include "app/connect_layers.h"
#include "core/log.h"
#include "raylib.h"
#include "tests/support/test_output.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // A passing test's standard error is dropped, a failed one's shown after its failures
    // (UMBRAVALE_TEST_STDERR=show shows it as it comes).
    holdBackTestOutput();
    routeLibraryLog();
    connectLayers();
    // The content files are read, and the pictures written, beside the test program wherever it
    // is started from, so that no picture lands in the project's own folder.
    ChangeDirectory(GetApplicationDirectory());
    SetConfigFlags(FLAG_WINDOW_HIDDEN);
    InitWindow(320, 240, "Umbravale tests");
    if (!IsWindowReady()) {
        fprintf(stderr, "window tests: no window could be opened (is there a display?)\n");
        return 1;
    }
    int result = RUN_ALL_TESTS();
    CloseWindow();
    return result;
}
