#include "state/net/json_helper.h"

#include <fmt/format.h>

#include "core/log.h"
#include "core/type_name.h"
#include "state/net/masking.h"

namespace pw {

void JsonHelper::LogReadFailure(const std::type_info& type, std::string_view json,
                                const std::exception& failure) {
    Log::Error(fmt::format("解析json错误:type={},json={}", ClassName(type), MaskedJson(json)));
    Log::Error(failure.what());
}

void JsonHelper::LogWriteFailure(const std::type_info& type, const std::exception& failure) {
    Log::Error(fmt::format("json序列化错误:object={} {}", ClassName(type), failure.what()));
}

std::optional<JsonObject> JsonHelper::JsonToJObject(std::string_view json) {
    try {
        const Json envelope = Json::Parse(json);
        const Json& content = envelope.At("content");
        const bool plain = content.IsText() || content.IsNull();
        return JsonObject{envelope.At("code").AsInt(), plain ? content.AsText() : content.Dump()};
    } catch (const std::exception& failure) {
        LogReadFailure(typeid(JsonObject), json, failure);
        return std::nullopt;
    }
}

std::string JsonOrClass::Write(const Json& body) {
    JsonStyle style = JsonHelper::kDefaults;
    style.indented = true;
    std::string text = body.Dump(style);
    Log::Info("发送的Json:" + MaskedJson(text));
    return text;
}

}  // namespace pw
