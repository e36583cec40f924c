#include "engine/ui/controls/button.h"
#include "engine/ui/pictures/image.h"
#include "standin/sdk/pages/page.h"

namespace pw::standin {

/// A sample survey: the children of "Steps" are shown in turn, and any button of one leads to the next.
/// The last is the thanks, from which on the survey counts as completed. The answers are not kept.
class SurveyPage final : public Page {
    void OnOpen(const std::vector<std::string>&) override {
        steps_ = Child("Steps")->Children();
        Child<Button>("Bg/Top/CloseBtn")->clicked.Add({this, &SurveyPage::OnBack});
        for (const Ref<Button>& button : Child("Steps")->GetAllInTree<Button>())
            button->clicked.Add({this, &SurveyPage::Advance});
        ShowStep(0);
    }

    void OnBack() override { Close(Completed()); }

    bool Completed() const { return step_ + 1 == steps_.size(); }
    void Advance() { Completed() ? Close(true) : ShowStep(step_ + 1); }

    void ShowStep(size_t step) {
        step_ = step;
        for (size_t i = 0; i < steps_.size(); ++i) steps_[i]->SetActive(i == step);
        Child<Image>("Progress/Fill")
            ->SetFill(static_cast<float>(step + 1) / static_cast<float>(steps_.size()));
    }

    std::vector<Ref<Node>> steps_;
    size_t step_ = 0;
};

PW_COMPONENT(SurveyPage);

}  // namespace pw::standin
