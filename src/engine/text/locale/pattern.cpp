/*
 * Compiles a regular expression once with ICU and runs it on UTF-8 texts, which are converted to
 * ICU's UTF-16 and back. Each call makes an Attempt with its own matcher and status, so calls
 * share only the compiled pattern, which does not change. ICU's functions do nothing once the
 * status holds a failure, so a call can run several steps and test the Attempt at the end.
 */
#include "engine/text/locale/pattern.h"

#include <fmt/format.h>
#include <unicode/regex.h>

namespace pw {
namespace {

// In ICU's steps of ten thousand backtracking points, so that the outcome is the same on any machine.
constexpr int kStepLimit = 200;

icu::UnicodeString ToIcu(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

std::string FromIcu(const icu::UnicodeString& text) {
    std::string bytes;
    text.toUTF8String(bytes);
    return bytes;
}

}  // namespace

struct Pattern::Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
};

/// One use of a pattern on one text; false when there is nothing to match with.
class Pattern::Attempt {
public:
    Attempt(const Pattern& pattern, std::string_view text) : text_(ToIcu(text)) {
        if (!pattern.Valid()) return;
        matcher_.reset(pattern.compiled_->pattern->matcher(text_, status));
        if (matcher_) matcher_->setTimeLimit(kStepLimit, status);
    }

    explicit operator bool() const { return matcher_ && U_SUCCESS(status); }
    icu::RegexMatcher* operator->() const { return matcher_.get(); }

    UErrorCode status = U_ZERO_ERROR;

private:
    // The matcher reads this text in place, so the text is declared first and is destroyed after
    // it.
    icu::UnicodeString text_;
    std::unique_ptr<icu::RegexMatcher> matcher_;
};

Pattern::Pattern(std::string_view expression, Case letterCase) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where{};
    // With UREGEX_UNIX_LINES only a line feed ends a line for `.`, `^` and `$`.
    const uint32_t flags = UREGEX_UNIX_LINES | (letterCase == Case::Ignore ? UREGEX_CASE_INSENSITIVE : 0);
    auto compiled = std::make_shared<Compiled>();
    compiled->pattern.reset(icu::RegexPattern::compile(ToIcu(expression), flags, where, status));
    if (U_FAILURE(status)) error_ = fmt::format("{} at character {}", u_errorName(status), where.offset);
    compiled_ = std::move(compiled);
}

bool Pattern::Search(std::string_view text) const {
    Attempt attempt(*this, text);
    // The second test of the attempt catches a failure during find, such as passing the step
    // limit.
    return attempt && attempt->find(attempt.status) && attempt;
}

bool Pattern::Matches(std::string_view text) const {
    Attempt attempt(*this, text);
    return attempt && attempt->matches(attempt.status) && attempt;
}

std::optional<std::vector<std::string>> Pattern::Find(std::string_view text) const {
    Attempt attempt(*this, text);
    if (!attempt || !attempt->find(attempt.status) || !attempt) return std::nullopt;
    std::vector<std::string> groups;
    // groupCount() leaves out the whole match, which is group 0, so an expression with two groups
    // gives three strings.
    for (int i = 0; i <= attempt->groupCount(); ++i)
        groups.push_back(FromIcu(attempt->group(i, attempt.status)));
    return groups;
}

std::string Pattern::Replace(std::string_view text, std::string_view replacement) const {
    Attempt attempt(*this, text);
    if (!attempt) return std::string(text);
    icu::UnicodeString replaced;
    const icu::UnicodeString with = ToIcu(replacement);
    while (attempt->find(attempt.status)) attempt->appendReplacement(replaced, with, attempt.status);
    // appendReplacement also copies the text before each match: with `\d` replaced by "#", "a1b"
    // gives "a#", and appendTail adds the "b".
    return attempt ? FromIcu(attempt->appendTail(replaced)) : std::string(text);
}

}  // namespace pw
