#include "assets/atlases/grey.h"

#include <map>

#include "engine/base/per_run.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"

namespace pw {
namespace {

RunValue<std::map<MaterialPtr, MaterialPtr>> matMap;  // from a material to its grey copy
RunValue<MaterialPtr> mGrayMat, mBlurMat;

MaterialPtr MadeOnce(MaterialPtr& kept, const char* name, Shading shading) {
    if (!kept) kept = std::make_shared<Material>(Material{name, shading});
    return kept;
}

}  // namespace

PW_COMPONENT(CUIGrey);

void CUIGrey::Init(Ref<Graphic> graphic) {
    g = graphic;
    mat = g ? g->GetMaterial() : nullptr;
}

void CUIGrey::SetGrey(bool isGrey) {
    if (!g) Init(GetNode().Get<Graphic>());
    if (!g) return;
    if (!isGrey) return g->SetMaterial(mat);
    MaterialPtr& grey = (*matMap)[mat];
    if (!grey) grey = GreyCopyOf(mat);
    g->SetMaterial(grey);
}

MaterialPtr GreyCopyOf(const MaterialPtr& original) {
    const auto grey = std::make_shared<Material>(original ? *original : Material());
    grey->name = "UI/Default_Grey";
    grey->shading = Shading::Grey;
    return grey;
}

MaterialPtr ShaderUtil::GrayMaterial() { return MadeOnce(*mGrayMat, "Unlit/UIGrayScale", Shading::Grey); }

MaterialPtr ShaderUtil::BlurEffevtMaterial() {
    return MadeOnce(*mBlurMat, "Custom/UISimpleBlurEffect", Shading::Blur);
}

}  // namespace pw
