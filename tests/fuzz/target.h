#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pw::fuzz {

using Seeds = std::vector<std::string>;

/// One kind of outside input, and what reads it. A target registers itself: `const Target kIcons{...};`
struct Target {
    struct Description {
        std::string_view name;

        /// Catches only what the game would. A crash, another exception or a failed Require is a finding.
        void (*run)(std::string_view input);

        /// Inputs as the game really meets them. Their words are the dictionary.
        Seeds (*seeds)();

        /// What the dictionary needs that the seeds lack, with spaces between.
        std::string_view words;

        /// Whether the engine is booted once for all inputs; if not, `run` boots a game for each.
        bool sharesEngine = true;
    };

    explicit Target(const Description& description) { All().push_back(description); }

    static std::vector<Description>& All();
};

/// Ends the process with a finding unless the claim holds.
void Require(bool holds, std::string_view claim);

/// Takes the fault list, which may hold only these kinds, with spaces between.
void AllowFaults(std::string_view kinds);

/// The built files under a folder of the content, as far as they are small enough to make good seeds.
Seeds ContentSeeds(std::string_view folder, size_t largest);

}  // namespace pw::fuzz
