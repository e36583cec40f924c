/*
 * Gives the cash-out texts in the player's language and has a component put one on its node's
 * label at the start.
 */
#include "state/cashout/display/cash_out_texts.h"

#include <fmt/format.h>

#include "assets/texts/res_manager.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"
#include "state/rewards/player_data_manager.h"

namespace pw {

std::string CashOutLanguageMgr::GetCashOutLocalizationStringById(int id) {
    return ResManager::GetCashOutText(id, PlayerDataManger::Instance().language);
}

PW_COMPONENT(CashOutLocalizationTextById);

void CashOutLocalizationTextById::Describe(Fields& fields) { fields("ID", ID); }

void CashOutLocalizationTextById::OnStart() {
    // An ID of 0 or less leaves the label's own text.
    if (ID <= 0) return;
    Log::Info(fmt::format("ID:{}", ID));
    // The node must carry a `Label`. The text is set once, so a later change of language does not
    // reach it from here.
    GetNode().Get<Label>()->SetText(CashOutLanguageMgr::GetCashOutLocalizationStringById(ID));
}

}  // namespace pw
