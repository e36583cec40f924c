/*
 * Searches for overlapping trigger boxes and tells listeners of the pairs that are new. Step
 * advances the tweens slice by slice and calls FindContacts, which sets the present contacts
 * against those of the search before; what was not there goes into entered_. Listeners are called
 * only once a search has finished.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "engine/base/faults.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/base/time.h"
#include "engine/scene/node.h"
#include "engine/tween/tween_runner.h"

namespace pw {
namespace {

// A bouncing tween touches down for less than a step, so steps are cut up while tweens run in them.
constexpr int kSlicesOfStep = 4;

}  // namespace

Physics& Physics::Current() { return PerRun<Physics>(); }

// Ordering the pair makes it symmetric: (5, 2) and (2, 5) are both kept as (2, 5).
void Physics::SetLayersMeet(int a, int b, bool meet) {
    if (meet)
        layersApart_.erase(std::minmax(a, b));
    else
        layersApart_.insert(std::minmax(a, b));
}

void Physics::Add(TriggerBox& box) {
    // Keeps boxes_ sorted by id, also when an old box is switched on again: with 3 and 7 present,
    // 5 goes between them. The order of the contacts follows from this.
    const auto younger = [&](const Ref<TriggerBox>& other) { return other->InstanceId() > box.InstanceId(); };
    boxes_.insert(std::find_if(boxes_.begin(), boxes_.end(), younger), box);
    // Room for the contacts of the steps to come, so that they need not ask for memory while there are
    // no more contacts than boxes.
    for (auto* list : {&touching_, &touchedBefore_, &entered_}) list->reserve(boxes_.capacity());
    placed_.reserve(boxes_.capacity());
}

void Physics::Remove(TriggerBox& box) {
    const Ref<TriggerBox> gone = box;
    std::erase(boxes_, gone);
    // Once its contacts are forgotten, a box that is switched off and on again enters anew.
    // entered_ is left alone, as Step may be walking it; Tell skips boxes that have stopped.
    std::erase_if(touching_,
                  [&](const Contact& contact) { return contact.listening == gone || contact.other == gone; });
}

void Physics::Step() {
    for (int slice = 1; slice <= kSlicesOfStep; ++slice) {
        const bool tweened = PerRun<TweenRunner>().RunPhysics(Time::kPhysicsStep / kSlicesOfStep);
        // The last slice is always searched, the earlier ones only if tweens ran: one search a
        // step at rest, up to four with tweens.
        if (!tweened && slice < kSlicesOfStep) continue;
        FindContacts();
        for (const Contact& contact : entered_) Tell(contact);
    }
}

void Physics::FindContacts() {
    // Swapping keeps the memory of both lists for reuse.
    touchedBefore_.swap(touching_);
    touching_.clear();
    entered_.clear();
    placed_.clear();
    for (const Ref<TriggerBox>& box : boxes_) {
        const OrientedBox shape = box->InWorld();
        float radius = 0;
        // By the triangle inequality no point of the box lies farther from its centre than this
        // sum, so IsNear cannot drop a true overlap. A unit cube gets 1.5, though its corners are
        // only 0.87 away.
        for (const Vec3& edge : shape.halfEdges) radius += glm::length(edge);
        placed_.push_back({box.Get(), shape, radius});
    }
    // Only nodes with a listener search. Where both nodes listen, the pair is found once from each
    // side, as two contacts.
    for (const Placed& placed : placed_)
        if (placed.box->GetNode().Query<ContactListener>()) FindContactsOf(placed);
}

// A cheap sieve before the exact test. Leaving out y only lets more pairs through.
bool Physics::Placed::IsNear(const Placed& other) const {
    const float reach = radius + other.radius;
    return std::abs(shape.center.x - other.shape.center.x) <= reach &&
           std::abs(shape.center.z - other.shape.center.z) <= reach;
}

void Physics::FindContactsOf(const Placed& listening) {
    const Node& node = listening.box->GetNode();
    for (const Placed& other : placed_) {
        if (!listening.IsNear(other)) continue;
        const Node& otherNode = other.box->GetNode();
        if (&otherNode == &node || !LayersMeet(node.Layer(), otherNode.Layer())) continue;
        if (!listening.shape.Overlaps(other.shape)) continue;
        // Recorded even when it is not new, or the next search would take it for a fresh entry.
        const Contact& contact = touching_.emplace_back(Contact{listening.box, other.box});
        if (std::find(touchedBefore_.begin(), touchedBefore_.end(), contact) == touchedBefore_.end())
            entered_.push_back(contact);
    }
}

void Physics::Tell(const Contact& contact) {
    // An earlier listener may have switched either box off.
    const auto running = [](const Ref<TriggerBox>& box) { return box && box->IsRunning(); };
    // The boxes and the component count are looked at again before each component, because a
    // listener may change them.
    for (int i = 0; running(contact.listening) && running(contact.other); ++i) {
        const Node& node = contact.listening->GetNode();
        if (i >= node.ComponentCount()) return;
        Component& component = node.ComponentAt(i);
        if (auto* listener = dynamic_cast<ContactListener*>(&component); listener && component.IsRunning())
            Guarded("a trigger contact", [&] { listener->OnTriggerEnter(*contact.other); });
    }
}

}  // namespace pw
