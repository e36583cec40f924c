/*
 * Shows a gain as a floating label with an optional icon. Init fills and places the item and
 * starts its rise, and the end of the rise destroys it, so an item serves for one gain.
 */
#include "gameplay/hud/effects/score_popup.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/platform/display/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "state/player/player_data.h"
#include "ui/moves/swelling.h"

namespace pw {
namespace {

constexpr float kRise = 50;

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

std::string GainText(float amount) {
    // The inner braces take the precision from the second argument: 1.25 differs from its whole
    // part 1, so it gets two decimals.
    return fmt::format("+{:.{}f}", amount, amount == std::trunc(amount) ? 0 : 2);
}

void AddScoreItem::Init(Vec3 rectPo, float addScore, rewardType reward) {
    ShowIcon(reward);
    const Ref<Label> AddScoreNumber = Child<Label>("Text");
    AddScoreNumber->SetText(GainText(addScore));

    // The width sets the scale for both axes. A parent 720 units wide on a screen of 1440 pixels
    // gives 0.5, so a point at x 400 lands at 200.
    const float unitsPerPixel = GetNode().Parent()->Rect().Size().x / static_cast<float>(Screen::Width());
    GetNode().Rect().SetAnchoredPosition(Vec2(rectPo) * unitsPerPixel);

    SwellAndRise(AddScoreNumber->GetNode(), kRise).Then({this, &AddScoreItem::DestroyGo});
}

void AddScoreItem::ShowIcon(rewardType reward) {
    const Ref<Image> rewardTypeImage = Child<Image>("Text/rewardType");
    const std::string icon = IconOf(reward);
    // An empty name means a reward without an icon, such as a landing, and then no sprite is
    // loaded.
    rewardTypeImage->GetNode().SetActive(!icon.empty());
    if (!icon.empty()) rewardTypeImage->SetSprite(Sprite::Load(icon));
}

void AddScoreItem::DestroyGo() { GetNode().Destroy(); }

}  // namespace pw
