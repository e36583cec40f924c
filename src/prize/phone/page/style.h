#pragma once

#include <string_view>

#include "assets/texts/res_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"

// How the phone prize page and its pop-ups write, draw and sound.

namespace pw {

/// Gives the label the text of a key, with the arguments in its placeholders.
template <class... Args>
void ShowKeyedText(Label& label, std::string_view key, const Args&... args) {
    label.SetText(FormatText(ResManager::GetTextById(key), args...));
    ResManager::UseFontOfLanguage(label);
}

Sprite PhoneSprite(std::string_view name);

/// Green for a button that has something to give, else grey.
void ShowClaimable(Node& button, bool claimable);

/// Plays on the node's own sound source, at the page's volume.
void PlayPhoneSound(Node& node, const AudioClip& clip);

}  // namespace pw
