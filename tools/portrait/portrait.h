#pragma once

#include "engine/graphics/pictures/texture.h"
#include "engine/world/mesh.h"

namespace pw {

/// A model in the style of the icons: seen from the front right, filling the picture, in an ink outline.
/// It is painted without GL, which a build machine may lack. What is see-through is left out.
TexturePtr PaintPortrait(const Mesh& model, int width, int height);

/// The same picture without its colours.
TexturePtr Greyed(const Texture& picture);

}  // namespace pw
