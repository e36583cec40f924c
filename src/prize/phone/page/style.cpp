/*
 * Small helpers that give the phone page and its pop-ups the same sprites, button states and sound
 * volume.
 */
#include "prize/phone/page/style.h"

#include "engine/audio/sound_source.h"
#include "engine/ui/pictures/image.h"
#include "state/player/phone_data.h"

namespace pw {

Sprite PhoneSprite(std::string_view name) { return ResManager::LoadSprit("Phone", name); }

void ShowClaimable(Node& button, bool claimable) {
    button.Get<Image>()->SetSprite(PhoneSprite(claimable ? "anniu3" : "anniu2"));
}

void PlayPhoneSound(Node& node, const AudioClip& clip) {
    // A node without a sound source gets one on its first sound and reuses it afterwards.
    node.GetOrAdd<SoundSource>()->PlayOnce(clip, PhoneModuieData::Instance().phoneMusicVolume);
}

}  // namespace pw
