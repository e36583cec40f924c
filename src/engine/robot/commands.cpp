/*
 * Splits a command line from the left and runs the command that its first word names. Arguments
 * holds a view into the line, so the words it returns last no longer than the line's text.
 */
#include "engine/robot/commands.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/base/strings.h"
#include "engine/robot/robot_error.h"

namespace pw {
namespace {

constexpr std::string_view kSpace = " \t";

}  // namespace

std::string_view Arguments::Word() {
    // With nothing but spaces left, the search gives npos, and the minimum then removes just what
    // there is.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kSpace), rest_.size()));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kSpace));
    if (word.empty()) throw RobotError("an argument is missing");
    rest_.remove_prefix(word.size());
    return word;
}

double Arguments::Number() {
    const std::string_view word = Word();
    const auto number = ParseNumber<double>(word);
    // A value too large for a float, such as 1e300, is refused as well.
    if (!number || !std::isfinite(static_cast<float>(*number)))
        throw RobotError(fmt::format("{} is not a number", word));
    return *number;
}

std::string_view Arguments::Rest() {
    if (Trimmed(rest_).empty()) throw RobotError("an argument is missing");
    return Trimmed(std::exchange(rest_, {}));
}

std::string_view Arguments::Verbatim() {
    if (!rest_.empty()) rest_.remove_prefix(1);
    return std::exchange(rest_, {});
}

double Arguments::LastNumberOr(double otherwise) {
    rest_ = Trimmed(rest_);
    const size_t space = rest_.find_last_of(kSpace);
    // "Form:Play 2.5" gives 2.5 and leaves "Form:Play". A lone "2.5" has no space before it, so it
    // stays and the default is returned.
    const auto number = space == rest_.npos ? std::nullopt : ParseNumber<double>(rest_.substr(space + 1));
    if (number) rest_ = rest_.substr(0, space);
    return number.value_or(otherwise);
}

void Arguments::End() const {
    if (!Trimmed(rest_).empty()) throw RobotError(fmt::format("\"{}\" is too much", Trimmed(rest_)));
}

Json Commands::Run(std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string_view name = arguments.Word();
        const auto found = commands_.find(name);
        if (found == commands_.end()) throw RobotError(fmt::format("unknown command {}", name));
        Json answer = Json::Object({{"ok", true}});
        found->second(arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        // A new object is built, so fields that the command added before it threw are dropped.
        // Leftover arguments are an error only if the command calls End.
        return Json::Object({{"ok", false}, {"error", error.what()}});
    }
}

}  // namespace pw
