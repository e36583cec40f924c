// plankway-fuzz: every fuzz target in one libFuzzer program. See docs/fuzzing.md.
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/engine.h"
#include "fuzz/mutations.h"
#include "fuzz/target.h"

// libFuzzer provides both of these. The driver runs its loop from a program that has its own main,
// and the mutator is its usual change of bytes.
extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*run)(const uint8_t*, size_t));
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace pw::fuzz {
namespace {

constexpr int64_t kFirstOfMarch2026 = 1772355600000;
constexpr size_t kShortestWord = 3, kLongestWord = 40;

// Points into the list of targets. RunInput and the mutator use it unchecked, so Main must set it
// before it starts the driver.
const Target::Description* chosen = nullptr;
// Filled just for targets that share one engine among all their inputs.
std::optional<Engine> engine;

// The words are views into the seeds, which must outlive the set.
std::set<std::string_view> WordsOf(const Seeds& seeds) {
    std::set<std::string_view> words;
    for (const std::string_view seed : seeds)
        for (size_t begin = 0, end = 0; begin < seed.size(); begin = ++end) {
            while (end < seed.size() && (std::isalpha(uint8_t(seed[end])) || seed[end] == '_')) ++end;
            if (end - begin >= kShortestWord && end - begin <= kLongestWord)
                words.insert(seed.substr(begin, end - begin));
        }
    return words;
}

/// Writes the seeds into "seeds" under the folder, and "dictionary" beside it.
void WriteSeeds(const std::filesystem::path& folder) {
    const Seeds seeds = chosen->seeds();
    Require(!seeds.empty(), "the target has seeds");
    std::filesystem::create_directories(folder / "seeds");
    for (size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(folder / "seeds" / fmt::format("{:03}", i), std::ios::binary) << seeds[i];

    std::set<std::string_view> words = WordsOf(seeds);
    for (const std::string_view list : {chosen->words, kAwkwardNumbers})
        for (const std::string_view word : Words(list)) words.insert(word);
    std::ofstream dictionary(folder / "dictionary");
    // The set is sorted and free of duplicates, so the same seeds and word lists give the same
    // file.
    for (const std::string_view word : words) {
        dictionary << '"';
        // Each byte is written as hex, so quotes and backslashes need no escaping: "ab" becomes
        // \x61\x62.
        for (const uint8_t byte : word) dictionary << fmt::format("\\x{:02x}", byte);
        dictionary << "\"\n";
    }
}

int RunInput(const uint8_t* data, size_t size) {
    chosen->run({reinterpret_cast<const char*>(data), size});
    // Zero lets libFuzzer keep the input for its corpus.
    return 0;
}

int Main(int argc, char** argv) {
    constexpr std::string_view kTarget = "--target=", kSeeds = "--write-seeds=";
    std::optional<std::string_view> seedFolder;
    // Skips the program's name. Unknown arguments pass without complaint, as argv goes on to
    // libFuzzer whole, and the last of several targets wins.
    for (const std::string_view argument : std::vector<std::string_view>(argv + 1, argv + argc)) {
        if (argument.starts_with(kSeeds)) seedFolder = argument.substr(kSeeds.size());
        for (const auto& target : Target::All())
            if (argument == fmt::format("{}{}", kTarget, target.name)) chosen = &target;
    }
    if (argc == 2 && argv[1] == std::string_view("--list")) {
        for (const auto& target : Target::All()) fmt::print("{}\n", target.name);
        return EXIT_SUCCESS;
    }
    // Also reached with a misspelt target name, which matches nothing.
    if (!chosen) {
        fmt::print(stderr, "usage: plankway-fuzz --list | --target=NAME [--write-seeds=DIR | ARGUMENT...]\n");
        return EXIT_FAILURE;
    }

    // A fixed seed and clock give each run of the program the same starting state.
    if (chosen->sharesEngine) engine.emplace(EngineOptions{.seed = 1, .clock = kFirstOfMarch2026});
    std::atexit([] { engine.reset(); });  // libFuzzer never returns
    EngineLog::SetEcho(false);
    if (!seedFolder) return LLVMFuzzerRunDriver(&argc, &argv, RunInput);
    WriteSeeds(*seedFolder);
    // The exit handler resets it again, which does nothing to an empty optional.
    engine.reset();
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace pw::fuzz

// Most changes of bytes only break a document. A whole game is too slow to be booted for those.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
    using namespace pw::fuzz;
    // A target that shares an engine tries other values for every seed that is even and leaves the
    // odd ones to byte changes: 8 goes here, 7 to libFuzzer. Any other target tries other values
    // each time.
    const auto changed = chosen->sharesEngine && seed % 2
                             ? std::nullopt
                             : WithOtherValues({reinterpret_cast<const char*>(data), size}, seed);
    // Falls back to bytes also when no values could be changed or the result is too long, as data
    // has room for maxSize bytes and no more.
    if (!changed || changed->size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(*changed, data);
    return changed->size();
}

int main(int argc, char** argv) { return pw::fuzz::Main(argc, argv); }
