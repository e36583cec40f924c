#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/lifetime/callback.h"
#include "engine/base/named_enum.h"
#include "engine/bridge/java_value.h"

namespace pw {

/// The place that a survey is started from; the SDK is told its name.
PW_ENUM(SurveyEntrance, survey_banner);

/// Hears the survey wall close, or that it had no survey to show. Only the first of these counts, and it
/// is delivered on the main thread.
class PollfishCloseListener final : public JavaProxy {
public:
    using CloseHandler = Callback<void(bool isComplete, const std::string& surveyId)>;

    PollfishCloseListener(CloseHandler onClose, Action onNotLoaded);
    JavaValue Invoke(std::string_view method, const JavaArgs& args) override;

private:
    const CloseHandler onClose_;
    const Action onNotLoaded_;
    std::atomic<bool> closed_ = false;
};

/// Hears, once and on the main thread, whether the survey provider confirmed a reward.
class PollfishRewardConfirmListener final : public JavaProxy {
public:
    explicit PollfishRewardConfirmListener(Callback<void(bool isConfirm)> callback);
    JavaValue Invoke(std::string_view method, const JavaArgs& args) override;

private:
    const Callback<void(bool)> callback_;
    std::atomic<bool> closed_ = false;
};

/// The SDK's survey wall.
namespace PollfishUtils {

void ShowPollfish(std::string_view entrance, std::shared_ptr<PollfishCloseListener> listener,
                  bool isFromPortal);
bool IsPollfishReady();
void ConfirmPollfishReward(std::shared_ptr<PollfishRewardConfirmListener> listener);

/// Opens the survey form and tells it its entrance; `needCheck` has no effect.
void ShowSurveyForm(bool needCheck, SurveyEntrance entrance);

}  // namespace PollfishUtils
}  // namespace pw
