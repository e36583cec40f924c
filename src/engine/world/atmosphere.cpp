/*
 * Lists a run's enabled atmospheres in the order they were enabled; the last one's air is the
 * current air.
 */
#include "engine/world/atmosphere.h"

#include "engine/base/lifetime/per_run.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {
struct EnabledAtmospheres : std::vector<Ref<Atmosphere>> {};
}  // namespace

PW_COMPONENT(Atmosphere);

const Air& Atmosphere::Current() {
    static const Air kBrightDay;
    const auto& enabled = PerRun<EnabledAtmospheres>();
    return enabled.empty() ? kBrightDay : enabled.back()->air;
}

void Atmosphere::Describe(Fields& fields) {
    fields("towards-light", air.lighting.towardsLight);
    fields("light", air.lighting.light);
    fields("shade", air.lighting.shade);
    fields("sky-top", air.skyTop);
    fields("sky-middle", air.skyMiddle);
    fields("sky-bottom", air.skyBottom);
    fields("fog-distance", air.fogDistance);
    fields("fog-height", air.fogHeight);
}

void Atmosphere::OnEnable() { PerRun<EnabledAtmospheres>().push_back(this); }

// Removal goes by identity, so atmospheres may be disabled in any order: with A and then B
// enabled, disabling B brings back A's air, while disabling A changes nothing.
void Atmosphere::OnDisable() { std::erase(PerRun<EnabledAtmospheres>(), Ref<Atmosphere>(this)); }

}  // namespace pw
