// Entry point of the headless tests.
#include <gtest/gtest.h>

#include "shell/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    routeLibraryLog();
    return RUN_ALL_TESTS();
}
