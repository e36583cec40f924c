/*
 * Shows one gain as an icon and a number that swell, rise and vanish. Init does it all in one
 * call: it sets the icon and the text, places the item and starts the tweens, the last step of
 * which destroys the node. The node must already have its parent by then.
 */
#include "gameplay/hud/score_popup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/platform/screen.h"
#include "engine/scene/node.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "state/player/player_data.h"

namespace pw {
namespace {

constexpr float kSwell = 1.3f, kSwellSeconds = 0.3f;
constexpr float kRise = 50, kRiseSeconds = 1;

std::string IconOf(rewardType reward) {
    switch (reward) {
        case rewardType::mony: return "UI/qian";
        case rewardType::Fruit: return "fruitUI/" + PlayerData::Intance().AddFruiName;
        case rewardType::Gold: return "UI/coins";
        default: return "";
    }
}

}  // namespace

PW_COMPONENT(AddScoreItem);

// Whole amounts lose their decimals and others get two: 5 gives +5 and 2.5 gives +2.50.
std::string GainText(float amount) {
    return fmt::format("+{:.{}f}", amount, amount == std::trunc(amount) ? 0 : 2);
}

void AddScoreItem::Init(Vec3 rectPo, float addScore, rewardType reward) {
    ShowIcon(reward);
    const Ref<Label> AddScoreNumber = Child<Label>("Text");
    AddScoreNumber->SetText(GainText(addScore));

    // The position comes in screen pixels, but the layout has its own units: a parent 1080 wide on
    // a screen of 540 pixels gives 2 units a pixel.
    const float unitsPerPixel = GetNode().Parent()->Rect().Size().x / static_cast<float>(Screen::Width());
    GetNode().Rect().SetAnchoredPosition(Vec2(rectPo) * unitsPerPixel);

    const Ref<Node> AddScoreNumberRect = AddScoreNumber->GetNode();
    AddScoreNumberRect->Rect().SetAnchoredPosition({0, 0});
    AddScoreNumberRect->SetLocalScale(1);
    Tweens::Slide(AddScoreNumberRect, Axis::Y, kRise, kRiseSeconds);
    // The two scalings take 0.6 seconds together, so the item goes while its one-second rise is
    // still under way.
    Sequence(this)
        .Append(Tweens::Scale(AddScoreNumberRect, kSwell, kSwellSeconds))
        .Append(Tweens::Scale(AddScoreNumberRect, 1, kSwellSeconds))
        .Call({this, &AddScoreItem::DestroyGo});
}

void AddScoreItem::ShowIcon(rewardType reward) {
    const Ref<Image> rewardTypeImage = Child<Image>("Text/rewardType");
    const std::string icon = IconOf(reward);
    // A reward without an icon hides the picture and still shows the number.
    rewardTypeImage->GetNode().SetActive(!icon.empty());
    if (!icon.empty()) rewardTypeImage->SetSprite(Sprite::Load(icon));
}

void AddScoreItem::DestroyGo() { GetNode().Destroy(); }

}  // namespace pw
