/*
 * Passes static calls to the Java bridge, or answers null in an editor.
 */
#include "core/android/android_helper.h"

#include "core/device/game_utility.h"
#include "engine/bridge/java.h"

namespace pw::AndroidHelper {

JavaValue CallStaticMethod(std::string_view className, std::string_view methodName, const JavaArgs& args) {
    return GameUtility::isEditorMode ? JavaValue() : Java::Call(className, methodName, args);
}

std::optional<JavaValue::Bytes> ReadAssetFileBytes(std::string_view filePath) {
    const JavaValue bytes = CallStaticMethod(kFileUtils, "ReadAssetFileBytes", {filePath});
    // The null test comes before the conversion, so an absent file gives an empty optional and not
    // a failed cast.
    return bytes.IsNull() ? std::nullopt : std::optional(bytes.As<JavaValue::Bytes>());
}

}  // namespace pw::AndroidHelper
