/*
 * Runs a single trial in this process when given --trial and a name, and otherwise the benchmarks
 * selected by the arguments.
 */
#include "Trial.h"

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "--trial")
        return Trial::runHere(argv[2], argc > 3 ? std::atoi(argv[3]) : 0);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
