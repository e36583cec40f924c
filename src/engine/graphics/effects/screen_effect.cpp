/*
 * Lists the enabled screen effects for the run; one that is disabled and enabled again moves to
 * the end, and so applies last.
 */
#include "engine/graphics/effects/screen_effect.h"

#include "engine/base/lifetime/per_run.h"

namespace pw {
namespace {
struct ShownScreenEffects : std::vector<Ref<ScreenEffect>> {};
}  // namespace

const std::vector<Ref<ScreenEffect>>& ScreenEffect::Shown() { return PerRun<ShownScreenEffects>(); }

void ScreenEffect::OnEnable() { PerRun<ShownScreenEffects>().push_back(this); }

void ScreenEffect::OnDisable() { std::erase(PerRun<ShownScreenEffects>(), Ref<ScreenEffect>(this)); }

}  // namespace pw
