#include <gmock/gmock.h>

#include "cashout/account/account_rules.h"
#include "cashout/cash_out_steps.h"
#include "state/cashout/display/cash_out_texts.h"

namespace pw {
namespace {

using enum PayType;
using PayoutAccount = CashOutTest;

TEST(AccountRules, TheWholeTextMustHaveTheMethodsForm) {
    const struct {
        PayType method;
        std::vector<const char*> good, bad;
    } cases[] = {
        {DANA,
         {"123456", "٠١٢٣٤٥", "১২৩৪৫৬৭"},
         {"", "12345", "-123456", "123456\n", "123 456", "一二三四五六"}},
        {VISA, {"1234567890123456"}, {"123456789012345", "12345678901234567"}},
        {PAYBY, {"+971-123456"}, {"971-123456", "+9-123456", "+971123456", "+971-12345"}},
        {PAPARA, {"123456", "PL123456"}, {"XX123456", "pl123456", "PL12345"}},
        {PAYPAL,
         {"a@b.c", "ann.lee+x@mail-box.co.uk", "иван@почта.рф", "用户@例子.中国"},
         {"123456", "a@b", "a..b@c.d", "a@b.c ", "@b.c", "a@b@c.d"}},
        {GCASH, {"a@b.c", "123456", "๑๒๓๔๕๖"}, {"abc123456", "a@b.c and more", "12345"}},
    };
    for (const auto& [method, good, bad] : cases) {
        for (const char* text : good) EXPECT_TRUE(AccountRules::CheckInfoFormat(method, text)) << text;
        for (const char* text : bad) EXPECT_FALSE(AccountRules::CheckInfoFormat(method, text)) << text;
    }
}

TEST(AccountRules, NamesTakeEveryScriptAndForThreeMethodsDigitsToo) {
    const struct {
        std::u32string_view characters;
        bool forGopay, forBkash;
    } cases[] = {{U"Aé Яم李\u3000রহিম", true, true}, {U"7৭-.", false, true}, {U"@_<,😀", false, false}};
    for (const auto& [characters, forGopay, forBkash] : cases)
        for (const char32_t character : characters) {
            EXPECT_EQ(AccountRules::FitsInName(GOPAY, character), forGopay) << int(character);
            EXPECT_EQ(AccountRules::FitsInName(BKASH, character), forBkash) << int(character);
        }
}

TEST_F(PayoutAccount, EveryMethodHasABadgeAndAnExampleThatPassesItsRule) {
    robot.Boot();
    ASSERT_EQ(EnumValues<PayType>().size(), 62u);
    for (const PayType method : EnumValues<PayType>()) {
        EXPECT_TRUE(Sprite::Find("Sprite/PayType/" + EnumName(method))) << EnumName(method);
        const std::string example = CashOutLanguageMgr::GetCashOutLocalizationStringById(
            AccountRules::GetAccountExampleStrId(method));
        EXPECT_TRUE(AccountRules::CheckInfoFormat(method, example.substr(example.rfind(' ') + 1))) << example;
    }
}

TEST_F(PayoutAccount, OnlyACompleteAndWellFormedOneIsStored) {
    OpenWith(60);
    TapMethod(2);
    TapWithdraw();
    EnterAccount("03x00");
    EXPECT_EQ(Toast(), "Please fill in every field.");

    EnterAccount("", "Md. A-li <3!");
    EXPECT_EQ(Toast(), "That account does not look like the example.");
    EXPECT_EQ(Reports("account_format_error"), 1);
    EXPECT_FALSE(robot.Stored("JAZZCASHAccount"));

    EnterAccount("1234");
    EXPECT_EQ(robot.Text(kConfirmation, "Bg/ListRoot/Account/AccountValue"), "03001234");
    EXPECT_EQ(robot.Text(kConfirmation, "Bg/ListRoot/Name/NameValue"), "Md. A-li 3");
    TapApply();
    EXPECT_TRUE(robot.Sees(kCongratulation, "Bg/Notice"));
    EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).payName, "Md. A-li 3");
}

TEST_F(PayoutAccount, TheEditTipOnlySavesAndEditingAgainComesBack) {
    OpenWith(60);
    robot.Tap(InList("BankRct/EditRoot/EditParte/Bg/EditBtn"));
    Settle();
    EnterAccount(std::string(200, 'w') + "@example.com");
    EXPECT_EQ(Toast(), "Account saved.");
    EXPECT_FALSE(robot.Sees(kConfirmation));

    TapWithdraw();
    Tap(kConfirmation, "Bg/BtnsParent/EditAgainBtn");
    EnterAccount("bo@example.com");
    EXPECT_EQ(robot.Text(kConfirmation, "Bg/ListRoot/Account/AccountValue"), "bo@example.com");
    Tap(kConfirmation, "Bg/CloseBtn");
    EXPECT_EQ(Toast(), "Withdrawal not completed.");
}

}  // namespace
}  // namespace pw
