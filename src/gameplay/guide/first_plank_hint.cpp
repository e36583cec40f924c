#include "engine/scene/node.h"
#include "gameplay/guide/guide_keys.h"
#include "gameplay/play/player_ctrl.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {

/// Shows its child "Hint" while the game waits for the first level's first plank. A player who quit over
/// the how-to-play form, or whose first try missed, is so never left wondering what to do.
class FirstPlankHint final : public Component {
    void OnCreate() override { hint_ = Child("Hint"); }

    void OnFrame() override { hint_->SetActive(IsDue()); }

    static bool IsDue() {
        PlayerData& player = PlayerData::Intance();
        if (player.NowCarStopMTId != 1 || player.GameLevel() != 1 || GuideKey() != GuideStep::end)
            return false;
        return PlayerCtrl::intance()->IsReady() && !GetForm(UIFormName::GuideWacth);
    }

    Ref<Node> hint_;
};

PW_COMPONENT(FirstPlankHint);

}  // namespace pw
