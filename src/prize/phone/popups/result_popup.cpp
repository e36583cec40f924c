#include "prize/phone/popups/result_popup.h"

#include "prize/phone/page_style.h"
#include "prize/phone/phone_page.h"
#include "state/main_object.h"
#include "state/player/player_data.h"
#include "ui/forms/form_paths.h"

namespace pw {

PW_COMPONENT(PhoneRewardCtrl);

void PhoneRewardCtrl::Open(PhoneModuieCtrl& page, PhonePrize prize, int count, Source source) {
    OpenOverPage(UIPathName::PhoneReward)->Get<PhoneRewardCtrl>()->Init(page, prize, count, source);
}

void PhoneRewardCtrl::Init(PhoneModuieCtrl& page, PhonePrize RewardType, int count, Source source) {
    Present(page);
    source_ = source;
    Bg = Child("Bg");
    XieBg = Child("XieBg");
    CloseBtne = XieBg->Child("CloseBtn");
    XiexieBtn = XieBg->Child("Okbtn");
    for (const Ref<Node>& button : {YesButton, CloseBtne, XiexieBtn})
        BindClick(button, &PhoneRewardCtrl::Acknowledge);
    Bg->SetActive(true);
    XieBg->SetActive(false);

    switch (RewardType) {
        case PhonePrize::Phone: return ShowPieces(RewardType, "phone_spin_pop_iphone", count);
        case PhonePrize::Earphones: return ShowPieces(RewardType, "phone_spin_pop_Air", count);
        case PhonePrize::None: return GiveEnergy();
    }
}

void PhoneRewardCtrl::GiveEnergy() {
    ShowKeyedText(*libaoText, "phone_spin_nobody");
    ShowPicture(Sprite::Load("UI/heard"));
    PlayerData& player = PlayerData::Intance();
    player.SetStrength(player.Strength() + 1);
}

void PhoneRewardCtrl::Acknowledge() {
    if (!Main::Instance().ButtonOnclickTime()) return;
    UnlockBackKey();
    Dismiss();
    if (!page_) return;
    if (source_ == Source::Spin)
        page_->StarButtonCallBacke();
    else
        page_->ShowCounts();
}

}  // namespace pw
