/*
 * Fills one row of the list and finds its icon, from the run's cache or by a download that then
 * feeds the cache. Init keeps a copy of the app, because the download and the click need it later.
 * An icon is cached only after it has been checked, decoded and reduced, so a failed one is
 * requested again by the next row made for that app.
 */
#include "cashout/apps/app_row.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/graphics/pictures/picture_size.h"
#include "engine/net/url_opener.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "state/cashout/cash_out_data.h"
#include "state/sdk/statistics.h"

namespace pw {
namespace {

// 2 << 20 is 2 x 1,048,576 = 2,097,152 bytes, or 2 MiB.
constexpr size_t kLargestIconBytes = 2 << 20;
constexpr int kLargestIconSide = 1024;
// The longer side is halved until it is within this bound: 1024 goes to 512 and then 256, while
// 300 goes to 150.
constexpr int kKeptIconSide = 256;  // icons stay for the run, so large ones are reduced

bool IsWebAddress(std::string_view url) {
    const std::string lower = LowerCased(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

// Accepts what IsWebAddress does, and the two app-store schemes. Play opens no other link.
bool IsAppLink(std::string_view url) {
    const std::string lower = LowerCased(url);
    return IsWebAddress(url) || lower.starts_with("market://") || lower.starts_with("itms-apps://");
}

/// Empty, with a line in the log, unless the reply is a picture within the bounds.
Sprite IconFrom(const HttpReply& reply) {
    if (!reply.Ok()) {
        EngineLog::Info(reply.error.empty() ? fmt::format("HTTP status {}", reply.status) : reply.error);
        return {};
    }
    // The size is read from the undecoded reply, so a small file that declares a huge picture is
    // turned away before Decode has to unpack it.
    TexturePtr picture =
        LongerSideOfPicture(reply.body) <= kLargestIconSide ? Texture::Decode(reply.body) : nullptr;
    if (!picture) {
        EngineLog::Info("an app's icon is no picture, or too large");
        return {};
    }
    while (std::max(picture->Width(), picture->Height()) > kKeptIconSide) picture = picture->Halved();
    return Sprite::FromTexture(picture);
}

}  // namespace

PW_COMPONENT(AppRecommendItemCtrl);

void AppRecommendItemCtrl::Describe(Fields& fields) {
    fields("redDot", redDot);
    fields("appIconImg", appIconImg);
    fields("appNameText", appNameText);
    fields("appDescText", appDescText);
    fields("playBtn", playBtn);
}

void AppRecommendItemCtrl::Init(const AppRecommendItemDTO& app) {
    // The copy comes first, since DownloadIcon reads the address and the id from it.
    appRecommendItem = app;
    const CashOutData& cash = CashOutData::Instance();
    if (cash.appRecommendItemIconSprite.contains(app.id))
        appIconImg->SetSprite(cash.appRecommendItemIconSprite.at(app.id));
    else if (IsWebAddress(app.icon_url))
        StartRoutine(DownloadIcon());

    appNameText->SetText(app.app_name);
    appDescText->SetText(app.app_desc);
    redDot->SetActive(app.id > cash.MaxAppRecommendId());
    BindClick(playBtn, &AppRecommendItemCtrl::Play);
}

void AppRecommendItemCtrl::OnDestroy() {
    Widget::OnDestroy();
    // `download_` is set only while a request is running, so a row that used the cache has nothing
    // to abort.
    if (download_) download_->Abort();
}

Routine AppRecommendItemCtrl::DownloadIcon() {
    download_ = Http::Send({.url = appRecommendItem.icon_url, .maxReplyBytes = kLargestIconBytes});
    // The routine is suspended here until the reply is complete, and the row is already usable
    // with its texts and button.
    co_await Until([this] { return download_->Done(); });
    const Sprite icon = IconFrom(download_->Reply());
    // The reply belongs to the call, so it must be turned into a sprite before the call is
    // dropped.
    download_.reset();
    // On failure the image keeps the picture it had, and nothing enters the cache.
    if (!icon) co_return;
    appIconImg->SetSprite(icon);
    CashOutData::Instance().appRecommendItemIconSprite.emplace(appRecommendItem.id, icon);
}

void AppRecommendItemCtrl::Play() {
    if (IsAppLink(appRecommendItem.click_url))
        UrlOpener::Open(appRecommendItem.click_url);
    else
        EngineLog::Warning("an app's link was not opened: it is not a web or app-store link");
    // The click is counted even if the link was refused.
    Report(CashOutStatEvent::click_gameshare_open, appRecommendItem.app_name);
}

}  // namespace pw
