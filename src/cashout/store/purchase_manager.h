#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/lifetime/per_run.h"
#include "engine/scene/components/component.h"

namespace pw {

/// A store product as the platform reports it.
struct PlatformProductItem {
    std::string productID, currency, price, unitPrice;
};

/// The result of one purchase.
struct HasBuyProductItem {
    std::string myOrderId;
    int storeCommodityId = 0;
    std::string productId, currency, money, token, developPayload, googleOrderId;
    int64_t purchaseTime = 0, userId = 0;
    std::string transactionId, msg;
};

/// Keeps the books of purchases in the platform's store; it verifies none. No flow of the game uses it.
class PurchaseManager final : public Component {
public:
    /// Made on first use, on a node of its own that is kept across scenes.
    static PurchaseManager& Instance();

    // Each reading counts up.
    int BuyProdectReceiptIndex() { return _buyProductReceiptIndex++; }
    void SetBuyProdectReceiptIndex(int index) { _buyProductReceiptIndex = index; }
    int GetMyOrderId() { return _myOrderId++; }

    /// The names of the shop's items that the store sells, each followed by a comma.
    const std::string& NeedRequestProductListStr();
    void ToRequestProductList() { RequestProductListStr = NeedRequestProductListStr(); }

    // Of the shop's first item of that name; empty and 0 where there is none.
    std::string CheckPriceByProduct(std::string_view name) const;
    int GetStoreCommodityByProductId(std::string_view productId) const;

    /// Takes the store's products as "id^currency^price^unit price#...". Short entries are skipped, and so
    /// is an id that came before.
    void ReturnProductList(std::string_view info);
    std::optional<PlatformProductItem> GetProductInfo(const std::string& productId) const;
    std::string GetPricesByCountry(const std::string& productId) const;

    /// Takes "product#token" or "product#token#transaction"; anything shorter is ignored.
    void BuyProductSucc(std::string_view info);
    void BuyProductFail(std::string_view info);
    void BuySuccSendServerDataReturnHandler() { BuySuccSendServerReturn = true; }

    /// True at most once in two seconds of server time.
    bool CheckCanBuy();

    void GetProductListFail(std::string_view /*info*/ = {}) {}
    void PurchseLog(std::string_view /*info*/ = {}) {}
    void DoSaveTokenInClient() {}
    void DoRemoveTokenInClient() {}

    std::string RequestProductListStr;
    bool HasProductList = false;
    bool BuySuccSendServerReturn = false;  // the server confirmed the last purchase
    int64_t CurServerTime = 0;             // of the last purchase allowed, in seconds
    std::vector<PlatformProductItem> PlatformProductList;
    std::map<std::string, PlatformProductItem> PlatformProductDic;
    std::map<std::string, HasBuyProductItem> HasBuySuccProductDic;

    // The running purchase: who hears its result, once, and its order id.
    Callback<void(bool, const HasBuyProductItem&)> mPayCallBack;
    std::string mOrderId;

private:
    void OnCreate() override;
    void Finish(bool bought, const HasBuyProductItem& result);

    static constexpr int _buyIntervalTime = 2;  // seconds
    static inline RunValue<Ref<PurchaseManager>> _PurchaseManager;

    int _myOrderId = 1;
    int _buyProductReceiptIndex = 1;
};

}  // namespace pw
