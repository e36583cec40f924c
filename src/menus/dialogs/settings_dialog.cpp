/*
 * Keeps the two audio switches in storage, applies a change to the audio at once and redraws the
 * form from storage. A press goes through Flip, which saves the new state and gives the volume,
 * then to the audio, and ends in ShowButtonType, so the pictures follow what was saved.
 */
#include <string>

#include "assets/audio/audio_manager.h"
#include "assets/texts/res_manager.h"
#include "assets/texts/text_format.h"
#include "engine/net/url_opener.h"
#include "engine/ui/label.h"
#include "menus/dialogs/document_links.h"
#include "state/player/phone_data.h"
#include "state/player/player_data.h"
#include "state/service_settings.h"
#include "ui/forms/base_form.h"

namespace pw {
namespace {

constexpr int kVersionText = 14;

/// Despite their names, the stored switches are 0 for on.
bool IsMuted(std::string_view key) { return Stored<int>(key).Get() != 0; }

/// Gives the volume that goes with the new state.
float Flip(std::string_view key) {
    // Read before the write, since the result depends on the old state: a stored 0 becomes 1 and
    // gives volume 0, while a stored 1 becomes 0 and gives volume 1.
    const bool wasMuted = IsMuted(key);
    Stored<int>(key).Set(wasMuted ? 0 : 1);
    return wasMuted ? 1 : 0;
}

void OpenDocument(const Setting& address, const char* serverPage) {
    const std::string url = address.Get();
    // The two parts are joined without a separator, so `serverPage` has to bring its own leading
    // slash, as /terms does.
    UrlOpener::Open(url.empty() ? kServerUrl.Get() + serverPage : url);
}

/// The switches for music and sound, the version, and the links to the two documents.
class settingForm final : public BaseUIForm {
public:
    void OnOpen() override;

private:
    void ShowButtonType();
    void ShowSwitch(std::string_view rowPath, std::string_view key);
    void SwitchMusic();
    void SwitchSound();
};

PW_COMPONENT(settingForm);

void settingForm::OnOpen() {
    BaseUIForm::OnOpen();
    BindClick("Mask/Bg/Close", &settingForm::CloseSelf);
    BindClick("Mask/Bg/MusicText/musicButtn", &settingForm::SwitchMusic);
    BindClick("Mask/Bg/SoundText/SoundButtn", &settingForm::SwitchSound);
    // The address is looked up at the press, not when the form opens.
    BindClick("Mask/Bg/yinshi", [] { OpenDocument(kPrivacyUrl, "/privacy"); });
    BindClick("Mask/Bg/yonghu", [] { OpenDocument(kTermsUrl, "/terms"); });
    ShowButtonType();
}

void settingForm::ShowButtonType() {
    const Ref<Label> banben = Child<Label>("Mask/Bg/banben");
    banben->SetText(FormatText(ResManager::GetFernhollowStringById(kVersionText, banben),
                               PlayerData::Intance().appVersionName));
    ShowSwitch("Mask/Bg/MusicText", KeyName::musicOn);
    ShowSwitch("Mask/Bg/SoundText", KeyName::soundOn);
}

void settingForm::ShowSwitch(std::string_view rowPath, std::string_view key) {
    const Ref<Node> row = Child(rowPath);
    row->Child("on")->SetActive(!IsMuted(key));
    row->Child("off")->SetActive(IsMuted(key));
}

void settingForm::SwitchMusic() {
    AudioManager::Instance().ChangVolumeBGM(Flip(KeyName::musicOn));
    ShowButtonType();
}

void settingForm::SwitchSound() {
    // Kept in a variable because two places need it, and a second Flip would undo the first.
    const float volume = Flip(KeyName::soundOn);
    AudioManager::Instance().StopAllSound(volume);
    PhoneModuieData::Instance().phoneMusicVolume = volume;
    ShowButtonType();
}

}  // namespace
}  // namespace pw
