#pragma once

#include <string>
#include <string_view>

#include "assets/loading/kinds/resources.h"
#include "assets/texts/text_format.h"
#include "engine/graphics/pictures/sprite.h"
#include "engine/scene/lifetime/ref.h"

namespace pw {

class Label;

namespace pb {
struct t_ExchangeRate;
struct t_Language;
}  // namespace pb

/// Texts in the player's language, or in English if that is unknown. A text that does not exist comes
/// back empty, and is a fault. Arabic comes in logical order. Main thread only.
namespace ResManager {

/// The game text of that id. A `target` gets the font that the language needs, but not the text.
std::string GetFernhollowStringById(int id, Ref<Label> target = nullptr, int fontType = 1);

/// The text of one of the keys of `t_Language`.
std::string GetTextById(std::string_view key);

/// The row of `t_Language` that the last keyed text came from, of the player's language or of English;
/// none before the first, or where the table lacks that row.
const pb::t_Language* mylanguage();

/// The cash-out text of that id in the given language, or else in English.
std::string GetCashOutText(int id, std::string_view language);

/// Gives the label the bold built-in font if the player's language is one that needs it.
void UseFontOfLanguage(Label& label);
bool UsesBuiltInFont(std::string_view language);

/// The currency of the player's country, or else the US dollar. It is chosen once a run.
const pb::t_ExchangeRate* GetExchangeRate();

/// A sprite of the sheet template "Phone/UI/atl_<sheet>", by its name without ending.
Sprite LoadSprit(std::string_view sheetName, std::string_view spriteName);

inline TextAsset LoadText(std::string_view path) { return Resources::LoadText(path); }

}  // namespace ResManager
}  // namespace pw
