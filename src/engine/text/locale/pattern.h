#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pw {

/// A regular expression in which `\w`, `\d` and `\s` have their Unicode meaning. Safe on any thread.
///
/// A malformed expression has an `Error()` and matches nothing. So does, without the error, a match
/// that backtracks for more than a fraction of a second.
class Pattern {
public:
    enum class Case { Exact, Ignore };

    explicit Pattern(std::string_view expression, Case letterCase = Case::Exact);

    bool Valid() const { return error_.empty(); }
    const std::string& Error() const { return error_; }

    /// Whether any part of the text matches.
    bool Search(std::string_view text) const;

    /// Whether the whole text matches.
    bool Matches(std::string_view text) const;

    /// The first match, followed by its groups.
    std::optional<std::vector<std::string>> Find(std::string_view text) const;

    /// The text with every match replaced; `$1` stands for a group. On failure, the text as it was.
    std::string Replace(std::string_view text, std::string_view replacement) const;

private:
    struct Compiled;
    class Attempt;

    std::shared_ptr<const Compiled> compiled_;
    std::string error_;
};

}  // namespace pw
