/*
 * Keeps the list of registered targets and the checks they share, where a claim that fails is
 * printed and aborts the process.
 */
#include "fuzz/target.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/base/faults.h"
#include "engine/base/strings.h"
#include "engine/content/content.h"

namespace pw::fuzz {

std::vector<Target::Description>& Target::All() {
    // Local to the function, so that it exists at its first use, whichever file's constant Target
    // is initialised first.
    static std::vector<Description> all;
    return all;
}

void Require(bool holds, std::string_view claim) {
    if (holds) return;
    fmt::print(stderr, "FOUND: it does not hold that {}\n", claim);
    std::abort();
}

void AllowFaults(std::string_view kinds) {
    // Whole words are compared, so an empty list of kinds allows no fault.
    for (const Fault& fault : Faults::Take())
        Require(std::ranges::count(Words(kinds), fault.kind) > 0,
                fmt::format("there is no {} fault: {}", fault.kind, fault.detail));
}

Seeds ContentSeeds(std::string_view folder, size_t largest) {
    Seeds seeds;
    for (const std::string& path : Content::List(folder))
        if (std::string bytes = Content::Read(path).value(); bytes.size() <= largest)
            seeds.push_back(std::move(bytes));
    return seeds;
}

}  // namespace pw::fuzz
