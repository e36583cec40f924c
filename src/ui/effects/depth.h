#pragma once

#include "ui/forms/form_component.h"

namespace pw {

class Renderer;

/// Draws its element at a fixed offset above its form, and follows when the form is reordered.
class UIDepth final : public CUIComponent {
public:
    void Init();
    void ResetOrder();
    void SetSortingOrder(int sortingOrder) override;
    int GetSortingOrder() const { return order + addSortingOrder; }
    void Describe(Fields& fields) override;

    int order = 1;
    int addSortingOrder = 0;    // that of the form or canvas above
    bool isUI = false;          // sorts through a canvas, not through the renderers under it
    bool autoSetOrder = false;  // applies the order when it starts

private:
    void OnStart() override;
};

/// The sorting order of the nearest canvas above the node; 0 without one.
int SortingOrderAbove(const Node& node);

/// Also for particles on a canvas, which otherwise are drawn in their place among its graphics.
void SortRenderer(Renderer& renderer, int sortingOrder);

}  // namespace pw
