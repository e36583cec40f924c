#pragma once

#include <vector>

#include "engine/scene/components/component.h"

namespace pw {

/// What stands beside the finish: the guide's house on level 1, and after that one of several sights.
class LastCubeTexture final : public Component {
public:
    void TimeInvoke();
    void Describe(Fields& fields) override;

private:
    Ref<Node> fangzi;  // the house
    std::vector<Ref<Node>> TextureList;
};

}  // namespace pw
