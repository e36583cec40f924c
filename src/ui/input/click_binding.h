#pragma once

#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/pictures/graphic.h"

namespace pw {

/// `{this, &T::Method}`, where the method takes the pointer event or nothing.
using UIVoidPointerEvent = Callback<void(const PointerEvent&)>;

namespace UIEventTriggerBase {

/// The five handler lists of a trigger.
class PointerLists : public PointerClickHandler,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler {
public:
    using List = Signal<const PointerEvent&>;

    List OnClick, OnEnter, OnExit, OnDown, OnUp;

protected:
    void ClearLists() { OnClick = OnEnter = OnExit = OnDown = OnUp = {}; }

private:
    bool WantsClicks() const override { return !OnClick.Empty(); }
    void OnPointerClick(const PointerEvent& event) override { OnClick(event); }
    void OnPointerEnter(const PointerEvent& event) override { OnEnter(event); }
    void OnPointerExit(const PointerEvent& event) override { OnExit(event); }
    void OnPointerDown(const PointerEvent& event) override { OnDown(event); }
    void OnPointerUp(const PointerEvent& event) override { OnUp(event); }
};

/// The trigger of a node that has a graphic to be hit.
class UIEventTrigger final : public Component, public PointerLists {
    void OnDestroy() override { ClearLists(); }
};

/// The trigger of a node without one: it is the hit target itself, and draws nothing.
class UIEventTrigger_WithoutGraphic final : public Graphic, public PointerLists {
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace UIEventTriggerBase

/// Binds pointer handlers to UI nodes. A handler that is added twice runs twice.
/// Screens use BindClick, which also unbinds.
namespace UIEventListener {

bool hasGraphic(const Node& go);

void AddOnClickListener(Ref<Node> go, UIVoidPointerEvent func);
void RemoveOnClickListener(Ref<Node> go, const UIVoidPointerEvent& func);
void AddOnPointerEnterListener(Ref<Node> go, UIVoidPointerEvent func);
void RemoveOnPointerEnterListener(Ref<Node> go, const UIVoidPointerEvent& func);
void AddOnPointerExitListener(Ref<Node> go, UIVoidPointerEvent func);
void RemoveOnPointerExitListener(Ref<Node> go, const UIVoidPointerEvent& func);
void AddOnPointerDownListener(Ref<Node> go, UIVoidPointerEvent func);
void RemoveOnPointerDownListener(Ref<Node> go, const UIVoidPointerEvent& func);
void AddOnPointerUpListener(Ref<Node> go, UIVoidPointerEvent func);
void RemoveOnPointerUpListener(Ref<Node> go, const UIVoidPointerEvent& func);

// An item counts as clicked when the pointer goes up.
inline constexpr auto AddOnItemClickListener = AddOnPointerUpListener;
inline constexpr auto RemoveOnItemClickListener = RemoveOnPointerUpListener;

}  // namespace UIEventListener
}  // namespace pw
