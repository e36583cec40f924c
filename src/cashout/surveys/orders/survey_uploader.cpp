#include "state/cashout/cash_out_client.h"
#include "state/cashout/cash_out_keys.h"
#include "ui/forms/bindings.h"

namespace pw {

/// Tells the server of each finished survey, again and again until it accepts. It belongs on a node that
/// lasts for the run.
class SurveyUploader final : public Widget {
    static constexpr float kRetrySeconds = 30;

    void OnCreate() override { Listen(CashOutEventName::UploadSurveyOrder, &SurveyUploader::OnFinished); }

    void OnFinished(const Notification& event) { Upload(event.As<PollfishFinishParam>()); }

    void Upload(const PollfishFinishParam& survey) {
        const auto onAnswer = [this, survey](bool accepted) {
            if (!accepted && Exists()) CallLater([this, survey] { Upload(survey); }, kRetrySeconds);
        };
        CashOutHttpNet::Instance().FinishPollfish({this, onAnswer}, survey);
    }
};

PW_COMPONENT(SurveyUploader);

}  // namespace pw
