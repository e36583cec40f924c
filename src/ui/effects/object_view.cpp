/*
 * Renders a 3D object into a texture that a raw image on the UI shows. The first `SetData` builds
 * the texture, a root node far from the scene and a camera on it; later calls reuse them and
 * exchange only the object. The root is not a child of the component, so enabling, disabling and
 * destroying are passed on to it by hand.
 */
#include "ui/effects/object_view.h"

#include <fmt/format.h>

#include "assets/loading/kinds/shader_asset.h"
#include "core/utility/scene_objects.h"
#include "engine/base/faults.h"
#include "engine/base/lifetime/loaded_objects.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/graphics/camera.h"
#include "engine/scene/components/fields.h"
#include "engine/scene/scene.h"
#include "engine/ui/pictures/raw_image.h"

namespace pw {
namespace {

constexpr int kLayer = 8;  // the number of Obj3D2UI::layer
constexpr float kFarAway = 20000, kApart = 1000;
constexpr const char* kSharedRoot = "3DUIRoot";

RunValue<int> seqID;  // the objects placed so far

Ref<Node> SharedRoot() {
    // Looked up by name, so all views share one root, which is created by the first that needs it.
    if (const Ref<Node> found = Scene::Current().Find(kSharedRoot)) return found;
    const Ref<Node> root = Node::Create(kSharedRoot);
    root->KeepAcrossScenes();  // as the forms are
    return root;
}

MaterialPtr MaterialFor(enUI3DType type) {
    if (type != enUI3DType::eParticle) return nullptr;
    return ShaderAsset::Find(ShaderAsset::kObjectView)->NewMaterial({.blending = Blending::Alpha});
}

}  // namespace

PW_COMPONENT(Obj3D2UI);

void Obj3D2UI::SetData(Ref<Node> object, float ui3dCamSize, float ui3dCamFar, Vec3 pos, enUI3DType type) {
    if (!SetUp()) return;
    mRawImage->SetMaterial(MaterialFor(type));
    if (const Ref<Node> shown = std::exchange(mRenderObj, nullptr)) shown->Destroy();
    if (!object) return;
    // Checked after the old object has gone, so a rejected call leaves the picture empty. The
    // negated form also turns away NaN sizes.
    if (!(ui3dCamSize > 0 && ui3dCamFar > mCam->nearPlane))
        return Faults::Report("template", GetNode().Path() + " has a camera that can see nothing");

    mRenderObj = object->Clone(mRootObj);
    mRootObj->SetName(mRenderObj->Name());
    mRenderObj->SetLocalPosition(pos);
    mCam->orthographicSize = ui3dCamSize;
    mCam->farPlane = ui3dCamFar;
    // Needed on the whole tree, as the camera draws this layer alone.
    mRenderObj->SetLayerOfTree(kLayer);
    mRenderObj->SetActive(true);
}

bool Obj3D2UI::SetUp() {
    if (mRootObj) return true;
    mRawImage = Child<RawImage>(".");
    // On failure `mRootObj` stays empty, so the next `SetData` tries again.
    if (!mRawImage || !Guarded(GetNode().Path(), [this] { m_Texture = Texture::Create(pixel.x, pixel.y); }))
        return false;
    LoadedObjects::Note(
        m_Texture, {LoadedKind::Texture, GetNode().Path(), std::ssize(std::as_bytes(m_Texture->Texels()))});
    mRawImage->SetTexture(m_Texture);
    CreateCamera();
    return true;
}

void Obj3D2UI::CreateCamera() {
    const int number = ++*seqID;
    mRootObj = Node::Create(fmt::format("Object{}", number), SharedRoot());
    // The first object stands at x = 21000, the second at 22000. Since all these cameras draw the
    // same layer, only the distance keeps one object out of another's picture.
    mRootObj->SetLocalPosition({kFarAway + number * kApart, kFarAway, 0});
    // `SetData` may be called on a disabled component; its camera must then stay off until
    // `OnEnable`.
    mRootObj->SetActive(IsRunning());
    mCam = mRootObj->Add<Camera>();
    mCam->clear = CameraClear::Color;
    // Zero alpha lets the UI behind show round the object.
    mCam->background = {0, 0, 0, 0};
    mCam->orthographic = true;
    mCam->cullingMask = 1u << kLayer;
    mCam->target = m_Texture;
}

void Obj3D2UI::OnEnable() { Utility::SetActiveEx(mRootObj, true); }
void Obj3D2UI::OnDisable() { Utility::SetActiveEx(mRootObj, false); }

void Obj3D2UI::OnDestroy() {
    if (mRootObj) mRootObj->Destroy();
    if (mRawImage) mRawImage->SetTexture(nullptr);
    m_Texture = nullptr;
}

void Obj3D2UI::Describe(Fields& fields) { fields("pixel", pixel); }

}  // namespace pw
