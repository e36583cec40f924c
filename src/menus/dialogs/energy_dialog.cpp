/*
 * Gives energy for an advertisement in two separate steps: the prize pays the points through
 * PayRefill, and Succese only announces them and closes the dialog. Adding energy in Succese as
 * well would pay twice.
 */
#include <utility>

#include "menus/dialogs/energy.h"
#include "state/player/key_names.h"
#include "state/sdk/statistics.h"
#include "ui/forms/base_form.h"
#include "ui/moves/advertisements.h"
#include "ui/moves/held_prizes.h"

namespace pw {
namespace {

constexpr float kGrantDelay = 0.3f;

// Pays the amount stored in the prize, which Refill filled with kRefillEnergy, 5 points.
void PayRefill(const Json& prize, PrizeId) { AddEnergy(prize.At("energy").AsInt()); }

const PrizeKind kRefillPrize{"energyRefill", &PayRefill};

/// Offers five energy for one rewarded advertisement. The screen beneath shows them flying into its bar.
class AddStrengthForm final : public BaseUIForm {
public:
    void OnOpen() override;

private:
    void WatchBtnOnclicke();
    Json Refill() { return Json::Object({{"energy", kRefillEnergy}}); }
    void Succese();

    bool btnNotCanTouch = false;  // an advertisement is pending
};

PW_COMPONENT(AddStrengthForm);

void AddStrengthForm::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Mask", &AddStrengthForm::CloseSelf);
    BindClick("Bg/Close", &AddStrengthForm::CloseSelf);
    BindClick("Bg/WatchBtn", &AddStrengthForm::WatchBtnOnclicke);
    Report(APIstatEvent::show_energy_ad);
}

void AddStrengthForm::WatchBtnOnclicke() {
    // The first press sets the flag, and further presses return here until a declined offer clears
    // it.
    if (std::exchange(btnNotCanTouch, true)) return;
    Report(APIstatEvent::click_energy_ad);
    // On success the flag stays set, since Succese closes the dialog.
    OfferRewardedAd(*this, eEntranceType::reward_add_strength_onclicke,
                    {.prize = {&kRefillPrize, &AddStrengthForm::Refill},
                     .rewarded = {&AddStrengthForm::Succese, kGrantDelay},
                     .declined = Action(this, [this] { btnNotCanTouch = false; })});
}

void AddStrengthForm::Succese() {
    EventDispatcher::Dispatch(KeyName::AddStrengthShow, kRefillEnergy);
    CloseSelf();
}

}  // namespace
}  // namespace pw
