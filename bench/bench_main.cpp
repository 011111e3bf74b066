// Entry point of the benchmarks; the graphics library's log stays on standard error.
#include <benchmark/benchmark.h>

#include "app/connect_layers.h"
#include "core/log.h"

int main(int argc, char** argv) {
    routeLibraryLog();
    connectLayers();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
