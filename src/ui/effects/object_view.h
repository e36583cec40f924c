#pragma once

#include <string_view>

#include "engine/base/maths/math.h"
#include "engine/graphics/pictures/texture.h"
#include "engine/scene/components/component.h"
#include "ui/utility/ui_names.h"

namespace pw {

class Camera;
class RawImage;

enum class enUI3DType { eNone, eParticle };

/// Shows a 3D object on its node's raw image. The object stands far from the scene, before a camera of its
/// own that looks along +Z.
class Obj3D2UI final : public Component {
public:
    static constexpr std::string_view layer = TagManager::Layer::UI3D;

    /// Replaces the object by a copy of `object`, at `pos` from the camera; with none the picture is empty.
    /// `ui3dCamSize` is half the height of the view.
    void SetData(Ref<Node> object, float ui3dCamSize, float ui3dCamFar, Vec3 pos,
                 enUI3DType type = enUI3DType::eNone);

    Ref<RawImage> uiImage() const { return mRawImage; }
    Ref<Node> renderObj() const { return mRenderObj; }

    void Describe(Fields& fields) override;

    Vec2 pixel{512, 512};  // the picture's size

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool SetUp();
    void CreateCamera();

    Ref<Camera> mCam;
    Ref<Node> mRootObj, mRenderObj;
    Ref<RawImage> mRawImage;
    TexturePtr m_Texture;
};

}  // namespace pw
