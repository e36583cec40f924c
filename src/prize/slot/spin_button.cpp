/*
 * Reads and changes the player's ticket count, kept in PlayerData as RaffleCardNumber, and dresses
 * a spin button for its price.
 */
#include "prize/slot/spin_button.h"

#include "engine/scene/node.h"
#include "engine/ui/pictures/image.h"
#include "state/player/player_data.h"

namespace pw {

bool HasTicket() { return PlayerData::Intance().RaffleCardNumber() > 0; }

void AddTickets(int count) {
    PlayerData& player = PlayerData::Intance();
    player.SetRaffleCardNumber(player.RaffleCardNumber() + count);
}

void ShowSpinPrice(Node& button, Node& videoMark, Node& caption, const CaptionPlaces& places, bool needsAd) {
    button.Get<Image>()->SetSprite(Sprite::Load(needsAd ? "UI/Kit/button_video" : "UI/Kit/button_go"));
    videoMark.SetActive(needsAd);
    // The caption moves aside for the video mark, on the machine from x = 0 to x = 50.
    caption.Rect().SetAnchoredPosition(needsAd ? places.besideMark : places.alone);
}

}  // namespace pw
