/*
 * Picks a tap point by trying places on a node against the event system's own hit test. At wants a
 * place that really reaches the node, while IsTarget ignores what may cover it.
 */
#include "engine/robot/aim.h"

#include "engine/platform/display/screen.h"
#include "engine/ui/canvas/screen_space.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/events/hit_tester.h"
#include "engine/ui/scrolling/scroll_view.h"

namespace pw::Aim {
namespace {

/// The nearest node, going up, that takes a press or a click.
Ref<Node> Receiver(Ref<Node> node) {
    while (node && !RunningHandler<PointerClickHandler>(*node) && !RunningHandler<PointerDownHandler>(*node))
        node = node->Parent();
    return node;
}

bool Reaches(Vec2 point, Node& node) {
    const Ref<Node> hit = EventSystem::HitTop(point).node, receiver = Receiver(node);
    if (!hit) return false;
    if (!receiver) return hit->IsWithin(node);
    // A hit on the button behind its label counts for the label, but a hit on the label's sibling
    // does not, though both share the receiver.
    return Receiver(hit) == receiver && (hit->IsWithin(node) || node.IsWithin(*hit));
}

}  // namespace

std::optional<Vec2> At(Node& node) {
    // The middle comes first and the edges last, 25 points at most. A visible part at (100, 200)
    // sized 50 by 20 is tried at (125, 210), then (115, 210).
    constexpr float kParts[] = {0.5f, 0.3f, 0.7f, 0.08f, 0.92f};
    if (!node.ActiveInHierarchy() || !node.HasRect()) return std::nullopt;
    const Rect seen = ScreenSpace::BoundsOf(node).Intersection(Rect::Between(Vec2(0), Screen::Size()));
    if (seen.Empty()) return std::nullopt;
    for (const float y : kParts)
        for (const float x : kParts)
            if (const Vec2 point = glm::round(seen.Min() + seen.Size() * Vec2(x, y)); Reaches(point, node))
                return point;
    return std::nullopt;
}

bool IsTarget(Node& node) {
    const Ref<HitTester> tester = node.GetInParents<HitTester>();
    if (!node.ActiveInHierarchy() || !tester || !tester->IsRunning()) return false;
    for (int i = 0; i < node.ComponentCount(); ++i) {
        Component& component = node.ComponentAt(i);
        const auto* handler = dynamic_cast<PointerClickHandler*>(&component);
        if (handler && component.IsRunning() && handler->WantsClicks()) return true;
    }
    return false;
}

bool ScrollIntoView(Node& node) {
    bool scrolled = false;
    // The climb goes on past the first match, so nested views are each centred, the innermost
    // first. A node outside a view's content, such as its scroll bar, does not move with it and is
    // skipped.
    for (Ref<Node> above = node.Parent(); above; above = above->Parent()) {
        ScrollView* view = RunningHandler<ScrollView>(*above);
        if (!view || !view->Content() || !node.IsWithin(*view->Content())) continue;
        view->CenterOn(node);
        scrolled = true;
    }
    return scrolled;
}

}  // namespace pw::Aim
