#pragma once

#include <optional>

#include "state/cashout/records.h"
#include "ui/forms/bindings.h"

namespace pw {

class Label;

/// The tile that opens the survey form. It polls the server, and shows a dot while a reward is waiting.
class SurveyEntranceCtrl final : public Widget {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OpenSurveys();

    void ResumePolling();
    Routine Poll();
    void OnStatus(const std::optional<PollfishStatusDTO>& reply);

    Ref<Node> bg;
    Ref<Label> moreMoneyText;
    Ref<Node> redDot;
    RoutineId polling_ = RoutineId::None;
};

}  // namespace pw
