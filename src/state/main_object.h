#pragma once

#include "engine/scene/components/component.h"

namespace pw {

/// The first scene's keeper of the click debounce that all screens share, and of the play-time statistic. It
/// also has the energy clock store its mark as the game is put aside, which a phone may end without a word.
class Main final : public Component {
public:
    /// Throws while there is none.
    static Main& Instance();

    /// Whether a click may act. One that may refuses all others, on any screen, for a second.
    bool ButtonOnclickTime();

private:
    void OnCreate() override;
    void OnFocus(bool focused) override;
    void OnPause(bool paused) override;
    void OnQuit() override;

    void isCanOnClickeChangeInvoke() { isCanOnClicke = false; }
    void TimeInvoke();

    bool isCanOnClicke = false;  // despite its name, true while clicks are refused
};

}  // namespace pw
