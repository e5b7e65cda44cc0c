/*
 * Prepares the environment before running the benchmarks, and exits with 1 at an argument that
 * nobody recognises.
 */
#include "support/Environment.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv) {
    Testing::PrepareEnvironment();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
