/*
 * Finds what lies under a point, keeps the selected node and passes input on. HitAll gathers the
 * hits of all testers and sorts them topmost first; ProcessInput sends pointer events to the
 * shared Pointer and keys to the selected node. Running systems, selection and pointer live
 * together in one EventState per run. With no system running, nothing is hit or submitted.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>
#include <tuple>

#include "engine/base/lifetime/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/panel/panel.h"
#include "engine/platform/input.h"
#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/handlers.h"
#include "engine/ui/events/hit_tester.h"
#include "engine/ui/events/pointer.h"

namespace pw {

PW_COMPONENT(EventSystem);

namespace {

struct EventState {
    std::vector<Ref<EventSystem>> running;
    Ref<Node> selected;
    Pointer pointer;
};

// Overlays, having no camera, beat everything seen through one; then come the camera's depth, the
// sorting order and the shorter distance. Within one tester the graphic drawn later wins, so depth
// 5 lies over depth 3, and on equal depth the lower index.
bool LiesOver(const HitRecord& a, const HitRecord& b) {
    const auto layer = [](const HitRecord& hit) {
        const Ref<Camera> camera = hit.tester->EventCamera();
        return std::tuple(!camera, camera ? camera->depth : 0, hit.sortingOrder, -hit.distance);
    };
    if (layer(a) != layer(b)) return layer(a) > layer(b);
    if (a.tester == b.tester) return std::pair(a.depth, -a.index) > std::pair(b.depth, -b.index);
    const Canvas &canvasA = a.tester->GetCanvas()->Root(), &canvasB = b.tester->GetCanvas()->Root();
    if (&canvasA != &canvasB) return canvasB.LiesUnder(canvasA);
    return a.index > b.index;  // an inner canvas's tester was enabled later
}

}  // namespace

Ref<EventSystem> EventSystem::Current() {
    // The one enabled first is in charge; when it is disabled the next takes over.
    const auto& running = PerRun<EventState>().running;
    return running.empty() ? nullptr : running.front();
}

std::vector<HitRecord> EventSystem::HitAll(Vec2 point) {
    std::vector<HitRecord> hits;
    if (!Current() || PanelComponent::AnyCovers(point)) return hits;
    const PointerEvent event{.position = point};
    const auto& testers = HitTester::All();
    for (size_t i = 0; i < testers.size(); ++i)
        if (testers[i]->GetCanvas()) Guarded("hit test", [&] { testers[i]->Raycast(event, hits); });
    std::ranges::stable_sort(hits, LiesOver);
    return hits;
}

HitRecord EventSystem::HitTop(Vec2 point) {
    const std::vector<HitRecord> hits = HitAll(point);
    return hits.empty() ? HitRecord() : hits.front();
}

Ref<Node> EventSystem::Selected() { return PerRun<EventState>().selected; }

void EventSystem::Select(Ref<Node> node) {
    if (node == Selected()) return;
    // The selection is replaced before the handlers run, so they already see the new node and may
    // select another themselves.
    CallHandlers(std::exchange(PerRun<EventState>().selected, node), &SelectHandler::OnDeselect);
    // If OnDeselect has selected a third node, that one got its OnSelect in the nested call, and
    // this node must not get one.
    if (node == Selected()) CallHandlers(node, &SelectHandler::OnSelect);
}

void EventSystem::ProcessInput() {
    using Kind = InputEvent::Kind;
    Pointer& pointer = PerRun<EventState>().pointer;
    for (const InputEvent& input : Input::Events()) {
        switch (input.kind) {
            case Kind::PointerDown: pointer.Press(input.position); break;
            case Kind::PointerMove: pointer.Move(input.position); break;
            case Kind::PointerUp: pointer.Release(input.position); break;
            case Kind::Wheel: pointer.Turn(input.position, input.wheel); break;
            case Kind::KeyDown:
                // Enter submits once per press, not on repeats, and then falls through to arrive
                // as a key too.
                if (input.key == Key::Enter && !input.repeat && Current())
                    CallHandlers(Selected(), &SelectHandler::OnSubmit);
                [[fallthrough]];
            // The selection is read anew for each event, so text that follows a Tab in the same
            // batch reaches the newly focused field.
            case Kind::Text: CallHandlers(Selected(), &SelectHandler::OnKeyboard, input); break;
            default: break;
        }
    }
}

void EventSystem::Describe(Fields& fields) { fields("dragThreshold", dragThreshold); }
void EventSystem::OnEnable() { PerRun<EventState>().running.push_back(this); }
void EventSystem::OnDisable() { std::erase(PerRun<EventState>().running, Ref<EventSystem>(this)); }

}  // namespace pw
