/*
 * Finds the mountains that get a key card and handles the collecting of a card or a supply box.
 * Collecting hides the object and clears the mountain's flag for it before any payout, which for a
 * card is a higher stored count and for a box a chest form.
 */
#include "gameplay/pickups/mountain_pickups.h"

#include <algorithm>

#include "assets/audio/audio_manager.h"
#include "engine/scene/node.h"
#include "gameplay/level/mountain.h"
#include "gameplay/pickups/score_event.h"
#include "menus/chest/cash_chest.h"
#include "state/player/player_data.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {

std::vector<Ref<MountainCtrl>> RaffleCardmanage::GetRandomNumber() {
    const PlayerData& data = PlayerData::Intance();
    // A copy, so the erasing below leaves the level's own list as it was.
    std::vector<Ref<MountainCtrl>> listed = data.NowLeveMountainList;
    std::erase_if(listed, [&](const Ref<MountainCtrl>& mountain) {
        return std::ranges::count(data.KeyIDList, mountain->ID) == 0;
    });
    return listed;
}

void RaffleCardmanage::SpwanRaffleCar() {
    for (const Ref<MountainCtrl>& mountain : GetRandomNumber()) mountain->SpwanRaffleCard();
}

void RaffleCardmanage::GetRafleCarSuccece(MountainCtrl& mountain) {
    PlayerData& data = PlayerData::Intance();
    AudioManager::Instance().PlayTones(AudioTones::key_collected);
    mountain.Rafflecard->SetActive(false);
    mountain.hadRaffleCard = false;
    AnnounceScore(rewardType::RaffleCard, mountain.GetNode());
    data.SetRaffleCardNumber(data.RaffleCardNumber() + 1);
}

void SupplyBoxManeger::GetSupplyBoxSuccece(MountainCtrl& mountain, bool isLevelFinish) {
    mountain.SupplyBox->SetActive(false);
    mountain.hadSupplyBox = false;
    // The box is spent by now, whether or not the form opens.
    if (const auto chest = OpenForm<NewSupplyBoxFormCtrl>(UIFormName::NewSupplyBoxForm))
        chest->Init(isLevelFinish, {});
}

}  // namespace pw
