#pragma once

#include <optional>
#include <string_view>

#include "engine/bridge/java_value.h"

/// Calls into the Java helper library. A failure on the Java side is passed on as JavaError.
namespace pw::AndroidHelper {

/// In an editor it calls nothing and gives null.
JavaValue CallStaticMethod(std::string_view className, std::string_view methodName,
                           const JavaArgs& args = {});

template <class T>
T CallStaticMethod(std::string_view className, std::string_view methodName, const JavaArgs& args = {}) {
    return CallStaticMethod(className, methodName, args).template As<T>();
}

inline constexpr std::string_view kFileUtils = "com.game.gamelib.io.FileUtils";

/// A file of the application's package; nothing where there is none.
std::optional<JavaValue::Bytes> ReadAssetFileBytes(std::string_view filePath);

}  // namespace pw::AndroidHelper
