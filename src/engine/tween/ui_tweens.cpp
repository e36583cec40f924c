/*
 * Makes tweens of opacity, colour and fill out of getters and setters. Each goes through
 * Tweens::Property, which reads the start value when the tween starts and then sets values between
 * it and the target.
 */
#include "engine/tween/ui_tweens.h"

#include "engine/scene/node.h"

namespace pw {
namespace {

// The target is also the owner, so the tween ends with the object that both lambdas dereference.
template <class Target, class T>
Tween Member(Ref<Target> target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
    return Tweens::Property(
        target, [=] { return ((*target).*get)(); }, [=](T value) { ((*target).*set)(value); }, to, seconds);
}

}  // namespace

float OpacityOf(const Node& node) {
    if (const CanvasGroup* group = node.Query<CanvasGroup>()) return group->Alpha();
    const Graphic* graphic = node.Query<Graphic>();
    // A node with neither counts as opaque, which matches the alpha of 1 that a newly added group
    // starts with.
    return graphic ? graphic->Alpha() : 1;
}

void SetOpacity(Node& node, float alpha) {
    // A group goes before a graphic, as in OpacityOf, so a fade writes the same alpha that it
    // read.
    Graphic* graphic = node.Query<CanvasGroup>() ? nullptr : node.Query<Graphic>();
    if (graphic)
        graphic->SetAlpha(alpha);
    else
        node.GetOrAdd<CanvasGroup>()->SetAlpha(alpha);
}

Tween Tweens::Fade(Ref<Node> node, float alpha, float seconds) {
    return Property(
        node, [=] { return OpacityOf(*node); }, [=](float value) { SetOpacity(*node, value); }, alpha,
        seconds);
}

Tween Tweens::Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return Member(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tweens::Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return Member(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Tweens::Tint(Ref<Graphic> graphic, Color to, float seconds) {
    return Member(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Tweens::Fill(Ref<Image> image, float to, float seconds) {
    return Member(image, &Image::Fill, &Image::SetFill, to, seconds);
}

}  // namespace pw
