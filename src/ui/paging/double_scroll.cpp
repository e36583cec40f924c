/*
 * Passes a drag on to two scroll views. Both are told of its beginning, when the direction is
 * still open; each step then goes to one view and switches the other off, so a drag that turns
 * changes views midway. The end reaches both and switches both on again.
 */
#include "ui/paging/double_scroll.h"

#include "engine/scene/components/fields.h"
#include "ui/paging/swipe.h"

namespace pw {

PW_COMPONENT(UIDoubleScrollRect);

void UIDoubleScrollRect::OnBeginDrag(const PointerEvent& event) {
    for (const Ref<ScrollView>& view : {hScroll, vScroll})
        if (view) view->OnBeginDrag(event);
}

void UIDoubleScrollRect::OnDrag(const PointerEvent& event) {
    const auto [chosen, other] =
        IsSideways(event.delta) ? std::pair(hScroll, vScroll) : std::pair(vScroll, hScroll);
    if (other) other->SetEnabled(false);
    if (!chosen) return;
    if (!chosen->Enabled()) {
        chosen->SetEnabled(true);
        chosen->OnBeginDrag(event);  // it let go when it was switched off
    }
    chosen->OnDrag(event);
}

void UIDoubleScrollRect::OnEndDrag(const PointerEvent& event) {
    for (const Ref<ScrollView>& view : {hScroll, vScroll})
        if (view) view->OnEndDrag(event);
    EnableBoth();
}

// Also run when this component is disabled, so a drag cut short leaves neither view switched off.
void UIDoubleScrollRect::EnableBoth() {
    for (const Ref<ScrollView>& view : {hScroll, vScroll})
        if (view) view->SetEnabled(true);
}

void UIDoubleScrollRect::Describe(Fields& fields) {
    fields("hScroll", hScroll);
    fields("vScroll", vScroll);
}

}  // namespace pw
