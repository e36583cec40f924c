#pragma once

#include "ui/forms/base_form.h"

namespace pw {

class Label;
class ProgressBar;

/// The screen shown at launch: a bar that runs for three seconds.
class LaunchLoadingForm final : public BaseUIForm {
public:
    void OnOpen() override;
    void Describe(Fields& fields) override;

    void StartLoading(Callback<void(bool)> callback);
    void StartProgress();

    /// Unless forced, the bar never goes back.
    void SetProgress(float p, bool bForce);

private:
    Ref<ProgressBar> progressBar;
    Ref<Label> Percentage;
    Callback<void(bool)> onComplete;
    float mPersent = 0.7f;  // the part of the bar that full progress covers
    float m_progress = 0;
};

/// Covers the screen while a request is under way. After six seconds it closes the cash-out screens'
/// wait form, whatever its own path.
class NetLoadingCtrl final : public BaseUIForm {
public:
    void OnOpen() override;
    void OnClose() override;

private:
    static constexpr int time = 6;  // seconds
    int timeIndex = 0;
};

}  // namespace pw
