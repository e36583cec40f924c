#include <utility>

#include "assets/audio/audio_manager.h"
#include "menus/older/complete/level_bonus.h"
#include "menus/older/float_balance.h"
#include "prize/cars/unlock_progress.h"
#include "ui/effects/coin_flight.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"

namespace pw {
namespace {

constexpr int kCoins = 6;
constexpr float kScatter = 1;  // world units
constexpr float kGrowSeconds = 0.5f, kFlightSeconds = 0.8f, kInterval = 0.2f;

/// A level-complete form with one button, which flies the bonus to the cash bar and goes on to the car
/// unlock form.
class SuccessUiCtrl final : public RisingBonusForm {
public:
    void OnOpen() override;

private:
    void Collect();
    void FlyCoin(int index);
    void OnCoinArrived();
    void Leave();

    Ref<Node> MonyImageGo;  // the bar's icon: what is copied, and where the copies fly
    Ref<Node> FlyRoot;
    bool btning = false;   // the button was used
    int spwanGoldNum = 0;  // coins that have arrived
};

PW_COMPONENT(SuccessUiCtrl);

void SuccessUiCtrl::OnOpen() {
    RisingBonusForm::OnOpen();
    MonyImageGo = Child("Mask/RedeemBtn/MonyImage");
    FlyRoot = Child("Mask/FlyRoot");
    BindClick("Mask/Bg/OkBtn", &SuccessUiCtrl::Collect);
    GrantAndShow("");
}

void SuccessUiCtrl::Collect() {
    if (std::exchange(btning, true)) return;
    if (rewardStr) return Leave();
    for (int index = 0; index < kCoins; ++index) FlyCoin(index);
}

void SuccessUiCtrl::FlyCoin(int index) {
    const CoinFlight flight{kScatter, kGrowSeconds, kInterval * static_cast<float>(index), kFlightSeconds};
    LaunchCoin(MonyImageGo->Clone(FlyRoot), FlyRoot->Position(), MonyImageGo->Position(), flight,
               {this, &SuccessUiCtrl::OnCoinArrived});
}

void SuccessUiCtrl::OnCoinArrived() {
    if (!IsOpen()) return;
    AudioManager::Instance().PlayTones(AudioTones::add_cash);
    if (++spwanGoldNum == kCoins - 1) balance_->CountFrom(0);
    if (spwanGoldNum < kCoins) return;
    balance_->ShowLocalMoney();
    Leave();
}

void SuccessUiCtrl::Leave() {
    CloseSelf();
    if (const auto next = OpenForm<CarLockFormCtrl>(UIFormName::CarLockForm))
        next->needAddMoney = needAddMoney;
}

}  // namespace
}  // namespace pw
