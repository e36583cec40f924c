/*
 * Hands out touch effects from a ring that grows by one copy of the template with each GetEffect
 * call until maxEffectNum is reached, and then reuses them in turn. m_useEffects queues the
 * indices of the running ones; CustomUpdate switches off those whose second is over, and disabling
 * ends them all.
 */
#include "ui/effects/touch_effect.h"

#include "core/utility/scene_objects.h"
#include "engine/base/faults.h"
#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/world/particle_emitter.h"
#include "ui/effects/particle_scripts.h"

namespace pw {
namespace {

constexpr double kEffectSeconds = 1;

}  // namespace

PW_COMPONENT(UITouchEffect);

void UITouchEffect::Initialize(Ref<CUIForm> formScript) {
    m_customUpdateFlags |= eUpdate;
    CUIComponent::Initialize(formScript);
}

Ref<ParticleEmitter> UITouchEffect::GetEffect() {
    if (effectTemplate && std::ssize(effects_) < maxEffectNum)
        effects_.push_back({PlaceEffect(*effectTemplate, GetNode())});
    if (effects_.empty()) {
        Faults::Report("template", GetNode().Path() + " needs an effectTemplate and a maxEffectNum above 0");
        return nullptr;
    }
    if (m_effectPlayIndex >= effects_.size()) m_effectPlayIndex = 0;
    // With every copy running, the next in turn is also the oldest: with five copies, a sixth
    // quick call wraps to 0, ends effect 0 and starts it again.
    if (m_useEffects.size() >= effects_.size()) EndOldest();

    m_useEffects.push_back(m_effectPlayIndex);
    Effect& effect = effects_[m_effectPlayIndex++];
    effect.startTime = Time::Now();
    Utility::SetActiveEx(effect.root, true);
    return effect.root ? effect.root->GetInTree<ParticleEmitter>() : nullptr;
}

void UITouchEffect::CustomUpdate() {
    // Effects are queued in the order they started, so the loop can stop at the first that is not
    // yet due.
    while (!m_useEffects.empty() &&
           Time::Reached(Time::Now(), effects_[m_useEffects.front()].startTime + kEffectSeconds))
        EndOldest();
}

void UITouchEffect::OnDisable() {
    while (!m_useEffects.empty()) EndOldest();
}

void UITouchEffect::EndOldest() {
    Utility::SetActiveEx(effects_[m_useEffects.front()].root, false);
    m_useEffects.pop_front();
}

void UITouchEffect::Describe(Fields& fields) {
    fields("effectTemplate", effectTemplate);
    fields("maxEffectNum", maxEffectNum);
}

}  // namespace pw
