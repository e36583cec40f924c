#pragma once

#include "engine/ui/scrolling/scroll_view.h"

namespace pw {

/// Gives each step of a drag to one of two nested scroll views, by its direction.
class UIDoubleScrollRect final : public Component, public DragHandler {
public:
    Ref<ScrollView> hScroll, vScroll;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnDisable() override { EnableBoth(); }
    void EnableBoth();
};

}  // namespace pw
