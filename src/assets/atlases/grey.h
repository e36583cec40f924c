#pragma once

#include "engine/graphics/material.h"
#include "engine/scene/components/component.h"

namespace pw {

class Graphic;

/// Switches a graphic between its own material and a grey copy, shared by all that share the material.
class CUIGrey final : public Component {
public:
    /// Remembers the graphic and the material that it has now.
    void Init(Ref<Graphic> graphic);
    /// Without Init, it acts on its own node's graphic.
    void SetGrey(bool isGrey);

private:
    Ref<Graphic> g;
    MaterialPtr mat;
};

/// A new material that is `original`, or the ordinary look for null, in grey.
MaterialPtr GreyCopyOf(const MaterialPtr& original);

/// Two shared materials for graphics.
namespace ShaderUtil {
MaterialPtr GrayMaterial();
MaterialPtr BlurEffevtMaterial();
}  // namespace ShaderUtil

}  // namespace pw
