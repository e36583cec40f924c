/*
 * Draws a closed chain of lamps: a dark quad for each, and over it a larger lit one, as strong as
 * the pattern makes it at that moment. Play chooses the pattern and restarts its clock. Place and
 * brightness follow from the lamp's index and the time passed, so no lamp has a state of its own.
 */
#include "ui/widgets/lamp_chain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"

namespace pw {
namespace {

constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
constexpr float kHalo = 2.5f;  // the lit picture's size, in lamps

constexpr float kTwinklesASecond = 0.9f;
constexpr float kStreakLamps = 6, kStreaksASecond = 4;
constexpr float kFlashesASecond = 2.5f, kFlashSeconds = 2;

/// Off or on for most of a round, with the soft edges of a filament.
float Blink(float rounds) { return std::clamp(0.5f + 1.5f * std::cos(rounds * 4 * kQuarterTurn), 0.f, 1.f); }

Rect Square(Vec2 center, float side) { return Rect::Between(center - side / 2, center + side / 2); }

}  // namespace

PW_COMPONENT(LampChain);

void LampChain::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("count", count_);
    fields("corner", corner_);
    fields("lampSize", lampSize_);
}

void LampChain::OnCreate() {
    SetHitTarget(false);
    dark_ = Sprite::Load("UI/Kit/lamp_dark");
    lit_ = Sprite::Load("UI/Kit/lamp_lit");
    Play(LampPattern::Twinkle);
}

void LampChain::Play(LampPattern pattern) {
    pattern_ = pattern;
    since_ = Time::RealNow();
}

Rect LampChain::Extent() const {
    // A halo is centred on the edge and sticks out by half its side, for a lamp of 30 by 37.5.
    const float reach = lampSize_ * kHalo / 2;
    return Rect::Between(Area().Min() - reach, Area().Max() + reach);
}

void LampChain::Draw(DrawList& list) {
    for (int lamp = 0; lamp < count_; ++lamp) {
        const Vec2 place = PlaceAt(static_cast<float>(lamp) / count_);
        list.AddQuad(dark_.GetTexture(), Square(place, lampSize_));
        if (const float light = Brightness(lamp); light > 0)
            list.AddQuad(lit_.GetTexture(), Square(place, lampSize_ * kHalo), DrawList::kWholeTexture,
                         GetColor().WithAlpha(light));
    }
}

Vec2 LampChain::PlaceAt(float share) const {
    // One quarter is walked, a straight, a corner and a straight; the others are its mirror images.
    const Vec2 straight = Area().Size() / 2.f - corner_;
    const float arc = corner_ * kQuarterTurn;
    const int quarter = static_cast<int>(share * 4);
    const float within = share * 4 - quarter;
    // Odd quarters are walked backwards, so that the mirrored pieces join into one clockwise
    // round.
    const float way = (quarter % 2 ? 1 - within : within) * (straight.x + arc + straight.y);

    // The lower bound avoids a division by zero when the corners are square.
    const float turned = std::clamp((way - straight.x) / std::max(arc, 1e-3f), 0.f, 1.f) * kQuarterTurn;
    // The corner's centre moves along the top straight, rests during the arc, then moves down the
    // side.
    const Vec2 center(std::min(way, straight.x), straight.y - std::max(way - straight.x - arc, 0.f));
    const Vec2 mirror(quarter < 2 ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1);
    return Area().Center() + mirror * (center + corner_ * Vec2(std::sin(turned), std::cos(turned)));
}

float LampChain::Brightness(int lamp) const {
    const auto seconds = static_cast<float>(Time::RealNow() - since_);
    // Each streak is full for a third of its six lamps, fades over the next third and is dark for
    // the last. At the start lamps 0, 5 and 4 are full, lamp 3 is at half, and 1 and 2 are dark.
    if (pattern_ == LampPattern::Chase)
        return std::clamp(2 - 3 * glm::fract(seconds * kStreaksASecond - lamp / kStreakLamps), 0.f, 1.f);
    if (pattern_ == LampPattern::Flash && seconds < kFlashSeconds) return Blink(seconds * kFlashesASecond);
    // Half a round lies between neighbours, so one is lit while the other is dark.
    return Blink(seconds * kTwinklesASecond + lamp / 2.f);
}

}  // namespace pw
