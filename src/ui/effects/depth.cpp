/*
 * Gives UI elements and renderers a sorting order relative to the form or canvas above them.
 * `UIDepth` joins its form, takes the base order from there and applies base plus offset, either
 * to a canvas of its own or to the renderers under it. A reordered form passes the new base
 * through `SetSortingOrder`.
 */
#include "ui/effects/depth.h"

#include "engine/scene/components/fields.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/world/particle_emitter.h"
#include "ui/forms/form_root.h"

namespace pw {
namespace {

void SortThroughCanvas(Node& node, int sortingOrder) {
    const Ref<Canvas> canvas = node.GetOrAdd<Canvas>();
    canvas->SetOwnOrder(true);
    canvas->SetSortingOrder(sortingOrder);
}

}  // namespace

PW_COMPONENT(UIDepth);

void UIDepth::Init() {
    if (!myForm) Initialize(GetNode().GetInParents<CUIForm>());
    // Zero counts as not yet known, so the base is looked up again at each reset until it is
    // something else.
    if (addSortingOrder == 0) addSortingOrder = SortingOrderAbove(GetNode());
}

void UIDepth::ResetOrder() {
    Init();
    if (isUI) return SortThroughCanvas(GetNode(), GetSortingOrder());
    for (const Ref<Renderer>& renderer : GetNode().GetAllInTree<Renderer>())
        SortRenderer(*renderer, GetSortingOrder());
}

void UIDepth::SetSortingOrder(int sortingOrder) {
    CUIComponent::SetSortingOrder(sortingOrder);
    addSortingOrder = sortingOrder;
    ResetOrder();
}

void UIDepth::OnStart() {
    if (autoSetOrder) ResetOrder();
}

void UIDepth::Describe(Fields& fields) {
    fields("order", order);
    fields("addSortingOrder", addSortingOrder);
    fields("isUI", isUI);
    fields("autoSetOrder", autoSetOrder);
}

int SortingOrderAbove(const Node& node) {
    // Starts at the parent, because the node may carry a canvas that `SortThroughCanvas` gave it,
    // and its own order must not become its base.
    const Ref<Canvas> canvas = node.Parent() ? node.Parent()->GetInParents<Canvas>() : nullptr;
    return canvas ? canvas->SortingOrder() : 0;
}

void SortRenderer(Renderer& renderer, int sortingOrder) {
    renderer.sortingOrder = sortingOrder;
    Node& node = renderer.GetNode();
    if (dynamic_cast<ParticleEmitter*>(&renderer) && node.GetInParents<Canvas>())
        SortThroughCanvas(node, sortingOrder);
}

}  // namespace pw
