// quenfall-fuzz TARGET [libFuzzer's flags and folders]
//
// The long form. The sources are compiled by GCC, like the game, and only libFuzzer's runtime comes from LLVM.

#include "fuzz/Mutator.h"
#include "fuzz/Targets.h"

namespace {

fuzz::Target g_target;

constexpr int kEdgeBits = 16;
/// libFuzzer takes whatever lies in this section for coverage counters.
[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] alignas(64) std::uint8_t g_edges[1 << kEdgeBits];
std::uint64_t g_lastBlock;

int runInput(const std::uint8_t* data, std::size_t size) {
    g_lastBlock = 0;
    g_target({reinterpret_cast<const char*>(data), size});
    return 0;
}

} // namespace

extern "C" {

int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const std::uint8_t*, std::size_t));
std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t mostSize);

/// GCC reports each basic block by a call that libFuzzer no longer takes, so the linker sends it here.
void __wrap___sanitizer_cov_trace_pc() {
    constexpr std::uint64_t kScatter = 0x9e3779b97f4a7c15;
    const std::uint64_t block =
        reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) * kScatter >> (64 - kEdgeBits);
    std::uint8_t& count = g_edges[block ^ g_lastBlock];
    count += count < UINT8_MAX;
    g_lastBlock = block >> 1;
}

// Only GCC traces comparisons of floating-point numbers.
void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t mostSize, unsigned seed) {
    constexpr std::size_t kMostChanges = 4;
    fuzz::Mutator mutator(seed);
    const std::size_t choice = mutator.below(8);
    if (choice < 3)
        return LLVMFuzzerMutate(data, size, mostSize);
    std::string input(data, data + size);
    if (choice == 3)
        mutator.addLine(input, input);
    for (std::size_t changes = choice == 3 ? 0 : 1 + mutator.below(kMostChanges); changes > 0; --changes)
        mutator.changeValue(input);
    return input.copy(reinterpret_cast<char*>(data), mostSize);
}

const char* __asan_default_options() {
    return "quarantine_size_mb=32:malloc_context_size=8";
}

const char* __ubsan_default_options() {
    // GCC's two runtimes are apart, and only a signal makes libFuzzer save the input.
    return "print_stacktrace=1:abort_on_error=1";
}

} // extern "C"

int main(int argc, char** argv) {
    g_target = fuzz::findTarget(argc > 1 ? argv[1] : "");
    if (!g_target)
        return 2;
    argv[1] = argv[0];
    --argc;
    ++argv;
    return LLVMFuzzerRunDriver(&argc, &argv, runInput);
}
