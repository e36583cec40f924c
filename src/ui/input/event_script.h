#pragma once

#include <optional>

#include "ui/input/input_handler.h"

namespace pw {

/// Follows a press on its element as it becomes a click, a hold or a drag; a click can close the form.
/// The forms' own hit testers test only the images that carry one.
class CUIEventScript : public CUIInputHandler,
                       public PointerClickHandler,
                       public DropHandler,
                       public DragHandler {
public:
    static constexpr float c_clickAreaValue = 40;

    void Initialize(Ref<CUIForm> formScript) override;
    void UnInitialize() override;
    void OnClose() override { ExecuteClearInputStatus(); }
    void CustomUpdate() override;
    void CustomLateUpdate() override { ClearIfPending(); }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool WantsClicks() const override { return m_closeFormWhenClicked; }
    void OnDrop(const PointerEvent&) override {}

    // These also reach the scroll view that the element lies in.
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Has the press forgotten late in this frame; tells whether there is one.
    bool ClearInputStatus();
    void ExecuteClearInputStatus();

    bool IsDown() const { return m_isDown; }
    bool IsHold() const { return m_isHold; }

    void Describe(Fields& fields) override;

    bool m_closeFormWhenClicked = false;
    float c_holdTimeValue = 1;

protected:
    void OnDisable() override { ClearIfPending(); }
    void OnPause(bool paused) override;

    bool m_isDown = false;
    bool m_isHold = false;
    bool m_canClickOrHold = false;
    double m_downTimestamp = 0;  // real time
    Vec2 m_downPosition{0};

private:
    void ClearIfPending();
    void RuleOutClick();
    void PassToScrollView(void (DragHandler::*step)(const PointerEvent&), const PointerEvent& event);

    std::optional<PointerEvent> m_holdPointerEventData;
    bool m_needClearInputStatus = false;
    bool m_isApplicationPaused = false;
    double m_applicationPausedTimestamp = 0;
};

}  // namespace pw
