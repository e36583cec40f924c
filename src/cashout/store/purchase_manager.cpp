/*
 * Matches the shop's articles, found by productName, with the platform's products, parsed from
 * delimited text into a list and a map. Both outcomes of a purchase become a HasBuyProductItem and
 * pass through Finish to mPayCallBack. That callback and mOrderId have to be set beforehand, and
 * ReturnProductList has to have run if a result is to carry currency, price and shop id.
 */
#include "cashout/store/purchase_manager.h"

#include "assets/game_data.h"
#include "engine/base/strings.h"
#include "engine/scene/node.h"
#include "state/story/user_data_manager.h"

namespace pw {
namespace {

constexpr int kSoldInStore = 0;

/// What single items and packages have in common.
struct Article {
    int id = 0, pricetype = 0;
    std::string productName, price;
};

/// In the order of search, which leaves out the tickets.
std::vector<Article> ShopArticles() {
    std::vector<Article> articles;
    const auto add = [&](const auto& items) {
        for (const auto& item : items)
            articles.push_back({item.id, item.pricetype, item.productName, item.price});
    };
    // Until the shop's data is there the list is empty, and lookups by name fall back to a blank
    // Article.
    if (const auto& shop = UserDataManager::Instance().shopList.data) {
        add(shop->bkeyarr);
        add(shop->diamondarr);
        add(shop->packagearr);
    }
    return articles;
}

Article ArticleNamed(std::string_view name) {
    for (const Article& article : ShopArticles())
        if (article.productName == name) return article;
    return {};
}

std::vector<std::string> Parts(std::string_view text, char separator) {
    const std::vector<std::string_view> parts = Split(text, separator);
    return {parts.begin(), parts.end()};
}

}  // namespace

PW_COMPONENT(PurchaseManager);

PurchaseManager& PurchaseManager::Instance() {
    if (!*_PurchaseManager) *_PurchaseManager = Node::Create("PurchaseManager")->Add<PurchaseManager>();
    return **_PurchaseManager;
}

void PurchaseManager::OnCreate() { GetNode().KeepAcrossScenes(); }

const std::string& PurchaseManager::NeedRequestProductListStr() {
    // Only a list with something in it is kept, so a call made before the shop arrived is made
    // good by a later one.
    if (!RequestProductListStr.empty()) return RequestProductListStr;
    for (const Article& article : ShopArticles())
        if (article.pricetype == kSoldInStore) RequestProductListStr += article.productName + ",";
    return RequestProductListStr;
}

std::string PurchaseManager::CheckPriceByProduct(std::string_view name) const {
    return ArticleNamed(name).price;
}

int PurchaseManager::GetStoreCommodityByProductId(std::string_view productId) const {
    return ArticleNamed(productId).id;
}

void PurchaseManager::ReturnProductList(std::string_view info) {
    // A new report replaces the old one whole, in both containers.
    PlatformProductList.clear();
    PlatformProductDic.clear();
    for (const std::string_view entry : Split(info, '#')) {
        const std::vector<std::string> fields = Parts(entry, '^');
        if (fields.size() < 4) continue;
        const PlatformProductItem product{fields[0], fields[1], fields[2], fields[3]};
        // The list grows only when the map took the id, which keeps the two in step. From
        // "a^X^1^2#a^X^3^4#b^X" one product remains, a at price 1, as b has too few fields.
        if (PlatformProductDic.emplace(product.productID, product).second)
            PlatformProductList.push_back(product);
    }
    HasProductList = !PlatformProductList.empty();
}

std::optional<PlatformProductItem> PurchaseManager::GetProductInfo(const std::string& productId) const {
    const auto found = PlatformProductDic.find(productId);
    return found == PlatformProductDic.end() ? std::nullopt : std::optional(found->second);
}

std::string PurchaseManager::GetPricesByCountry(const std::string& productId) const {
    return GetProductInfo(productId).value_or(PlatformProductItem()).unitPrice;
}

void PurchaseManager::BuyProductSucc(std::string_view info) {
    const std::vector<std::string> parts = Parts(info, '#');
    if (parts.size() < 2) return;
    HasBuyProductItem result{.myOrderId = mOrderId, .productId = parts[0], .token = parts[1]};
    if (parts.size() > 2) result.transactionId = parts[2];
    // A product the platform never listed still counts as bought, with empty currency and money
    // and a shop id of 0.
    if (const auto product = GetProductInfo(result.productId)) {
        result.currency = product->currency;
        result.money = product->price;
        result.storeCommodityId = GetStoreCommodityByProductId(result.productId);
    }
    // Reset before the receiver hears of the purchase, so that a confirmation made from inside it
    // is not overwritten.
    BuySuccSendServerReturn = false;
    Finish(true, result);
}

void PurchaseManager::BuyProductFail(std::string_view info) {
    Finish(false, {.myOrderId = mOrderId, .msg = std::string(info)});
}

void PurchaseManager::Finish(bool bought, const HasBuyProductItem& result) {
    // The callback is taken out before it is called. A second report then finds nobody to tell,
    // and the receiver can set a callback for a new purchase without losing it.
    if (const auto receiver = std::exchange(mPayCallBack, nullptr)) receiver(bought, result);
}

bool PurchaseManager::CheckCanBuy() {
    const int64_t now = GameDataMgr::Instance().GetCurrentUTCTime();
    // After a purchase allowed at 100, one at 101 is refused and one at 102 passes. A refusal does
    // not move the stored time, so repeated taps do not lengthen the wait.
    if (now - CurServerTime < _buyIntervalTime) return false;
    CurServerTime = now;
    return true;
}

}  // namespace pw
