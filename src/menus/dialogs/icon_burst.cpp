/*
 * Clones one icon several times under a fresh root and launches every clone in the same call; the
 * growing delay in Fly, not a timer here, makes them leave one after the other.
 */
#include "menus/dialogs/icon_burst.h"

#include "assets/audio/audio_manager.h"
#include "engine/content/templates.h"
#include "ui/effects/coin_flight.h"

namespace pw {
namespace {

constexpr float kScatter = 1;  // world units
constexpr float kGrowSeconds = 0.5f, kFlightSeconds = 0.5f, kInterval = 0.1f;

/// One icon of a burst.
class AddStrengthItem final : public Component {
public:
    void Fly(int AddNumber, int index, Ref<Node> endGo, const Action& callbacke) {
        // Only the last icon keeps the callback, so it runs once per burst and not once per icon.
        if (index + 1 == AddNumber) landed_ = callbacke;
        // Each icon waits for the growth to end before its turn to fly.
        const float departure = kGrowSeconds + static_cast<float>(index + 1) * kInterval;
        // Of five icons the first departs after 0.5 + 0.1 = 0.6 seconds and the last after 0.5 +
        // 0.5 = 1.
        LaunchCoin(&GetNode(), GetNode().Position(), endGo->Position(),
                   {kScatter, kGrowSeconds, departure, kFlightSeconds}, {this, &AddStrengthItem::Land});
    }

private:
    void Land() {
        if (landed_) landed_();
        AudioManager::Instance().PlayTones(AudioTones::add_cash);
    }

    Action landed_;
};

PW_COMPONENT(AddStrengthItem);

}  // namespace

void AddStrengthAnim::ShowAnim(int AddNumber, Ref<Node> rootSpwanPoin, Ref<Node> spwangoAndendGo,
                               const Action& callbacke, std::string_view path) {
    const Ref<Node> root = Templates::Instantiate(path, rootSpwanPoin);
    // Without a root there is no burst, and `callbacke` never runs.
    if (!root) return;
    root->SetLocalScale(1);
    root->SetLocalPosition(Vec3(0));
    for (int i = 0; i < AddNumber; ++i) {
        const Ref<Node> icon = spwangoAndendGo->Clone(root);
        icon->SetActive(true);
        icon->SetLocalPosition(Vec3(0));
        icon->Add<AddStrengthItem>()->Fly(AddNumber, i, spwangoAndendGo, callbacke);
    }
}

}  // namespace pw
