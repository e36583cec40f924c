/*
 * Reports a tap, hands the invitation text and link to the share call, and keeps the pointing
 * finger up to date. The finger depends on two stored flags, which ShowHint reads afresh each
 * time.
 */
#include "gameplay/hud/share_button.h"

#include "assets/texts/res_manager.h"
#include "engine/scene/components/fields.h"
#include "state/player/player_data.h"
#include "state/sdk/statistics.h"
#include "state/sdk/super_sdk.h"

namespace pw {
namespace {

constexpr int kInvitationText = 330;

}  // namespace

PW_COMPONENT(ShareButton);

void ShareButton::Describe(Fields& fields) { fields("remark", remark_); }

void ShareButton::OnCreate() {
    shareFinger = Child("ShareFinger");
    BindClick(GetNode(), &ShareButton::Share);
    if (Stored<int>(KeyName::ShareClick).Get() == 0) {
        Listen(KeyName::ShareClick, &ShareButton::ShowHint);
        Listen(KeyName::CashGuideEnd, &ShareButton::ShowHint);
    }
    ShowHint();
}

void ShareButton::ShowHint() {
    // The finger waits for the end of the cash guide and goes for good after the first tap.
    const bool due = Stored<bool>(KeyName::CashGuideEnd).Get();
    shareFinger->SetActive(due && !Stored<bool>(KeyName::ShareFingerClicked).Get());
}

void ShareButton::Share() {
    Report(APIstatEvent::click_share, remark_);
    SuperSdk::ShareApp(ResManager::GetFernhollowStringById(kInvitationText) +
                       PlayerData::Intance().shareLink);
    // Set before the dispatch, because ShowHint listens to that event and reads this flag.
    Stored<bool>(KeyName::ShareFingerClicked).Set(true);
    EventDispatcher::Dispatch(KeyName::ShareClick);
    ShowHint();
}

}  // namespace pw
