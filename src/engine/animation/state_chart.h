#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"

namespace pw {

/// What an Animator plays, from a file under `animations/`: each clip is a state, the first the initial.
struct StateChart {
    struct Condition {
        std::string parameter;
        char comparison;  // one of = ! < >
        float value;

        bool HoldsFor(float actual) const;
    };

    /// When to go from one state to another.
    struct Rule {
        const Clip* from;  // null for any other state
        const Clip* to;
        std::vector<Condition> conditions;
        bool atEnd;  // only once the clip has played through
        float fadeSeconds;
    };

    ClipSet set;
    std::vector<Rule> rules;

    /// Throws ContentError.
    static std::shared_ptr<const StateChart> Load(std::string_view path);
};

void ParseField(std::string_view path, std::shared_ptr<const StateChart>& chart);

}  // namespace pw
