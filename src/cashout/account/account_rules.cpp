/*
 * Keeps the input rules of the payout methods in RuleOf, from which the field's content type, the
 * example text and the format check are all read, so a method's entry is changed in one place. The
 * rules for names stand apart: CashOutData lists the methods that need one, while the example and
 * the permitted characters are chosen here.
 */
#include "cashout/account/account_rules.h"

#include <algorithm>

#include "engine/text/locale/pattern.h"
#include "engine/text/locale/unicode.h"
#include "state/cashout/cash_out_data.h"

namespace pw::AccountRules {
namespace {

using enum PayType;
using enum InputContentType;

// In "a.b@c-d.org" the groups take ".b" and "-d", and the last part takes "org". At least one dot
// must follow the "@".
constexpr std::string_view kEmail = R"(\w+([-+.]\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)";
// "+62-812345" fits, while "+62812345" does not, for the hyphen is required.
constexpr std::string_view kPhone = R"(\+\d{2,}-\d{6,})";
constexpr std::string_view kDigits = R"(\d{6,})";
// Both "PL123456" and "123456" fit.
constexpr std::string_view kPrefixedDigits = R"((PL)?\d{6,})";
constexpr std::string_view kCardNumber = R"(\d{16})";

struct Rule {
    InputContentType content;
    int exampleText;
    // An account passes if it fits either form. An entry that leaves out `otherForm` gets an empty
    // one.
    std::string_view form, otherForm;
};

Rule RuleOf(PayType payType) {
    switch (payType) {
        case GOPAY:
        case OVO:
        case WEBMONEY:
        case TRUEMONEY:
        case BKASH:
        case UZUM:
        case CLICK: return {IntegerNumber, 60, kDigits};
        case DANA:
        case SHOPEE: return {IntegerNumber, 61, kDigits};
        case YOOMONEY: return {IntegerNumber, 62, kDigits};
        case PAYBY: return {Standard, 63, kPhone};
        case PAGBANK:
        case PAYPAL:
        case LINEPAY: return {EmailAddress, 64, kEmail};
        case PAYTM: return {IntegerNumber, 66, kDigits};
        case PAPARA: return {Alphanumeric, 67, kPrefixedDigits};
        case QIWI: return {IntegerNumber, 68, kDigits};
        case TOUCHNGO: return {IntegerNumber, 69, kDigits};
        case EASYPAISA:
        case JAZZCASH: return {IntegerNumber, 70, kDigits};
        case MASTERCARD: return {IntegerNumber, 74, kCardNumber};
        case VISA: return {IntegerNumber, 75, kCardNumber};
        // Methods not listed above take an email address or at least six digits. The example
        // depends on the order of the enumerators: those after TROY get text 60, TROY and those
        // before it 65. Moving or inserting an enumerator can therefore change the text.
        default: return {Standard, payType > TROY ? 60 : 65, kEmail, kDigits};
    }
}

}  // namespace

InputContentType GetContentType(PayType payType) { return RuleOf(payType).content; }
int GetAccountExampleStrId(PayType payType) { return RuleOf(payType).exampleText; }

// The methods with an example of their own are the same three that FitsInName treats leniently, so
// keep the two in step.
int GetNameExampleStrId(PayType payType) {
    if (payType == EASYPAISA || payType == JAZZCASH) return 71;
    return payType == BKASH ? 72 : 73;
}

bool CheckInfoFormat(PayType payType, std::string_view account) {
    // An empty form means that there is none and must not match, least of all an empty account.
    const auto has = [&](std::string_view form) { return !form.empty() && Pattern(form).Matches(account); };
    const Rule rule = RuleOf(payType);
    return has(rule.form) || has(rule.otherForm);
}

bool NeedsName(PayType payType) {
    return std::ranges::count(CashOutData::Instance().needNamePayTypes, payType) > 0;
}

bool FitsInName(PayType payType, char32_t character) {
    // Bengali, Hindi and Thai write their vowels as marks.
    if (Unicode::IsLetter(character) || Unicode::IsMark(character) || Unicode::IsWhiteSpace(character))
        return true;
    // For these methods "Ali-2" passes character by character; for others the "-" and the "2" are
    // refused.
    const bool lenient = payType == EASYPAISA || payType == JAZZCASH || payType == BKASH;
    return lenient && (Unicode::IsDigit(character) || character == U'-' || character == U'.');
}

}  // namespace pw::AccountRules
