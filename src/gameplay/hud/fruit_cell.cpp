#include "gameplay/hud/fruit_cell.h"

#include <fmt/format.h>

#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "state/player/player_data.h"

namespace pw {

std::string FruitTally() {
    return fmt::format("{}/{}", PlayerData::Intance().HadFruitShow(), PlayerData::AllFruitName.size());
}

/// One cell of the fruit collection: the fruit of its place among its siblings, and how many the player has.
class fruitItem final : public Component {
    static constexpr float kMissingAlpha = 0.35f;

    void OnStart() override {
        const std::string fruitName(
            PlayerData::AllFruitName.at(static_cast<size_t>(GetNode().SiblingIndex())));
        const Ref<Image> fruitImage = Child<Image>("fruitImage");
        const Ref<Label> TextNumber = Child<Label>("Text");
        fruitImage->SetSprite(Sprite::Load("fruitUIForm/" + fruitName));
        const int held = PlayerData::Intance().GetFruit(fruitName);
        TextNumber->SetText(std::to_string(held));
        fruitImage->SetAlpha(held > 0 ? 1 : kMissingAlpha);
        TextNumber->SetAlpha(held > 0 ? 1 : kMissingAlpha);
    }
};

PW_COMPONENT(fruitItem);

}  // namespace pw
