#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/data/record.h"

namespace pw {

/// The envelope of every server reply.
struct JsonObject {
    static constexpr int kSuccess = 20000;

    int code = 0;
    std::string content;  // enciphered
};

/// JSON reading and writing that logs a failure instead of throwing.
namespace JsonHelper {

/// How the game writes JSON everywhere.
inline constexpr JsonStyle kDefaults{.omitNulls = true};

void LogReadFailure(const std::type_info& type, std::string_view json, const std::exception& failure);
void LogWriteFailure(const std::type_info& type, const std::exception& failure);

/// Nothing unless the text is an object with an integer "code" and a "content".
std::optional<JsonObject> JsonToJObject(std::string_view json);

template <class T>
std::optional<T> JsonToObject(std::string_view json) {
    try {
        return FromJsonText<std::optional<T>>(json);
    } catch (const std::exception& failure) {
        LogReadFailure(typeid(T), json, failure);
        return std::nullopt;
    }
}

/// The empty text on failure.
template <class T>
std::string ObjectToJson(const T& object) {
    try {
        return ToJsonText(object, kDefaults);
    } catch (const std::exception& failure) {
        LogWriteFailure(typeid(T), failure);
        return "";
    }
}

}  // namespace JsonHelper

/// Writes request bodies.
struct JsonOrClass {
    /// Indented, and logged.
    template <class T>
    static std::string ClassToJson(const T& object) {
        return Write(ToJson(object));
    }

    /// Reads records that have commas between them and no brackets around. Throws JsonError.
    template <class T>
    static std::vector<T> JsonToClass(const std::string& text) {
        return FromJsonText<std::vector<T>>("[" + text + "]");
    }

private:
    static std::string Write(const Json& body);
};

}  // namespace pw
