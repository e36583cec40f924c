#include "cashout/entrance_test.h"
#include "cashout/screen/cash_out_screen.h"
#include "cashout/store/purchase_manager.h"
#include "cashout/store/test_hooks.h"
#include "cashout/store/withdraw_button_root.h"
#include "cashout/unbinding/device_list.h"
#include "state/story/user_data_manager.h"

namespace pw {
namespace {

class Store : public GameTest {
protected:
    Store() {
        robot.Boot();
        UserDataManager::Instance().shopList.data =
            ShopListCont{.bkeyarr = {{.id = 1, .price = "0.99", .productName = "keys"}},
                         .diamondarr = {{.id = 2, .price = "50", .pricetype = 1, .productName = "gems"}},
                         .ticketarr = {{.id = 3, .price = "1.99", .productName = "tickets"}},
                         .packagearr = {{.id = 4, .price = "4.99", .productName = "pack"},
                                        {.id = 5, .productName = "keys"}}};
    }

    static PurchaseManager& Purchases() { return PurchaseManager::Instance(); }
};

TEST_F(Store, SearchesTheShopInOrderWithoutItsTickets) {
    EXPECT_EQ(Purchases().NeedRequestProductListStr(), "keys,pack,keys,");
    EXPECT_EQ(Purchases().GetStoreCommodityByProductId("keys"), 1);
    EXPECT_EQ(Purchases().CheckPriceByProduct("gems"), "50");
    EXPECT_EQ(Purchases().CheckPriceByProduct("tickets"), "");

    UserDataManager::Instance().shopList.data.reset();
    EXPECT_EQ(Purchases().NeedRequestProductListStr(), "keys,pack,keys,");
    EXPECT_EQ(Purchases().GetStoreCommodityByProductId("keys"), 0);
}

TEST_F(Store, SkipsShortAndRepeatedProducts) {
    Purchases().ReturnProductList("keys^USD^0.99^$0.99#gems^USD##keys^EUR^1^1 EUR");
    EXPECT_TRUE(Purchases().HasProductList);
    EXPECT_EQ(Purchases().PlatformProductList.size(), 1u);
    EXPECT_EQ(Purchases().GetPricesByCountry("keys"), "$0.99");

    Purchases().ReturnProductList("a^b^c#");
    EXPECT_FALSE(Purchases().HasProductList);
    EXPECT_FALSE(Purchases().GetProductInfo("keys"));
}

TEST_F(Store, TellsAPurchasesResultOnce) {
    std::vector<std::pair<bool, HasBuyProductItem>> results;
    const auto receiver = [&](bool bought, const HasBuyProductItem& item) {
        results.emplace_back(bought, item);
    };
    Purchases().ReturnProductList("pack^USD^4.99^$4.99");
    Purchases().mOrderId = "17";
    Purchases().mPayCallBack = receiver;
    Purchases().BuyProductSucc("pack");
    Purchases().BuyProductSucc("pack#token#tx");
    Purchases().BuySuccSendServerDataReturnHandler();
    Purchases().BuyProductSucc("pack#again");
    EXPECT_FALSE(Purchases().BuySuccSendServerReturn);
    Purchases().mPayCallBack = receiver;
    Purchases().BuyProductFail("declined");

    ASSERT_EQ(results.size(), 2u);
    const auto& [bought, item] = results[0];
    EXPECT_TRUE(bought);
    EXPECT_EQ(std::tie(item.myOrderId, item.storeCommodityId, item.money, item.token, item.transactionId),
              std::make_tuple("17", 4, "4.99", "token", "tx"));
    EXPECT_FALSE(results[1].first);
    EXPECT_EQ(results[1].second.msg, "declined");
}

TEST_F(Store, KeepsPurchasesTwoSecondsApart) {
    robot.Wait(2);  // the server's clock counts from boot until it is told the time
    EXPECT_TRUE(Purchases().CheckCanBuy());
    robot.Wait(1);
    EXPECT_FALSE(Purchases().CheckCanBuy());
    robot.Wait(1.1);
    EXPECT_TRUE(Purchases().CheckCanBuy());
}

using TestHooks = EntranceTest;

TEST_F(TestHooks, ShowSampleDevicesAndCompleteTheDaysTasksOnce) {
    GoHome();
    const Ref<TestCtrl> hooks = Node::Create("Hooks")->Add<TestCtrl>();
    hooks->OpenUnbindDeviceForm();
    robot.Wait(0.4);
    const auto rows = robot.Require(CashOutFormPath::UnbindDevicesForm).GetAllInTree<UnbindDeviceItemCtrl>();
    EXPECT_EQ(std::ranges::count_if(rows, [](const auto& row) { return row->IsRunning(); }), 5);
    EXPECT_THAT(robot.TakeFaults(), testing::IsEmpty());

    // The tasks count as done until the network time is known.
    ASSERT_TRUE(robot.RunUntil([] { return !Cash().DailyTasksCompletedToday(); }));
    hooks->CompleteDailyTask();
    hooks->CompleteDailyTask();
    robot.Wait(0.2);
    EXPECT_EQ(Cash().DailyTasksCompletedDays(), 1);
    EXPECT_EQ(server.PlayerOf(robot.Sdk().DeviceId()).tasks.days, 1);
}

TEST_F(TestHooks, OpenTheModulesOwnChest) {
    GoHome();
    Node::Create("Hooks")->Add<TestCtrl>()->OpenChest();
    robot.Wait(0.5);
    EXPECT_TRUE(robot.Sees(CashOutFormPath::OpenChestForm, "OpenBtn"));
}

TEST_F(TestHooks, TheSpareWithdrawButtonIsCleanedWithItsScreen) {
    GoHome();
    const auto screen = OpenForm<NewCashOutFormCtrl>(CashOutFormPath::NewCashOutForm);
    robot.Wait(0.5);
    screen->SpwanCashOutBtnRoot();
    const auto root = screen->GetNode().GetInTree<CashOutBtnRootCtrl>();
    EXPECT_EQ(root->NewCashOutFormCtrl, screen);
    EXPECT_TRUE(root->CashOutBtn->ActiveInHierarchy());
    screen->CloseSelf();
    robot.Wait(0.1);
    EXPECT_FALSE(root);
}

}  // namespace
}  // namespace pw
