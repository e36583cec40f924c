/*
 * Plays the clips of a state chart on a node and moves between them by rules over named
 * parameters. Each late frame follows the rules, advances the playhead while raising events, shows
 * the pose, and follows the rules again if a clip ended. Without a chart it does nothing per
 * frame.
 */
#include "engine/animation/animator.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/base/faults.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {

bool Reads(const StateChart& chart, std::string_view parameter) {
    for (const StateChart::Rule& rule : chart.rules)
        for (const StateChart::Condition& condition : rule.conditions)
            if (condition.parameter == parameter) return true;
    return false;
}

}  // namespace

PW_COMPONENT(Animator);

void Animator::Describe(Fields& fields) {
    fields("clips", chart_);
    fields("realTime", realTime_);
}

// A parameter that was never set reads as 0.
float Animator::Number(std::string_view name) const {
    const auto found = parameters_.find(name);
    return found == parameters_.end() ? 0 : found->second.value;
}

void Animator::Set(std::string_view name, Parameter parameter) {
    // An unread name is reported but still stored.
    if (chart_ && !Reads(*chart_, name))
        Faults::Report("asset", fmt::format("no animator rule reads {}", name));
    parameters_[std::string(name)] = parameter;
}

void Animator::Play(std::string_view name) {
    if (const Clip* clip = chart_ ? chart_->set.Find(name) : nullptr) return Enter(*clip, 0);
    Faults::Report("asset", fmt::format("no animator clip {}", name));
}

std::string_view Animator::State() const {
    return playhead_.GetClip() ? playhead_.GetClip()->name : std::string_view();
}

void Animator::OnCreate() {
    if (!chart_) return;
    rig_ = Rig(chart_->set, GetNode());
    // A clip already chosen through Play is kept; otherwise the chart's first clip starts, so the
    // chart must have one.
    if (!playhead_.GetClip()) Enter(chart_->set.clips.front(), 0);
    if (Enabled()) Show(0);
}

void Animator::OnLateFrame() {
    if (!chart_) return;
    const float seconds = realTime_ ? Time::RealDelta() : Time::Delta();
    FollowRules(playhead_.Resting());

    bool ended = false;
    for (float left = seconds; const Playhead::Stop stop = playhead_.Move(left);) {
        ended |= stop.end;
        if (stop.event) Guarded("an animation event", [&] { onEvent(stop.event->name); });
    }
    Show(seconds);
    // Runs after Show, so the ending clip's pose is applied before a rule leaves it.
    if (ended) FollowRules(true);
}

bool Animator::Allows(const StateChart::Rule& rule, bool atEnd) const {
    const Clip* state = playhead_.GetClip();
    // A rule without a from state applies in every state but its own target; otherwise it would
    // restart that clip for as long as its conditions held.
    if ((rule.from ? rule.from != state : rule.to == state) || (rule.atEnd && !atEnd)) return false;
    return std::all_of(rule.conditions.begin(), rule.conditions.end(), [this](const auto& condition) {
        return condition.HoldsFor(Number(condition.parameter));
    });
}

void Animator::FollowRules(bool atEnd) {
    // The first rule allowed in chart order wins, and one call takes at most one.
    for (const StateChart::Rule& rule : chart_->rules) {
        if (!Allows(rule, atEnd)) continue;
        // Taking a rule resets the triggers it tests, so one setting does not fire it repeatedly.
        // Other parameters keep their values.
        for (const StateChart::Condition& condition : rule.conditions)
            if (Parameter& parameter = parameters_[condition.parameter]; parameter.trigger) parameter = {};
        return Enter(*rule.to, rule.fadeSeconds);
    }
}

void Animator::Enter(const Clip& clip, float fadeSeconds) {
    playhead_ = Playhead(clip, clip.loop);
    rig_.FadeOver(fadeSeconds);
}

void Animator::Show(float seconds) {
    rig_.Add(*playhead_.GetClip(), playhead_.Time());
    rig_.Show(seconds);
}

}  // namespace pw
