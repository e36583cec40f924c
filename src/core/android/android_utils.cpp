/*
 * Carries device requests to static methods of the Java helper library and takes its notices back.
 * A request for Java goes through `Call`, which has `Init` register the notice proxies first, and
 * then through `AndroidHelper`. `RequestPermissions` and `isAppActivityPause` answer on the C++
 * side but still run `Init`. Notices arrive on a Java thread, so work for the game has to be
 * enqueued from there.
 */
#include "core/android/android_utils.h"

#include "core/android/android_helper.h"
#include "core/events/event_ids.h"
#include "core/events/event_router.h"
#include "core/timing/main_thread_handler.h"
#include "engine/base/lifetime/per_run.h"

namespace pw::AndroidUtils {
namespace {

constexpr std::string_view kUtils = "com.game.gamelib.utils.AndroidUtils";

RunValue<bool> bInit;

JavaValue Call(std::string_view method, const JavaArgs& args = {}, std::string_view className = kUtils) {
    Init();
    return AndroidHelper::CallStaticMethod(className, method, args);
}

// The three notices come on a Java thread, so each hands its answer to the main one. The game has
// nothing to do about any of them.

void OnRequestPermissionsResult(int /*requestCode*/, std::string /*permissions*/, int /*grantResults*/) {
    MainThreadHandler::Enqueue([] {});
}

bool OnAddKeyDownNotify(int code) {
    // The return value goes back at once on the Java thread; only the enqueued work waits for the
    // main one.
    if (code == KEYCODE_BACK) MainThreadHandler::Enqueue([] {});
    return code == KEYCODE_BACK;
}

void OnApplicationPause(bool /*pauseStatus*/) {
    MainThreadHandler::Enqueue([] {});
}

}  // namespace

void Init() {
    // The flag is set before the registrations, because each goes through `Call`, which enters
    // `Init` again and must find it done.
    if (std::exchange(*bInit, true)) return;
    Call("AddRequestPermissionsResult",
         {std::make_shared<JAction::Three<int, std::string, int>>(OnRequestPermissionsResult)});
    Call("AddKeyDownNotify", {std::make_shared<JFunc::One<int, bool>>(OnAddKeyDownNotify)});
    Call("OnApplicationPause", {std::make_shared<JAction::One<bool>>(OnApplicationPause)});
}

void CopyAssets(std::string_view src, std::string_view dst) {
    Call("CopyAssets", {src, dst}, AndroidHelper::kFileUtils);
}

void CopyAssetsSync(std::string_view src, std::string_view dst, JavaValue::Proxy callback) {
    Call("CopyAssetsSync", {src, dst, std::move(callback)}, AndroidHelper::kFileUtils);
}

void Reboot() { Call("Reboot"); }
void Reboot2(int delayMS) { Call("Reboot2", {delayMS}); }
void RequestFloatViewPermission() { Call("RequestFloatViewPermission"); }

int CheckSelfPermission(std::string_view strPermissions) {
    return Call("CheckSelfPermission", {strPermissions}).As<int>();
}

void RequestPermissions(int reqPerCode, std::string strPermissions) {
    Init();
    // Handlers must have been added for int, std::string and int in that order, or the broadcast
    // finds none and silently does nothing. The last 0 is the value that `CheckSelfPermission`
    // uses for granted.
    EventRouter::Instance().BroadCastEvent<int, std::string, int>(
        Framework::CEventID::ON_ANDROID_PERMISSION_REQ, reqPerCode, std::move(strPermissions), 0);
}

void SaveImageToGallery(std::string_view fileName, std::string_view description,
                        Callback<void(std::string)> callback) {
    Call("SaveImageToGallery",
         {fileName, description, std::make_shared<JAction::One<std::string>>(std::move(callback))});
}

void CloseSplash() { Call("CloseSplash"); }
std::string ReadtPhoneState() { return Call("ReadtPhoneState").As<std::string>(); }

bool isAppActivityPause() {
    Init();
    return false;
}

void ShowDialog(std::string_view strTitle, std::string_view strMsg, std::string_view positiveButtonTitle,
                std::shared_ptr<JAction::Zero> onOkClick) {
    Call("ShowDialog", {strTitle, strMsg, positiveButtonTitle, std::move(onOkClick)});
}

}  // namespace pw::AndroidUtils
