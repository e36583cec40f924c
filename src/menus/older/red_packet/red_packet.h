#pragma once

#include <optional>

#include "ui/forms/base_form.h"

namespace pw {

/// Base of the red packet's two forms, which may lead on to the score-style level-complete form.
class RedPacketForm : public BaseUIForm {
public:
    static constexpr int kThenLevelComplete = 2;

    /// Says what follows the packet: `kThenLevelComplete`, or nothing.
    void OpenType(int type) { openType = type; }

protected:
    void Leave();

    int openType = 0;
};

/// A sealed red packet, which opens for a rewarded advertisement.
class RedFormCtrl final : public RedPacketForm {
public:
    /// What the advertisement was watched for.
    enum class AdPurpose { None = 0, Opening = 1, Closing = 2 };

    void OnOpen() override;

    /// Opens the packet without an advertisement.
    void OpenRedOpenInvoke();

    AdPurpose ADtype = AdPurpose::None;

private:
    void OpenButtonOnclicke();
    void NoteReward() { hadWhatCallbacke = true; }
    void FocusChanged();
    void OpenPacket();

    bool hadOpen = false;           // the opening is under way
    bool hadWhatCallbacke = false;  // the advertisement has reported a reward
};

/// The opened red packet. Closing it reports the packet to the reward server, whose balance then holds.
class RedOpenFormCtrl final : public RedPacketForm {
public:
    void OnOpen() override;

private:
    void HoldThePacket();
    void ShowAmounts();
    void SendRecord();
    void Finish();

    bool UserRewardRecordTimeOut = false;  // the request is running
    std::optional<int> prize_;             // none for a packet without a tier
};

}  // namespace pw
