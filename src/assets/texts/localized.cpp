/*
 * Fills the labels and images of a scene in the player's language, each from an id or a key stored
 * with its node. A component does its work once, when it is created or started, so a later change
 * of language does not reach it. An unset id or key leaves the node's own content in place.
 */
#include "assets/texts/localized.h"

#include <algorithm>

#include "assets/texts/language.h"
#include "assets/texts/res_manager.h"
#include "core/log.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"

namespace pw {
namespace {

// The only keys that `LocalizationScripte` looks up; a key missing here gives an empty label, even
// if the table has its text.
constexpr std::string_view kScriptedKeys[] = {"phone_task_get_done",
                                              "phone_spin_pop_nobody_button",
                                              "phone_page_title",
                                              "phone_spin_pop_nobody_title",
                                              "phone_spin_pop_nobody_tips",
                                              "game_failpage_adbutton",
                                              "phone_mygift_redeem_pop_title",
                                              "phone_page_title_gift",
                                              "phone_mygift_redeem_pop_2",
                                              "phone_mygift_redeem_pop_3",
                                              "phone_mygift_redeem_pop_1",
                                              "phone_spin_run_button",
                                              "phone_spin_pop_get"};

}  // namespace

PW_COMPONENT(Localized);
PW_COMPONENT(LocalizationTextById);
PW_COMPONENT(LocalizationScripte);
PW_COMPONENT(LocalizationImageByKey);

void Localized::Describe(Fields& fields) {
    fields("id", id_);
    fields("cashout", cashOutId_);
    fields("key", key_);
}

void Localized::OnCreate() {
    const Ref<Label> label = Child<Label>(".");
    if (!label) return;
    // The first field that is set wins: the key, then the cash-out id, then the game text id.
    if (!key_.empty())
        label->SetText(ResManager::GetTextById(key_));
    else if (cashOutId_ != 0)
        label->SetText(ResManager::GetCashOutText(cashOutId_, PlayerLocale::Current().language));
    else if (id_ != 0)
        label->SetText(ResManager::GetFernhollowStringById(id_));
    // Reached even when none of the three is set, so a label that keeps its own text still gets
    // the language's font.
    ResManager::UseFontOfLanguage(*label);
}

void LocalizationTextById::Describe(Fields& fields) { fields("ID", ID); }

void LocalizationTextById::OnStart() {
    if (ID <= 0) return;
    Log::Info(fmt::format("ID:{}", ID));
    const Ref<Label> label = GetNode().Get<Label>();
    // Needs a label on this same node. It is also handed to the lookup, unlike in the other
    // components.
    label->SetText(ResManager::GetFernhollowStringById(ID, label));
}

void LocalizationScripte::Describe(Fields& fields) { fields("KeyStr", KeyStr); }

void LocalizationScripte::OnStart() {
    if (KeyStr.empty()) return;
    const bool known = std::ranges::count(kScriptedKeys, KeyStr) > 0;
    // An unknown key clears the label, whereas an empty one has left it alone above.
    GetNode().Get<Label>()->SetText(known ? ResManager::GetTextById(KeyStr) : "");
}

void LocalizationImageByKey::Describe(Fields& fields) { fields("KeyName", KeyName); }

void LocalizationImageByKey::OnStart() {
    if (KeyName.empty()) return;
    // The key "title" gives "title_English" when no language is set; the plain `language` could
    // leave the name ending in "_".
    const std::string name = KeyName + "_" + PlayerLocale::Current().NormalisedLanguage();
    const Sprite sprite = Sprite::Find("Atlas/Language/" + name);
    // The image keeps its former sprite and size.
    if (!sprite) return Log::Error("==图集中没有这个图片 = " + name);
    const Ref<Image> image = GetNode().Get<Image>();
    image->SetSprite(sprite);
    // Comes after the sprite is set, because the native size is that of the current sprite.
    image->SetNativeSize();
}

}  // namespace pw
