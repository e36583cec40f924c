/*
 * Swaps a graphic's material for a grey copy and back, and makes the shared grey and blur
 * materials on first use. The copies are kept for the run in matMap under the original material,
 * so graphics that share a material still share one when grey.
 */
#include "assets/atlases/grey.h"

#include <map>

#include "assets/loading/kinds/shader_asset.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/scene/node.h"
#include "engine/ui/pictures/graphic.h"

namespace pw {
namespace {

RunValue<std::map<MaterialPtr, MaterialPtr>> matMap;  // from a material to its grey copy
RunValue<MaterialPtr> mGrayMat, mBlurMat;

MaterialPtr MadeOnce(MaterialPtr& kept, std::string_view shader) {
    if (!kept) kept = ShaderAsset::Find(shader)->NewMaterial();
    return kept;
}

}  // namespace

PW_COMPONENT(CUIGrey);

void CUIGrey::Init(Ref<Graphic> graphic) {
    g = graphic;
    // This is what SetGrey(false) restores, so Init belongs before the graphic turns grey;
    // afterwards it would remember the grey copy.
    mat = g ? g->GetMaterial() : nullptr;
}

void CUIGrey::SetGrey(bool isGrey) {
    if (!g) Init(GetNode().Get<Graphic>());
    if (!g) return;
    if (!isGrey) return g->SetMaterial(mat);
    // A null material is a key too. The reference points into the map, so the assignment below
    // stores the new copy there.
    MaterialPtr& grey = (*matMap)[mat];
    if (!grey) grey = GreyCopyOf(mat);
    g->SetMaterial(grey);
}

MaterialPtr GreyCopyOf(const MaterialPtr& original) {
    return ShaderAsset::Find(ShaderAsset::kDefaultGrey)->NewMaterial(original ? *original : Material());
}

MaterialPtr ShaderUtil::GrayMaterial() { return MadeOnce(*mGrayMat, ShaderAsset::kGreyScale); }

MaterialPtr ShaderUtil::BlurEffevtMaterial() { return MadeOnce(*mBlurMat, ShaderAsset::kBlur); }

}  // namespace pw
