/*
 * Gathers the pose that clips ask for and writes it to the nodes of a tree. Clips are laid over
 * one another with Add, where the last to touch a channel wins; Show then blends the pose, writes
 * it and sets the next one back to rest. The ties run parallel to the set's channels, so the index
 * in a curve finds its node.
 */
#include "engine/animation/skeleton/rig.h"

#include <algorithm>
#include <utility>

#include "engine/scene/node.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/pictures/image.h"

namespace pw {
namespace {

using Aspect = Channel::Aspect;

// Sprite numbers are indexes from 0, so -1 can stand for the sprite that the image had when it was
// tied.
constexpr float kRestSprite = -1;

Vec3 Read(Node& node, Aspect aspect) {
    switch (aspect) {
        case Aspect::Position: return node.LocalPosition();
        case Aspect::Anchored: return {node.Rect().AnchoredPosition(), 0};
        case Aspect::Euler: return node.LocalEuler();
        case Aspect::Scale: return node.LocalScale();
        case Aspect::Alpha: return Vec3(OpacityOf(node));
        case Aspect::Active: return Vec3(node.Active() ? 1 : 0);
        case Aspect::Sprite: break;
    }
    return Vec3(kRestSprite);
}

}  // namespace

Rig::Rig(const ClipSet& set, Node& root) : set_(&set) {
    for (const Channel& channel : set.channels)
        ties_.push_back(TieTo(root.Child(channel.path), channel.aspect));
}

Rig::Tie Rig::TieTo(Ref<Node> node, Aspect aspect) {
    Tie tie{node};
    if (node && aspect == Aspect::Sprite) {
        const Ref<Image> image = node->Child<Image>(".");
        if (!image) return {};
        tie.restSprite = image->GetSprite();
    }
    if (node) tie.rest = tie.wanted = tie.shown = Read(*node, aspect);
    return tie;
}

void Rig::FadeOver(float seconds) {
    fadeSeconds_ = fadeLeft_ = seconds;
    // Starts from what was last shown, so a fade that begins during another goes on from the
    // half-blended pose.
    for (Tie& tie : ties_) tie.fadingFrom = tie.shown;
}

void Rig::Add(const Clip& clip, float time) {
    for (const Curve& curve : clip.curves) ties_[curve.channel].wanted = curve.At(time);
}

void Rig::Show(float seconds) {
    fadeLeft_ = std::max(fadeLeft_ - seconds, 0.f);
    for (size_t i = 0; i < ties_.size(); ++i) {
        Tie& tie = ties_[i];
        const Channel& channel = set_->channels[i];
        Vec3 value = std::exchange(tie.wanted, tie.rest);
        // Channels that jump are left out, as a number between two sprites means neither. With
        // 0.15 of 0.2 seconds left, the value is three quarters the old pose. A fade of 0 seconds
        // never gets here, so nothing is divided by 0.
        if (fadeLeft_ > 0 && !channel.Jumps())
            value = glm::mix(value, tie.fadingFrom, fadeLeft_ / fadeSeconds_);
        // Compares with the value last shown, not with the node, so a change made to the node from
        // elsewhere stays until this channel's own value changes.
        if (std::exchange(tie.shown, value) != value && tie.node) {
            Write(tie, channel.aspect);
            tie.node->NotifyAnimated();
        }
    }
}

void Rig::Write(const Tie& tie, Aspect aspect) const {
    Node& node = *tie.node;
    const Vec3 value = tie.shown;
    switch (aspect) {
        case Aspect::Position: return node.SetLocalPosition(value);
        case Aspect::Anchored: return node.Rect().SetAnchoredPosition(Vec2(value));
        case Aspect::Euler: return node.SetLocalEuler(value);
        case Aspect::Scale: return node.SetLocalScale(value);
        case Aspect::Alpha: return SetOpacity(node, value.x);
        case Aspect::Active: return node.SetActive(value.x != 0);
        case Aspect::Sprite:
            return node.Get<Image>()->SetSprite(
                value.x == kRestSprite ? tie.restSprite : set_->sprites[static_cast<size_t>(value.x)]);
    }
}

}  // namespace pw
