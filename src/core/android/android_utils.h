#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/android/java_callbacks.h"

/// The device functions of the Java helper library. Main thread only; callbacks run on a Java thread.
namespace pw::AndroidUtils {

inline constexpr std::string_view READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
inline constexpr std::string_view CAMERA = "android.permission.CAMERA";

enum AndroidKeyCode { KEYCODE_BACK = 4 };

/// Registers for permission results, keys and pauses, once. Every function here calls it first.
void Init();

/// Copies a packaged file or folder out; the second then runs the Java runnable.
void CopyAssets(std::string_view src, std::string_view dst);
void CopyAssetsSync(std::string_view src, std::string_view dst, JavaValue::Proxy callback);

/// Restarts the game.
void Reboot();
void Reboot2(int delayMS);

void RequestFloatViewPermission();

/// 0 where it is granted.
int CheckSelfPermission(std::string_view strPermissions);

/// Asks nobody: it announces the permission as granted, on the event router.
void RequestPermissions(int reqPerCode, std::string strPermissions);

void SaveImageToGallery(std::string_view fileName, std::string_view description,
                        Callback<void(std::string)> callback);
void CloseSplash();
std::string ReadtPhoneState();
bool isAppActivityPause();
void ShowDialog(std::string_view strTitle, std::string_view strMsg, std::string_view positiveButtonTitle,
                std::shared_ptr<JAction::Zero> onOkClick);

}  // namespace pw::AndroidUtils
