/*
 * Sends copies of an icon into the original one after another, then counts the label up. One
 * sequence bound to the label drives the launches, while each copy has its own flight tween and
 * destroys itself on arrival.
 */
#include "ui/effects/flying_icons.h"

#include <algorithm>
#include <cmath>

#include "engine/base/maths/random.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "ui/moves/counting.h"

namespace pw::UITween {
namespace {

constexpr int64_t kMostCopies = 10;
constexpr float kSpawnSeconds = 1, kFlightSeconds = 0.4f, kCountUpSeconds = 0.6f;
constexpr float kRadius = 100;
constexpr int kLargestTurn = 60;

Vec3 PointInUpperHalfOfDisc() {
    const float angle = glm::radians(Random::Float(0, 180));
    // The root spreads the points evenly over the area: a quarter of the disc lies within half its
    // radius, so 0.25 gives 50, not 25.
    return Vec3(std::cos(angle), std::sin(angle), 0) * (kRadius * std::sqrt(Random::Unit()));
}

void FlyCopyInto(Ref<Image> icon) {
    if (!icon) return;
    const Node& anchor = icon->GetNode();
    const Ref<Node> copy = anchor.Clone(anchor.Parent());
    // The copies lie over the screen for a moment and must not catch its touches.
    copy->Get<Image>()->SetHitTarget(false);
    copy->SetLocalPosition(anchor.LocalPosition() + PointInUpperHalfOfDisc());
    copy->SetLocalEuler({0, 0, Random::Int(-kLargestTurn, kLargestTurn)});
    Tweens::MoveLocal(copy, anchor.LocalPosition(), kFlightSeconds).Eased(Ease::InQuad).Then([copy] {
        copy->Destroy();
    });
}

}  // namespace

void AddDiamond(Ref<Image> icon, Ref<Label> label, int oldNum, int newNum, Action done) {
    if (!label || newNum <= oldNum) return;
    // Subtracted in 64 bits, as the difference of two ints can exceed an int.
    const int64_t copies = std::min(int64_t{newNum} - oldNum, kMostCopies);
    const Sequence flight(label);
    for (int i = 0; i < copies; ++i) {
        if (i > 0) flight.Wait(kSpawnSeconds / copies);
        flight.Call([icon] { FlyCopyInto(icon); });
    }
    // Waits for the last copy to land. With ten copies, launches are 0.1 s apart, the last starts
    // at 0.9 s and the count begins at 1.3 s.
    flight.Wait(kFlightSeconds).Call([=] {
        CountLabel(label, oldNum, newNum, "", kCountUpSeconds).Then(done);
    });
}

}  // namespace pw::UITween
