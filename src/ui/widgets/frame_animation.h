#pragma once

#include <vector>

#include "engine/graphics/pictures/sprite.h"
#include "engine/scene/node.h"
#include "ui/widgets/frame_steps.h"

namespace pw {

class Image;

/// Plays a series of sprites on an image.
class UIGif final : public Component {
public:
    std::vector<Sprite> frames;
    float tweenInterval = 0.25f;  // seconds a frame
    float tweenCD = 0;            // the pause before it starts again
    bool isLoop = true;

    /// The template's image, else the one on its own node.
    Ref<Image> tweenImg();

    /// One step: the next frame, or at the end the start of the pause.
    void PlayTween();

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { steps_.Rewind(); }
    void OnFrame() override;

    Ref<Image> uiImg;
    FrameSteps steps_;
};

}  // namespace pw
