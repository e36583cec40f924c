#pragma once

#include <vector>

#include "engine/graphics/pictures/sprite.h"
#include "engine/scene/components/component.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/widgets/frame_steps.h"

namespace pw {

class Image;

/// Shows sprites in turn on an image, from its creation or from a release of the pointer.
class UIBookTween final : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    /// From the first frame, unless it is playing.
    void Play();

    /// Only the node that took a press hears of its release.
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override { Play(); }
    void Describe(Fields& fields) override;

    Ref<Image> uiImg;  // by default its own node's
    std::vector<Sprite> frames;
    float tweenInterval = 0.25f;
    float tweenCD = 0;  // how long the last frame stays between two rounds
    bool isLoop = true;
    bool playOnAwake = false;
    bool isPlaying = false;

private:
    void OnCreate() override;
    void OnFrame() override;

    FrameSteps steps_;
};

}  // namespace pw
