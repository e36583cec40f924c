#pragma once

#include "engine/graphics/pictures/sprite.h"
#include "engine/ui/pictures/graphic.h"

namespace pw {

enum class LampPattern {
    Twinkle,  // every other lamp, slowly taking turns
    Chase,    // streaks that run clockwise
    Flash,    // all together for a moment; then they twinkle again
};

/// Fairground lamps, evenly spaced along the edge of its node's rectangle.
class LampChain final : public Graphic {
public:
    void Play(LampPattern pattern);

    void Draw(DrawList& list) override;
    Rect Extent() const override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    /// The point so far along the edge, from 0 to 1, clockwise from the middle of the top.
    Vec2 PlaceAt(float share) const;
    float Brightness(int lamp) const;

    int count_ = 24;    // a multiple of 12 keeps the patterns seamless
    float corner_ = 0;  // the radius of the corners; half the side makes a ring
    float lampSize_ = 30;

    Sprite dark_, lit_;
    LampPattern pattern_ = LampPattern::Twinkle;
    double since_ = 0;
};

}  // namespace pw
