#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "state/player/player_data.h"

namespace pw {

/// One cell of the fruit collection: the fruit of its place among its siblings, and how many the player has.
class fruitItem final : public Component {
    void OnStart() override {
        const std::string fruitName(
            PlayerData::AllFruitName.at(static_cast<size_t>(GetNode().SiblingIndex())));
        Child<Image>("fruitImage")->SetSprite(Sprite::Load("fruitUIForm/" + fruitName));
        Child<Label>("Text")->SetText(std::to_string(PlayerData::Intance().GetFruit(fruitName)));
    }
};

PW_COMPONENT(fruitItem);

}  // namespace pw
