/*
 * Sets up and drives the screen on which keys are spent on boxes. Opening it resets the keys,
 * clones the boxes from a template, then draws the state. The key count lives in PlayerData, so an
 * advertisement's grant only changes that record, and ShowKeySpriteType reads it back to choose
 * between the key row and the buttons. Both buttons obey btnNotCanTouch, which an advertisement
 * offer or BtnCanTouch sets and ChangeBtnType clears.
 */
#include "prize/key_boxes/key_box_form.h"

#include <algorithm>
#include <utility>

#include "assets/audio/audio_manager.h"
#include "engine/ui/pictures/image.h"
#include "menus/older/float_balance.h"
#include "state/player/player_data.h"
#include "state/rewards/player_data_manager.h"
#include "state/sdk/sdk_names.h"
#include "ui/forms/form_manager.h"
#include "ui/forms/form_paths.h"
#include "ui/moves/advertisements.h"
#include "ui/moves/counting.h"
#include "ui/moves/held_prizes.h"

namespace pw {
namespace {

constexpr int kBoxes = 9, kStartingKeys = 3, kKeysForAd = 2;
constexpr float kGrantDelay = 0.3f, kBlockedSeconds = 2;

// The keys that an advertisement buys; the record holds nothing more.
void AddKeys(const Json&, PrizeId) {
    PlayerData& player = PlayerData::Intance();
    player.SetRaffleCardNumber(player.RaffleCardNumber() + kKeysForAd);
}

const PrizeKind kKeysPrize{"keysForAd", &AddKeys};

}  // namespace

PW_COMPONENT(KeyBoxOpenFormCtrl);
PW_COMPONENT(KeyBoxTipFormCtr);

void KeyBoxOpenFormCtrl::OnOpen() {
    BaseUIForm::OnOpen();
    GoldText = Child<Label>("BG/GoldRoot/bg/GoldText");
    RedeemBtn = Child<FloatBalanceBar>("BG/RedeemBtn");
    GoldeflyStart = Child("BG/GoldRoot/bg/flyStart");
    monyFly = Child("BG/RedeemBtn/monyFly");
    // The order decides which key goes dark first: with two keys left, key3 and key2 stay lit and
    // key1 is off.
    KeySpritList = {Child<Image>("BG/KeyNumRoot/key3"), Child<Image>("BG/KeyNumRoot/key2"),
                    Child<Image>("BG/KeyNumRoot/key1")};
    ADSBtn = BindClick("BG/ADSBtn", &KeyBoxOpenFormCtrl::ADSBtnOnclicke);
    NoBtn = BindClick("BG/NoBtn", &KeyBoxOpenFormCtrl::NoBtnOnclicke);
    Listen(KeyName::MonyChange, &KeyBoxOpenFormCtrl::MonyChange);
    Listen(KeyName::GoldChange, &KeyBoxOpenFormCtrl::GoldChange);

    // Sets the count and does not add to it, so keys left from an earlier visit are dropped.
    PlayerData::Intance().SetRaffleCardNumber(kStartingKeys);
    ShowBalances();
    CreateBoxes();
    // Must follow both steps above: it reads the key count, and an empty box list would pass its
    // test for all boxes being open.
    ShowKeySpriteType();
}

void KeyBoxOpenFormCtrl::OnClose() {
    BaseUIForm::OnClose();
    for (const auto& box : KeyBoxItemList) box->Close();
}

void KeyBoxOpenFormCtrl::ShowBalances() {
    GoldText->SetText(std::to_string(PlayerData::Intance().GoldNumber()));
    RedeemBtn->ShowAmount();
    RedeemBtn->ShowLocalMoney();
    RedeemBtn->Child("localMoney")->SetActive(PlayerDataManger::Instance().IsBuyUser);
}

void KeyBoxOpenFormCtrl::MonyChange() {
    RedeemBtn->CountFromShown();
    RedeemBtn->ShowLocalMoney(" ≈{0} {1} ");
}

void KeyBoxOpenFormCtrl::GoldChange() { CountLabelTo(GoldText, PlayerData::Intance().GoldNumber()); }

// Every kind but gold gets the cash target, nothing included.
Vec3 KeyBoxOpenFormCtrl::FlightTarget(boxRewardType kind) const {
    return (kind == boxRewardType::gold ? GoldeflyStart : monyFly)->Position();
}

void KeyBoxOpenFormCtrl::CreateBoxes() {
    const Ref<Node> BoxItem = Child("BG/BoxBg/BoxItem"), BoxRootTra = Child("BG/BoxRoot");
    // The template is hidden and each clone switched on, so the template does not show as a tenth
    // box.
    BoxItem->SetActive(false);
    for (int i = 0; i < kBoxes; ++i) {
        const Ref<Node> box = BoxItem->Clone(BoxRootTra);
        box->SetActive(true);
        KeyBoxItemList.emplace_back(box->Get<KeyBoxItem>())->Init(this);
    }
}

void KeyBoxOpenFormCtrl::ShowKeySpriteType() {
    const int keys = PlayerData::Intance().RaffleCardNumber();
    for (int i = 0; i < std::ssize(KeySpritList); ++i)
        KeySpritList[i]->SetSprite(Sprite::Load(i < keys ? "UI/key_on" : "UI/key_off"));

    // Keys bought with every box open could not be spent, and would hide the way out for good.
    const bool allOpen =
        std::ranges::all_of(KeyBoxItemList, [](const auto& box) { return box->HasOpened(); });
    // With 1 key and a shut box only the key row shows; with 0 keys and a shut box, both buttons;
    // with 2 keys and every box open, only NoBtn.
    const bool done = keys <= 0 || allOpen;
    Child("BG/KeyNumRoot")->SetActive(!done);
    ADSBtn->SetActive(done && !allOpen);
    NoBtn->SetActive(done);
}

// Cancelling the pending release restarts the wait: after calls at 0 s and 1 s the buttons stay
// blocked until 3 s, not 2 s.
void KeyBoxOpenFormCtrl::BtnCanTouch() {
    btnNotCanTouch = true;
    CancelCalls(&KeyBoxOpenFormCtrl::ChangeBtnType);
    CallLater(&KeyBoxOpenFormCtrl::ChangeBtnType, kBlockedSeconds);
}

void KeyBoxOpenFormCtrl::ADSBtnOnclicke() {
    // Tests and sets the flag in one step, so a second tap makes no second offer. Of the outcomes
    // below, only a declined offer clears it; after a reward it stays set until the timer of a
    // BtnCanTouch call runs out.
    if (std::exchange(btnNotCanTouch, true)) return;
    OfferRewardedAd(*this, eEntranceType::key_open_box_ad,
                    {.prize = {&kKeysPrize, &KeyBoxOpenFormCtrl::KeysForAd},
                     .rewarded = {&KeyBoxOpenFormCtrl::ShowNewKeys, kGrantDelay},
                     .declined = Action(this, [this] { ChangeBtnType(); })});
}

// Empty because AddKeys ignores the record and adds a fixed number.
Json KeyBoxOpenFormCtrl::KeysForAd() { return Json::Object(); }

// Adds no keys itself: AddKeys changes the count, and this only shows the result.
void KeyBoxOpenFormCtrl::ShowNewKeys() {
    AudioManager::Instance().PlayTones(AudioTones::key_collected);
    ShowKeySpriteType();
}

void KeyBoxOpenFormCtrl::NoBtnOnclicke() {
    if (btnNotCanTouch) return;
    CloseSelf();
    OpenForm(UIFormName::BoxSuccessForm);
}

}  // namespace pw
