#include "state/net/reply.h"

#include <fmt/format.h>

#include "core/log.h"
#include "state/net/masking.h"
#include "state/net/text_cipher.h"
#include "state/service_settings.h"

namespace pw {

std::string ReceiveAnalysis::GetConten(std::string_view NetName, std::string_view content) {
    std::string plain = EDS::EDS_Decrypt(content, kServerKey.Get());
    Log::Info(fmt::format("{}====解密后的信息：{}", NetName, MaskedJson(plain)));
    return plain;
}

std::string ReceiveAnalysis::RecordText(std::string_view NetName, std::string_view content) {
    if (content.empty()) return "";
    const bool tooLongToLog = NetName == "UserRewardConfigCallback";
    return tooLongToLog ? EDS::EDS_Decrypt(content, kServerKey.Get()) : GetConten(NetName, content);
}

std::optional<std::string> SuccessfulContent(std::string_view reply) {
    if (reply == HttpHelper::kError) return std::nullopt;
    auto envelope = JsonHelper::JsonToJObject(reply);
    if (!envelope || envelope->code != JsonObject::kSuccess) return std::nullopt;
    return std::move(envelope->content);
}

ServerAnswer ReadAnswer(std::string_view label, const HttpOutcome& outcome) {
    using Kind = HttpOutcome::Kind;
    if (outcome.kind != Kind::Answered) return {.answered = outcome.kind == Kind::Refused};
    auto envelope = JsonHelper::JsonToJObject(outcome.body);
    if (!envelope) {
        Log::Error(fmt::format("{}: an answer that is not the server's: {}", label, outcome.body));
        return {};
    }
    if (envelope->code != JsonObject::kSuccess) return {.answered = true};
    return {.answered = true, .content = std::move(envelope->content)};
}

void LogUnreadableContent(std::string_view label, const std::exception& failure) {
    Log::Error(fmt::format("{}: {}", label, failure.what()));
}

}  // namespace pw
