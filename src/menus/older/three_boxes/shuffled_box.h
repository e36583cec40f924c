#pragma once

#include <string_view>

#include "engine/graphics/pictures/sprite.h"
#include "engine/tween/tween.h"
#include "ui/forms/bindings.h"

namespace pw {

class BoxListCtrl;
class Image;

/// What a box of the three-box game can hold.
enum class BoxPrize { PhonePiece = 1, EarphonePiece = 2, Energy = 3 };

/// One of the three boxes, with the picture of a prize that sinks into it and rises out of it.
class BoxItemCtrl final : public Widget {
public:
    static constexpr std::string_view kClosedSprite = "kuaidihe_off", kOpenSprite = "kuaidihe_on";

    void Init(Ref<BoxListCtrl> list);

    /// Lifts the picture and drops it into the box.
    void ItemAnimator(Action callback);

    /// Moves on an arc whose control point lies (`centX`, `centH`) off the middle of the way. A box that
    /// is at that x already calls back at once.
    void MovePos(float x, float y, float seconds, Action callback, float centH, float centX);

    /// Opens the box on a prize. Gives the picture's rise.
    Tween OtherBoxOpen(BoxPrize kind);

    /// Gives the box a sprite of the atlas, at that sprite's size or at its present one.
    void ChangeImage(std::string_view name);
    void OpenBoxGetReward(std::string_view name);

    static Sprite ChangeSprit(std::string_view name);
    static Vec2 GetBezierPoint(float t, Vec2 start, Vec2 control, Vec2 end);

private:
    void OnCreate() override;

    void Pick();
    Tween SinkPicture(float seconds);

    Ref<Node> ItemRect;
    Ref<Image> ItemImage;  // the prize
    Ref<Image> SelImage;   // the box itself
    Ref<BoxListCtrl> boxListCtrl;
};

}  // namespace pw
