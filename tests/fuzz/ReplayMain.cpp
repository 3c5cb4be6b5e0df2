// quenfall-fuzz-replay TARGET CORPUS_FOLDER COUNT [SEED]
//
// The short form, which needs no libFuzzer: runs each file of the corpus, and then COUNT seeded mutations of them.
// The input that is being run lies in a temporary folder, whose name is printed, and stays if it ends the process.

#include "engine/files/Files.h"
#include "fuzz/Mutator.h"
#include "fuzz/Targets.h"
#include "support/TempFolder.h"

#include <fmt/format.h>

#include <filesystem>
#include <set>

namespace {

/// Inputs of the corpus are a few KB: what a reader of outside bytes is given, at most a message or a file.
constexpr std::size_t kMostInputBytes = 16 << 20;

std::vector<std::string> readCorpus(const char* folder) {
    std::vector<std::string> corpus;
    std::error_code error;
    using Files = std::filesystem::directory_iterator;
    for (const std::filesystem::path& file : std::set<std::filesystem::path>(Files(folder, error), Files()))
        corpus.push_back(engine::readFile(file, kMostInputBytes).value());
    return corpus;
}

std::string mutation(const std::vector<std::string>& corpus, fuzz::Mutator& mutator) {
    constexpr std::size_t kMostChanges = 6;
    std::string input = corpus[mutator.below(corpus.size())];
    for (std::size_t changes = 1 + mutator.below(kMostChanges); changes > 0; --changes) {
        switch (mutator.below(6)) {
        case 0: mutator.damageBytes(input); break;
        case 1: mutator.addLine(input, corpus[mutator.below(corpus.size())]); break;
        default: mutator.changeValue(input);
        }
    }
    return input;
}

} // namespace

int main(int argc, char** argv) {
    const fuzz::Target target = fuzz::findTarget(argc > 1 ? argv[1] : "");
    const std::vector<std::string> corpus = readCorpus(argc > 3 ? argv[2] : "");
    if (!target || corpus.empty()) {
        fmt::print(stderr, "usage: quenfall-fuzz-replay TARGET CORPUS_FOLDER COUNT [SEED]\n");
        return 2;
    }

    const support::TempFolder folder;
    const std::string evidence = folder.getPath() / "input";
    fmt::print(stderr, "If an input fails, it is left in {}\n", evidence);
    const auto run = [&](const std::string& input) {
        fuzz::writeFile(evidence, input);
        // A copy of the exact size, so that AddressSanitizer sees a read beyond its end.
        const std::vector<char> bytes(input.begin(), input.end());
        target({bytes.data(), bytes.size()});
    };
    for (const std::string& input : corpus)
        run(input);
    fuzz::Mutator mutator(argc > 4 ? std::atoi(argv[4]) : 1);
    for (int count = std::atoi(argv[3]); count > 0; --count)
        run(mutation(corpus, mutator));
}
