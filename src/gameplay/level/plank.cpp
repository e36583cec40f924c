/*
 * Turns length, pitch and paint into transforms and material settings on the plank's node. Length
 * is stored nowhere else than in the node's Z scale, so Stow, Shape and Length all work on that
 * one value. Once Carry has attached a cube, each Shape refits it to the new length.
 */
#include "gameplay/level/plank.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/components/fields.h"
#include "engine/world/renderers/mesh_renderer.h"
#include "gameplay/play/plank_rules.h"

namespace pw {

PW_COMPONENT(Plank);

namespace {

// The zero Z makes Length() 0, which FitTipCube tests so as not to divide by a zero scale.
constexpr Vec3 kStowedScale{0.13f, 0.1f, 0};
constexpr Vec2 kCrossSection{0.148f, 0.2f};
constexpr Vec3 kTip{0, 0, 0.508f};
constexpr float kTipCubeSize = 0.2f;  // in the world

const Color kRoadColor = Color::FromHex(0x6F6D61);
const Color kFailedColor = Color::FromHex(0xD64C4C);

}  // namespace

void Plank::Describe(Fields& fields) {
    fields("road", RoadMaterial);
    fields("markings", markings_);
    fields("tip", tip_);
}

void Plank::Stow() {
    SetPitch(kUpright);
    GetNode().SetLocalScale(kStowedScale);
    GetNode().SetActive(false);
}

void Plank::Shape(float length, float tiles) {
    GetNode().SetLocalScale({kCrossSection, length});
    RoadMaterial->material.tiling = {1, tiles};
    FitTipCube();
}

void Plank::Stretch(float length) { Shape(length, length * kTilesPerLength); }
float Plank::Length() const { return GetNode().LocalScale().z; }
void Plank::SetPitch(float degrees) { GetNode().SetLocalEuler({degrees, 0, 0}); }
void Plank::Paint(bool failed) { RoadMaterial->material.color = failed ? kFailedColor : kRoadColor; }

float Plank::HeightUnder(Vec3 point) const {
    const Node& hinge = GetNode();
    // The parent's forward is used because the hinge's own tilts with the pitch. A point 2 units
    // out at pitch -30 gives 2 x sin 30 = 1, and one behind the hinge gives 0.
    const float out = glm::dot(point - hinge.Position(), hinge.Parent()->Forward());
    return std::max(out, 0.f) * std::sin(glm::radians(-hinge.LocalEuler().x));
}

void Plank::Carry(Ref<Node> tipCube) {
    tipCube_ = tipCube;
    tip_->SetLocalPosition(kTip);
    tipCube->SetParent(tip_, false);
    tipCube->SetLocalPosition(Vec3(0));
    FitTipCube();
    tipCube->SetActive(true);
}

// The cube keeps its size in the world, however long the plank that carries it.
void Plank::FitTipCube() {
    if (tipCube_ && Length() > 0) tipCube_->SetLocalScale(kTipCubeSize / tip_->WorldScale());
}

// The plank is drawn between two physics steps. Dashes laid for the later step would shiver as it grows.
void Plank::OnLateFrame() {
    const Node& node = GetNode();
    // The third column is the drawn Z axis, whose length is the world scale; dividing by the
    // parent's scale brings it back to the units of Length().
    const float drawnLength = glm::length(Vec3(node.DrawMatrix()[2])) / node.Parent()->WorldScale().z;
    markings_->material.tiling = {1, drawnLength * kTilesPerLength};
}

}  // namespace pw
