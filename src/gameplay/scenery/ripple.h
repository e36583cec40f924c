#pragma once

#include <optional>

#include "engine/graphics/effects/screen_effect.h"

namespace pw {

/// A ring of ripples that spreads over the picture of the camera on its node.
class WaveEffect final : public ScreenEffect {
public:
    float distanceFactor = 60;  // how close the crests lie
    float timeFactor = -30;     // how fast they run within the ring
    float totalFactor = 1;      // how far they shift the picture
    float waveWidth = 0.3f;     // of the ring, in heights of the picture
    float waveSpeed = 0.3f;     // heights of the picture a second
    float waveStartTime = 0;
    Vec4 startPos{0.5f, 0.5f, 0, 0};  // a viewport point

    Material& material();

    /// Starts the ring again from `startPos`.
    void Play(float speed);

    const Material& OnRenderImage() override;
    void Describe(Fields& fields) override;

private:
    std::optional<Material> _material;
};

}  // namespace pw
