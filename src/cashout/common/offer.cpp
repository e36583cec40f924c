/*
 * Reads the current offer, and its tiers and methods by an index that may be out of date: one
 * outside the list gives null.
 */
#include "cashout/common/offer.h"

#include "state/cashout/cash_out_data.h"

namespace pw {
namespace {

template <class T>
const T* ItemAt(const std::vector<T>& items, int index) {
    return index >= 0 && index < std::ssize(items) ? &items[index] : nullptr;
}

}  // namespace

const WithdrawDetailDTO& CurrentOffer() {
    // Being static, it outlives the call, so the returned reference stays valid.
    static const WithdrawDetailDTO kNone;
    const auto& offer = CashOutData::Instance().withdrawDetailDTO;
    return offer ? *offer : kNone;
}

const Bracket* OfferedTier(int index) { return ItemAt(CurrentOffer().bracketList, index); }
const Account* OfferedMethod(int index) { return ItemAt(CurrentOffer().userData.accounts, index); }

}  // namespace pw
