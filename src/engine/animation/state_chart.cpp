/*
 * Loads the clips of an animation and the rules for going between them. Rules hold pointers into
 * the chart's own clips, and their conditions compare a named number with a fixed one; flags are
 * numbers too, with 0 for false.
 */
#include "engine/animation/state_chart.h"

#include <fmt/format.h>

#include "engine/content/xml.h"

namespace pw {
namespace {

constexpr float kUsualFadeSeconds = 0.15f;

/// "flag", "!flag", "index=4", "speed>0.5" or "speed<0.5".
StateChart::Condition ReadCondition(std::string_view word) {
    // Flags become comparisons with 0: "!flag" holds when the number equals 0, and a bare "flag"
    // gets the sign '!', which HoldsFor takes as not equal. "speed>0.5" splits into speed, '>' and
    // 0.5.
    if (word.starts_with('!')) return {std::string(word.substr(1)), '=', 0};
    const size_t sign = word.find_first_of("=<>");
    if (sign == word.npos) return {std::string(word), '!', 0};
    StateChart::Condition condition{std::string(word.substr(0, sign)), word[sign]};
    ParseField(word.substr(sign + 1), condition.value);
    return condition;
}

StateChart::Rule ReadRule(const XmlElement& element, const ClipSet& set) {
    element.AllowOnly("from to when atEnd fade");
    const auto state = [&](std::string_view attribute) {
        // A missing attribute is looked up as an empty name, which no clip in the set can have, so
        // it fails like an unknown one.
        const Clip* clip = set.Find(element.Find(attribute).value_or(""));
        if (!clip) element.Fail(fmt::format("'{}' names no clip", attribute));
        return clip;
    };
    // Without `from` the pointer stays null, while a `from` that names no clip is an error.
    StateChart::Rule rule{element.Find("from") ? state("from") : nullptr, state("to")};
    element.Attempt("when", [&] {
        for (const std::string_view word : Words(element.Find("when").value_or("")))
            rule.conditions.push_back(ReadCondition(word));
    });
    // Needs the conditions to be read first: a rule without them has atEnd set unless the
    // attribute says otherwise.
    rule.atEnd = element.Get("atEnd", rule.conditions.empty());
    rule.fadeSeconds = element.Get("fade", kUsualFadeSeconds);
    return rule;
}

}  // namespace

bool StateChart::Condition::HoldsFor(float actual) const {
    switch (comparison) {
        case '=': return actual == value;
        case '<': return actual < value;
        case '>': return actual > value;
        default: return actual != value;
    }
}

std::shared_ptr<const StateChart> StateChart::Load(std::string_view path) {
    const XmlElement root = XmlElement::Load(fmt::format("animations/{}.xml", path));
    const auto chart = std::make_shared<StateChart>();
    for (const XmlElement& child : root.children) {
        if (child.name == "Clip")
            chart->set.Read(child, [](const XmlElement& track) { return track.Get<std::string>("of", "."); });
        else if (child.name != "Rule")
            child.Fail("expected Clip or Rule");
    }
    if (chart->set.clips.empty()) root.Fail("no clips");

    // Rules point at clips, so they are read once all the clips stand.
    for (const XmlElement& child : root.children)
        if (child.name == "Rule") chart->rules.push_back(ReadRule(child, chart->set));
    return chart;
}

void ParseField(std::string_view path, std::shared_ptr<const StateChart>& chart) {
    chart = StateChart::Load(path);
}

}  // namespace pw
