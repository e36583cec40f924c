/*
 * Lights and dims one slot of the prize wheel: Init finds the slot's child nodes and sets its
 * text, and must run before zhongTypeShow, which uses those nodes.
 */
#include "prize/phone/wheel/wheel_slot.h"

#include "engine/tween/tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/pictures/image.h"
#include "prize/phone/page/style.h"
#include "prize/phone/wheel/wheel_rules.h"

namespace pw {
namespace {

constexpr float kAfterglowAlpha = 0.75f;
constexpr float kFadeSeconds = 0.35f;
constexpr float kLitScale = 1.16f;
constexpr float kSwellSeconds = 0.08f;

}  // namespace

PW_COMPONENT(PhoneLotteryItem);

void PhoneLotteryItem::Init(int slotIndex) {
    index = slotIndex;
    zhong = Child("zhong");
    mytext = Child<Label>("Text");
    afterglow_ = Child<Image>("Afterglow");
    icon_ = Child("Icon");
    zhong->SetActive(false);
    if (const std::string_view key = SlotTextKey(index); key.empty())
        mytext->SetText("");
    else
        ShowKeyedText(*mytext, key);
}

void PhoneLotteryItem::zhongTypeShow(bool lit) {
    // A slot already dark returns here, so its afterglow does not flash again.
    if (zhong->Active() == lit) return;
    zhong->SetActive(lit);
    // Ends a swell still under way, which would otherwise pull the icon's scale against the new
    // tween.
    Tweens::KillOn(icon_);
    Tweens::Scale(icon_, lit ? kLitScale : 1, lit ? kSwellSeconds : kFadeSeconds);
    if (lit) return;
    afterglow_->SetAlpha(kAfterglowAlpha);
    Tweens::Fade(afterglow_, 0, kFadeSeconds).Linear();
}

}  // namespace pw
