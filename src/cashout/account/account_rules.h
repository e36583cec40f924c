#pragma once

#include <string_view>

#include "engine/text/text_editor.h"
#include "state/cashout/pay_type.h"

/// What each payout method asks of an account and of its holder's name.
namespace pw::AccountRules {

/// The characters that the account's field takes.
InputContentType GetContentType(PayType payType);

/// The ids of the cash-out texts under the two fields.
int GetAccountExampleStrId(PayType payType);
int GetNameExampleStrId(PayType payType);

/// Whether the whole text has the method's form. Letters and digits of any script count.
bool CheckInfoFormat(PayType payType, std::string_view account);

bool NeedsName(PayType payType);
bool FitsInName(PayType payType, char32_t character);

}  // namespace pw::AccountRules
