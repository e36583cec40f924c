/*
 * Attaches pointer handlers to a node through a trigger component that is made on first need. Each
 * listener function asks ListsOf for the node's trigger and changes one of its five lists; the
 * pointer events that reach the trigger then run that list. Both kinds of trigger empty their
 * lists when destroyed.
 */
#include "ui/input/click_binding.h"

#include "core/utility/scene_objects.h"

namespace pw::UIEventTriggerBase {

PW_COMPONENT(UIEventTrigger);
PW_COMPONENT(UIEventTrigger_WithoutGraphic);

void UIEventTrigger_WithoutGraphic::OnCreate() {
    Graphic::OnCreate();
    SetColor(Color().WithAlpha(0));
}

void UIEventTrigger_WithoutGraphic::OnDestroy() {
    Graphic::OnDestroy();
    ClearLists();
}

}  // namespace pw::UIEventTriggerBase

namespace pw::UIEventListener {
namespace {

using namespace UIEventTriggerBase;

PointerLists& ListsOf(Ref<Node> go) {
    // Asked first, because this trigger is itself a Graphic: hasGraphic could take it for the
    // node's own picture, and a second trigger with separate lists would be added.
    if (const auto invisible = go->Get<UIEventTrigger_WithoutGraphic>()) return *invisible;
    if (hasGraphic(*go)) return *Utils::AddMissingComponent<UIEventTrigger>(go);
    return *go->Add<UIEventTrigger_WithoutGraphic>();
}

}  // namespace

bool hasGraphic(const Node& go) { return go.Query<Graphic>() != nullptr; }

// Filling this list also makes the trigger's WantsClicks true.
void AddOnClickListener(Ref<Node> go, UIVoidPointerEvent func) { ListsOf(go).OnClick.Add(std::move(func)); }
void RemoveOnClickListener(Ref<Node> go, const UIVoidPointerEvent& func) { ListsOf(go).OnClick.Remove(func); }

void AddOnPointerEnterListener(Ref<Node> go, UIVoidPointerEvent func) {
    ListsOf(go).OnEnter.Add(std::move(func));
}
void RemoveOnPointerEnterListener(Ref<Node> go, const UIVoidPointerEvent& func) {
    ListsOf(go).OnEnter.Remove(func);
}

void AddOnPointerExitListener(Ref<Node> go, UIVoidPointerEvent func) {
    ListsOf(go).OnExit.Add(std::move(func));
}
void RemoveOnPointerExitListener(Ref<Node> go, const UIVoidPointerEvent& func) {
    ListsOf(go).OnExit.Remove(func);
}

void AddOnPointerDownListener(Ref<Node> go, UIVoidPointerEvent func) {
    ListsOf(go).OnDown.Add(std::move(func));
}
void RemoveOnPointerDownListener(Ref<Node> go, const UIVoidPointerEvent& func) {
    ListsOf(go).OnDown.Remove(func);
}

// AddOnItemClickListener is this function too, so an item's handler lands in OnUp and does not
// make WantsClicks true.
void AddOnPointerUpListener(Ref<Node> go, UIVoidPointerEvent func) { ListsOf(go).OnUp.Add(std::move(func)); }
void RemoveOnPointerUpListener(Ref<Node> go, const UIVoidPointerEvent& func) {
    ListsOf(go).OnUp.Remove(func);
}

}  // namespace pw::UIEventListener
