/*
 * Plays a sample advertisement as a countdown over frames. OnOpen wires both buttons and starts
 * the routine, which sets watched_ when the time is up. The buttons and the back key all end in
 * OnBack, which closes the page with that flag.
 */
#include <cmath>

#include "engine/base/time.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "engine/ui/pictures/image.h"
#include "standin/sdk/pages/page.h"

namespace pw::standin {

/// A sample advertisement. It can be closed at any time, and counts as watched once its countdown is over.
class AdPage final : public Page {
public:
    void Describe(Fields& fields) override { fields("seconds", seconds_); }

private:
    void OnOpen(const std::vector<std::string>&) override {
        for (const char* path : {"Close", "Bg/Done/Continue"})
            Child<Button>(path)->clicked.Add({this, &AdPage::OnBack});
        StartRoutine(CountDown());
    }

    void OnBack() override { Close(watched_); }

    Routine CountDown() {
        for (float left = seconds_; left > 0; left -= Time::RealDelta()) {
            // Rounding up shows 5 for 4.2 seconds left, so 0 is never shown while waiting.
            Child<Label>("Bg/Waiting/Count")->SetText(std::to_string(static_cast<int>(std::ceil(left))));
            // When seconds_ is 0 the loop is not entered, so this cannot divide by zero.
            Child<Image>("Bg/Waiting/Ring")->SetFill(left / seconds_);
            co_await NextFrame();
        }
        watched_ = true;
        Child("Bg/Waiting")->SetActive(false);
        Child("Bg/Done")->SetActive(true);
    }

    float seconds_ = 0;
    bool watched_ = false;
};

PW_COMPONENT(AdPage);

}  // namespace pw::standin
