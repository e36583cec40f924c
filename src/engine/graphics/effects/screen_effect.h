#pragma once

#include <vector>

#include "engine/graphics/material.h"
#include "engine/scene/components/component.h"

namespace pw {

/// The base of what redraws the finished picture of the camera on its node.
class ScreenEffect : public Component {
public:
    /// The enabled ones, in the order they were enabled, which is the order they apply in.
    static const std::vector<Ref<ScreenEffect>>& Shown();

    /// Called after the camera has drawn. Its picture is the main texture of the material given back,
    /// and is replaced by what that makes of it.
    virtual const Material& OnRenderImage() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace pw
