#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/playhead.h"
#include "engine/animation/skeleton/rig.h"
#include "engine/animation/state_chart.h"
#include "engine/scene/components/component.h"

namespace pw {

/// Plays keyed clips on the nodes of its tree, and goes from clip to clip by rules over its parameters.
/// Switched off, it leaves the nodes as they are; switched on again, it carries on.
class Animator final : public Component {
public:
    /// The named events of the playing clip.
    Signal<std::string_view> onEvent;

    // A parameter starts at 0 or false. Setting one that no rule reads is a fault.
    void SetFlag(std::string_view name, bool on) { Set(name, {on ? 1.f : 0.f}); }
    void SetNumber(std::string_view name, float value) { Set(name, {value}); }

    /// A flag that clears itself when a rule has acted on it.
    void Trigger(std::string_view name) { Set(name, {1, true}); }

    bool Flag(std::string_view name) const { return Number(name) != 0; }
    float Number(std::string_view name) const;

    /// Starts a clip at once, whatever the rules say.
    void Play(std::string_view clip);

    /// The name of the playing clip.
    std::string_view State() const;

    void Describe(Fields& fields) override;

private:
    struct Parameter {
        float value = 0;
        bool trigger = false;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    void Set(std::string_view name, Parameter parameter);
    bool Allows(const StateChart::Rule& rule, bool atEnd) const;
    void FollowRules(bool atEnd);
    void Enter(const Clip& clip, float fadeSeconds);
    void Show(float seconds);

    std::shared_ptr<const StateChart> chart_;
    bool realTime_ = false;
    std::map<std::string, Parameter, std::less<>> parameters_;
    Playhead playhead_;
    Rig rig_;
};

}  // namespace pw
