/*
 * Looks up the material of obj once at the start, then writes the plane's up direction and
 * position into its vectors on each frame, so a plane that moves or turns needs no further call.
 */
#include "gameplay/scenery/cutting_plane.h"

#include <stdexcept>

#include "engine/scene/components/fields.h"

namespace pw {

PW_COMPONENT(UpdateProps);

void UpdateProps::Describe(Fields& fields) {
    fields("obj", obj);
    fields("plane", plane);
}

void UpdateProps::OnStart() {
    if (const Ref<MeshRenderer> renderer = obj ? obj->Get<MeshRenderer>() : nullptr)
        objMat = renderer->sharedMaterial;
    if (!objMat || !plane)
        throw std::invalid_argument("UpdateProps needs a plane, and a mesh with a material file");
}

void UpdateProps::OnFrame() {
    if (!objMat || !plane) return;
    // W is 0 for the direction and for the position, so it cannot tell the two apart.
    objMat->vectors[nHash] = Vec4(plane->Up(), 0);
    objMat->vectors[pHash] = Vec4(plane->Position(), 0);
}

}  // namespace pw
