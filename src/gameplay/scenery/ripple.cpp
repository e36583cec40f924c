/*
 * Feeds a screen shader with the state of a spreading ring. Play only notes the speed and the
 * start time; OnRenderImage works out the ring's radius from the clock and copies the fields into
 * the material, so a changed field shows at the next call.
 */
#include "gameplay/scenery/ripple.h"

#include "engine/base/time.h"
#include "engine/graphics/effects/shader.h"
#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(WaveEffect);

Material& WaveEffect::material() {
    // The shader is loaded at the first use, and the same material serves from then on.
    if (!_material) _material = Material{.shader = &Shader::Load("Game/UI/Effect/Wave")};
    return *_material;
}

void WaveEffect::Play(float speed) {
    waveSpeed = speed;
    waveStartTime = float(Time::Now());
}

const Material& WaveEffect::OnRenderImage() {
    Material& ripple = material();
    ripple.numbers["_distanceFactor"] = distanceFactor;
    ripple.numbers["_timeFactor"] = timeFactor;
    ripple.numbers["_totalFactor"] = totalFactor;
    ripple.numbers["_waveWidth"] = waveWidth;
    // Two seconds after Play(0.3) the ring has travelled 0.6.
    ripple.numbers["_curWaveDis"] = float(Time::Now() - waveStartTime) * waveSpeed;
    ripple.vectors["_startPos"] = startPos;
    return ripple;
}

void WaveEffect::Describe(Fields& fields) {
    fields("distanceFactor", distanceFactor);
    fields("timeFactor", timeFactor);
    fields("totalFactor", totalFactor);
    fields("waveWidth", waveWidth);
    fields("waveSpeed", waveSpeed);
    fields("waveStartTime", waveStartTime);
    fields("startPos", startPos);
}

}  // namespace pw
