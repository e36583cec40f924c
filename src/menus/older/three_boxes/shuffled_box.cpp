/*
 * Animates one box and the prize picture inside it. ItemAnimator plays the intro, MovePos carries
 * the box through a shuffle pass, and OtherBoxOpen reveals a prize named by the caller, so a box
 * keeps no record of what it holds. Taps go to the list, which decides whether they count.
 */
#include "menus/older/three_boxes/shuffled_box.h"

#include <fmt/format.h>

#include "engine/tween/ui_tweens.h"
#include "menus/older/three_boxes/box_shuffle.h"

namespace pw {
namespace {

// Heights of the prize picture over the box's centre.
constexpr float kLiftedY = 126, kShownY = 103, kSunkY = 40;

constexpr float kRiseSeconds = 0.5f, kFadeSeconds = 0.3f, kQuickSinkSeconds = 0.1f;

std::string_view PictureOf(BoxPrize kind) {
    if (kind == BoxPrize::PhonePiece) return "iphone11";
    return kind == BoxPrize::EarphonePiece ? "AirPod" : "love";
}

}  // namespace

PW_COMPONENT(BoxItemCtrl);

void BoxItemCtrl::OnCreate() {
    ItemRect = Child("Item");
    ItemImage = ItemRect->Get<Image>();
    SelImage = GetNode().Get<Image>();
    BindClick(GetNode(), &BoxItemCtrl::Pick);
}

void BoxItemCtrl::Init(Ref<BoxListCtrl> list) { boxListCtrl = list; }

// Taps before Init has set the list are ignored.
void BoxItemCtrl::Pick() {
    if (boxListCtrl) boxListCtrl->Pick(this);
}

void BoxItemCtrl::ItemAnimator(Action callback) {
    Sequence(this)
        .Append(Tweens::Slide(ItemRect, Axis::Y, kLiftedY, kRiseSeconds).Eased(Ease::InOutQuart))
        .Append(Tweens::Slide(ItemRect, Axis::Y, kShownY, kRiseSeconds).Linear())
        .Call({this, [this, callback] { SinkPicture(kFadeSeconds).Then(callback); }});
}

Tween BoxItemCtrl::SinkPicture(float seconds) {
    // The fade runs beside the slide for the same time, so waiting for the returned slide covers
    // both.
    Tweens::Fade(ItemRect, 0, seconds).Linear();
    return Tweens::Slide(ItemRect, Axis::Y, kSunkY, seconds).Linear();
}

void BoxItemCtrl::MovePos(float x, float y, float seconds, Action callback, float centH, float centX) {
    SinkPicture(kQuickSinkSeconds);
    const Vec2 start = GetNode().Rect().AnchoredPosition(), end(x, y);
    if (start.x == end.x) return callback();

    // The curve reaches half of the bend: from (0, 0) to (200, 0) with centX 0 and centH 100, the
    // control point is (100, 100) and the box passes (100, 50) at t = 0.5.
    const Vec2 control = (start + end) / 2.f + Vec2(centX, centH);
    const auto place = [=, this](float t) {
        GetNode().Rect().SetAnchoredPosition(GetBezierPoint(t, start, control, end));
    };
    Tweens::Progress(this, seconds, place).Linear().Then(callback);
}

Vec2 BoxItemCtrl::GetBezierPoint(float t, Vec2 start, Vec2 control, Vec2 end) {
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * control + t * t * end;
}

Tween BoxItemCtrl::OtherBoxOpen(BoxPrize kind) {
    ChangeImage(kOpenSprite);
    ItemImage->SetSprite(ChangeSprit(PictureOf(kind)));
    ItemImage->SetNativeSize();
    Tweens::Fade(ItemRect, 1, kFadeSeconds).Linear();
    return Tweens::Slide(ItemRect, Axis::Y, kShownY, kRiseSeconds).Linear();
}

void BoxItemCtrl::ChangeImage(std::string_view name) {
    OpenBoxGetReward(name);
    SelImage->SetNativeSize();
}

void BoxItemCtrl::OpenBoxGetReward(std::string_view name) { SelImage->SetSprite(ChangeSprit(name)); }

Sprite BoxItemCtrl::ChangeSprit(std::string_view name) {
    return Sprite::Load(fmt::format("Atlas/SupplyBoxForm/{}", name));
}

}  // namespace pw
