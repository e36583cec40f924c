#include "engine/scene/node.h"
#include "gameplay/play/player_ctrl.h"
#include "state/player/player_data.h"

namespace pw {

/// Shows its child "Hint" while the game waits for the first level's first plank. A player who quit over
/// the how-to-play form, or whose first try missed, is so never left wondering what to do.
class FirstPlankHint final : public Component {
    void OnCreate() override { hint_ = Child("Hint"); }

    void OnFrame() override {
        PlayerData& player = PlayerData::Intance();
        const auto surface = PlayerCtrl::intance();
        hint_->SetActive(player.NowCarStopMTId == 1 && player.GameLevel() == 1 && surface &&
                         surface->IsReady());
    }

    Ref<Node> hint_;
};

PW_COMPONENT(FirstPlankHint);

}  // namespace pw
