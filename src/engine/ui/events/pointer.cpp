/*
 * Keeps the state of one pointer and turns its positions into handler calls. Press, Move, Release
 * and Turn all go through Locate, which refreshes position, delta and hit and then updates the
 * hover, so exit and enter calls come before the others. Press picks the nodes for the click, the
 * drag and the release, and they stay fixed until a drag or Release lets them go.
 */
#include "engine/ui/events/pointer.h"

#include <algorithm>

#include "engine/ui/events/event_system.h"
#include "engine/ui/events/handlers.h"

namespace pw {

void Pointer::Press(Vec2 position) {
    Locate(position);
    event_.delta = Vec2(0);
    event_.pressPosition = position;
    event_.pressHit = event_.hit;
    event_.dragging = false;

    const Ref<Node> hit = event_.hit.node;
    clickable_ = HandlerNode<PointerClickHandler>(hit);
    draggable_ = HandlerNode<DragHandler>(hit);
    pressed_ = HandlerNode<PointerDownHandler>(hit);
    // Without a down handler above the hit, the node that takes the click gets the release.
    if (!pressed_) pressed_ = clickable_;

    EventSystem::Select(HandlerNode<SelectHandler>(hit));
    CallHandlers(pressed_, &PointerDownHandler::OnPointerDown, event_);
    CallHandlers(draggable_, &DragHandler::OnDragPossible, event_);
}

void Pointer::Move(Vec2 position) {
    Locate(position);
    if (!draggable_ || event_.delta == Vec2(0)) return;
    if (!event_.dragging) BeginDragIfFar();
    if (event_.dragging) CallHandlers(draggable_, &DragHandler::OnDrag, event_);
}

// Handlers run in the order up, click or drop, end of drag. The dragging flag stays true through
// them, so they can tell the end of a drag from a plain release.
void Pointer::Release(Vec2 position) {
    Move(position);
    const Ref<Node> clickable = std::exchange(clickable_, nullptr),
                    dragged = std::exchange(draggable_, nullptr);
    // Settled before OnPointerUp runs, as that handler may change the tree.
    const bool clicks = clickable && clickable == HandlerNode<PointerClickHandler>(event_.hit.node);
    CallHandlers(std::exchange(pressed_, nullptr), &PointerUpHandler::OnPointerUp, event_);
    if (clicks) CallHandlers(clickable, &PointerClickHandler::OnPointerClick, event_);
    if (!event_.dragging) return;
    if (!clicks) CallHandlers(HandlerNode<DropHandler>(event_.hit.node), &DropHandler::OnDrop, event_);
    CallHandlers(dragged, &DragHandler::OnEndDrag, event_);
    event_.dragging = false;
}

void Pointer::Turn(Vec2 position, Vec2 notches) {
    Locate(position);
    event_.wheel = notches;
    CallHandlers(HandlerNode<WheelHandler>(event_.hit.node), &WheelHandler::OnWheel, event_);
    event_.wheel = Vec2(0);
}

void Pointer::Locate(Vec2 position) {
    event_.delta = position - std::exchange(event_.position, position);
    event_.hit = EventSystem::HitTop(position);
    Hover();
}

// Moving between two siblings calls exit on one and enter on the other; their parents are in both
// lists and hear nothing.
void Pointer::Hover() {
    std::vector<Ref<Node>> now;
    for (Ref<Node> node = event_.hit.node; node; node = node->Parent()) now.push_back(node);
    const std::vector<Ref<Node>> before = std::exchange(hovered_, now);
    for (const Ref<Node>& node : before)
        if (!std::ranges::count(now, node)) CallHandlers(node, &PointerExitHandler::OnPointerExit, event_);
    for (const Ref<Node>& node : now)
        if (!std::ranges::count(before, node))
            CallHandlers(node, &PointerEnterHandler::OnPointerEnter, event_);
}

// Measures the straight line from the press, not the path: with a threshold of 10, a move by (6,
// 8) is just far enough.
void Pointer::BeginDragIfFar() {
    const Ref<EventSystem> system = EventSystem::Current();
    if (!system || glm::distance(event_.position, event_.pressPosition) < system->dragThreshold) return;
    event_.dragging = true;
    CallHandlers(draggable_, &DragHandler::OnBeginDrag, event_);

    // A button in a list lets go once the list moves.
    if (clickable_ != draggable_) clickable_ = nullptr;
    // The pressed node gets its release now, and emptying the member keeps Release from sending a
    // second.
    if (pressed_ != draggable_)
        CallHandlers(std::exchange(pressed_, nullptr), &PointerUpHandler::OnPointerUp, event_);
}

}  // namespace pw
