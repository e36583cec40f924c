/*
 * Runs a two-step guide by moving one widget at a time under the mask and back to its recorded
 * place. Start shows the first step; each Advance puts the widget back, then shows the next step
 * or ends the guide. Advance relies on a lifted widget, so it must only follow Start.
 */
#include "prize/phone/page/guide.h"

#include "engine/ui/scrolling/scrollbar.h"
#include "prize/phone/page/widgets.h"
#include "state/player/key_names.h"
#include "state/player/stored.h"

namespace pw {
namespace {

// Values follow the order of showing; the number after the last, 2, ends the guide.
enum Step { kSpinButton, kPhonePrize };

constexpr float kScrollToPrizes = 0.8f;

Stored<bool> Finished() { return Stored<bool>(KeyName::PhoneGuide); }

}  // namespace

bool PhonePageGuide::IsDue() { return !Finished().Get(); }

void PhonePageGuide::Start() {
    SetRunning(true);
    ShowStep();
}

void PhonePageGuide::Advance() {
    PutBack();
    ++phonoGuideNum;
    ShowStep();
}

void PhonePageGuide::ShowStep() {
    if (phonoGuideNum == kSpinButton) {
        Lift(*page_.StartButton);
        startFinger->SetParent(page_.Mask);
    } else if (phonoGuideNum == kPhonePrize) {
        // Scrolls before lifting, because a widget under the mask no longer moves with the page.
        page_.ScrollbarVertical->SetValue(kScrollToPrizes);
        Lift(*page_.Arewd1);
    } else {
        SetRunning(false);
        // Stored only at the end, so a guide left halfway is due again.
        Finished().Set(true);
    }
}

void PhonePageGuide::SetRunning(bool running) {
    isGudieNow = running;
    page_.Mask->SetActive(running);
    page_.MakBtn->SetActive(running);
}

void PhonePageGuide::Lift(Node& widget) {
    // Records the place before SetParent changes it.
    lifted_ = {widget, widget.Parent(), widget.SiblingIndex(), widget.Rect().AnchoredPosition()};
    widget.SetParent(page_.Mask);
    startFinger = widget.Child("FingerRoot");
    startFinger->SetActive(true);
}

// The place is restored, not kept: the window may have been resized meanwhile.
void PhonePageGuide::PutBack() {
    startFinger->SetActive(false);
    // The parent comes first, since the index and the anchored position only have meaning within
    // it.
    lifted_.node->SetParent(lifted_.parent);
    lifted_.node->SetSiblingIndex(lifted_.index);
    lifted_.node->Rect().SetAnchoredPosition(lifted_.position);
}

}  // namespace pw
