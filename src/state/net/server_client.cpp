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

void PostToServer(const std::string& url, std::string body, std::string_view errorLabel,
                  ReplyHandler handler) {
    PostToServer(url, std::move(body), errorLabel, HttpHelper::BodyOrError(std::move(handler)));
}

void PostToServer(const std::string& url, std::string body, std::string_view errorLabel,
                  OutcomeHandler handler) {
    auto onOutcome = [label = std::string(errorLabel),
                      handler = std::move(handler)](const HttpOutcome& outcome) {
        if (outcome.kind != HttpOutcome::Kind::Answered) Log::Info("错误=====" + label);
        if (handler) handler(outcome);
    };
    HttpHelper::CreatePostHttpResponseJson(url + DeviceQuery(), std::move(body),
                                           OutcomeHandler(std::move(onOutcome)), kWaitMillis);
}

}  // namespace pw
