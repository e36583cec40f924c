#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

class Node;

/// The channels of a clip set, tied to the nodes of one tree. What no playing clip moves rests as it
/// was when it was tied.
class Rig {
public:
    Rig() = default;

    /// The set must outlive the rig. A path that the tree lacks is a fault.
    Rig(const ClipSet& set, Node& root);

    /// The poses that follow are reached gradually from the present one.
    void FadeOver(float seconds);

    /// Lays a moment of a clip over the pose being put together.
    void Add(const Clip& clip, float time);

    /// Gives that pose to the nodes, `seconds` after the one before. Only changes are written.
    void Show(float seconds);

private:
    struct Tie {
        Ref<Node> node;
        Vec3 rest, wanted, shown, fadingFrom;
        Sprite restSprite;
    };

    static Tie TieTo(Ref<Node> node, Channel::Aspect aspect);
    void Write(const Tie& tie, Channel::Aspect aspect) const;

    const ClipSet* set_ = nullptr;
    std::vector<Tie> ties_;  // one for each channel
    float fadeSeconds_ = 0, fadeLeft_ = 0;
};

}  // namespace pw
