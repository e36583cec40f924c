/*
 * Fills the cells of the redeem list and answers taps on them. A cell's kind comes from its `type`
 * field, and on start that kind picks the total to show on the label. A tap uses the same kind to
 * pick a text, which is shown as a toast.
 */
#include "menus/older/redeem/redeem_list.h"

#include <optional>

#include "assets/texts/res_manager.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"
#include "gameplay/hud/fruit_cell.h"
#include "menus/older/float_balance.h"
#include "state/player/player_data.h"
#include "ui/common/phone_opener.h"

namespace pw {
namespace {

constexpr int kCashText = 60, kFruitText = 61, kPhoneText = 62, kGoldText = 64;

// A phone cell has no total to show, so nothing comes back and its label keeps the text it already
// has. The same goes for a `type` left at 0, whose button also stays silent.
std::optional<std::string> AmountOf(int kind) {
    PlayerData& player = PlayerData::Intance();
    switch (kind) {
        case RedeemItem::kCash:
        case RedeemItem::kCashCard: return TwoDecimals(player.Mony());
        case RedeemItem::kGold: return std::to_string(player.GoldNumber());
        case RedeemItem::kFruit: return FruitTally();
        default: return std::nullopt;
    }
}

std::optional<int> ExplanationOf(int kind) {
    switch (kind) {
        case RedeemItem::kCash:
        case RedeemItem::kCashCard: return kCashText;
        case RedeemItem::kGold: return kGoldText;
        case RedeemItem::kFruit: return kFruitText;
        case RedeemItem::kPhone: return kPhoneText;
        default: return std::nullopt;
    }
}

}  // namespace

PW_COMPONENT(RedeemForm);
PW_COMPONENT(RedeemItem);

void RedeemItem::Describe(Fields& fields) { fields("type", type); }

void RedeemItem::OnStart() {
    const Ref<Label> TilteText = Child<Label>("Text");
    if (const auto amount = AmountOf(type)) TilteText->SetText(*amount);
    BindClick("btn", &RedeemItem::Explain);
}

void RedeemItem::Explain() {
    if (const auto text = ExplanationOf(type))
        UIBase::Instance().ShowToast(ResManager::GetFernhollowStringById(*text));
}

}  // namespace pw
