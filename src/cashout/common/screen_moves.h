/*
 * Declares the text ids and drawing helpers that the withdrawal screens share. Texts go through
 * TextOf, which looks one up by its id and fills in the arguments, so callers pass a CashOutText
 * rather than a number or a string.
 */
#pragma once

#include <string>
#include <string_view>

#include "assets/texts/text_format.h"
#include "engine/scene/node.h"
#include "state/cashout/display/cash_out_texts.h"
#include "state/cashout/pay_type.h"

// What the withdrawal screens all do.
namespace pw {

class Image;

/// The ids of the cash-out texts that code asks for.
enum class CashOutText {
    // Each value is the id used for the lookup in TextOf, so a changed number shows another text.
    // The gaps are ids with no name here.
    Newcomer = 9,
    TimesLeft = 10,
    FieldsEmpty = 12,
    AccountSaved = 13,
    SignIn = 16,
    Go = 17,
    ConditionsNotMet = 18,
    NoTimesLeft = 19,
    NotCompleted = 20,
    Confirm = 23,
    Refused = 26,
    Applied = 28,
    Paid = 29,
    Failed = 30,
    FailureReason = 31,
    NetworkError = 43,
    BalanceTooLow = 52,
    TooFewSignIns = 53,
    BadAccount = 55,
    CheckRecords = 56,
    NoSurvey = 83,
    ThisDevice = 88,
    BoundDevices = 95,
    DeviceLimit = 96,
    UnbindQuestion = 97,
    CannotPayUnbinding = 98,
    NoMethod = 99,
    SurveyInReview = 117,
    SurveyUnpaid = 118,
    SurveyNotQualified = 119,
    SurveyRejected = 120,
    SignInProgress = 124,
    TaskProgress = 125,
    LevelProgress = 126,
};

// Arguments must suit the text asked for: TimesLeft, for example, is given the number of
// withdrawals left.
template <class... Args>
std::string TextOf(CashOutText text, const Args&... arguments) {
    return FormatText(CashOutLanguageMgr::GetCashOutLocalizationStringById(static_cast<int>(text)),
                      arguments...);
}

void ShowToast(CashOutText text);

std::string MoneyText(std::string_view currency, std::string_view amount);

void ShowBadge(Image& image, PayType method);
void ShowWithdrawSprite(Image& image, std::string_view name);
void SetHeight(Node& node, float height);

/// A shown copy of a hidden row or cell.
Ref<Node> AddCopy(const Node& pattern, Ref<Node> parent);

}  // namespace pw
