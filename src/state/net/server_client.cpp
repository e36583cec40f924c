#include "state/net/server_client.h"

#include "core/log.h"
#include "state/net/masking.h"
#include "state/net/text_cipher.h"
#include "state/sdk/base_sdk.h"
#include "state/service_settings.h"

namespace pw {
namespace {

constexpr int kWaitMillis = 10000;

std::string BaseUrl(const Setting& release, const Setting& debug) {
    std::string url = Log::IsDebug() && !debug.Get().empty() ? debug.Get() : release.Get();
    url.erase(url.find_last_not_of('/') + 1);
    return url;
}

std::string DeviceQuery() {
    const std::string device = RizadUdevEza::GetMobileJson();
    Log::Info("MobileJson:" + MaskedJson(device));
    return "?mobile=" + EDS::EDS_Encryption(device, kServerKey.Get());
}

}  // namespace

std::string CashOutServerUrl() { return BaseUrl(kServerUrl, kDebugServerUrl); }

std::string RewardServerUrl() {
    const std::string url = BaseUrl(kRewardServerUrl, kDebugRewardServerUrl);
    return url.empty() ? CashOutServerUrl() : url;
}

void PostToServer(const std::string& url, std::string body, std::string_view errorLabel, ReplyHandler handler,
                  HttpHelper::Refusals refusals) {
    auto onReply = [label = std::string(errorLabel), handler = std::move(handler)](const std::string& reply) {
        if (reply == HttpHelper::kError) Log::Info("错误=====" + label);
        if (handler) handler(reply);
    };
    HttpHelper::CreatePostHttpResponseJson(url + DeviceQuery(), std::move(body), std::move(onReply),
                                           kWaitMillis, refusals);
}

}  // namespace pw
