/*
 * Reads materials from XML and keeps them for the run, so that all who load a path share one
 * Material and see each other's changes to it. Load looks in the cache and calls Read on a miss;
 * Read takes the root's attributes first and then each child as a named property for the shader.
 */
#include <fmt/format.h>

#include <map>

#include "engine/base/lifetime/per_run.h"
#include "engine/content/xml.h"
#include "engine/graphics/effects/shader.h"
#include "engine/graphics/material.h"

namespace pw {
namespace {

struct LoadedMaterials : std::map<std::string, MaterialPtr> {};

TexturePtr ReadTexture(const XmlElement& element, std::string_view attribute) {
    const TexturePtr texture = element.Get(attribute, TexturePtr());
    // The wrap is set on the texture itself, so other holders of the same texture get it too.
    // Without the attribute it keeps the wrap it has.
    if (texture) texture->SetWrap(element.Get("wrap", texture->Wrap()));
    return texture;
}

void ReadProperty(const XmlElement& element, Material& material) {
    element.AllowOnly(element.name == "Texture" ? "name value wrap" : "name value");
    const std::string name = element.Get("name", std::string());
    // Get falls back to a default, so a missing value has to be looked for separately.
    if (name.empty() || !element.Find("value")) element.Fail("a property needs a name and a value");
    if (element.name == "Number") {
        material.numbers[name] = element.Get("value", 0.f);
    } else if (element.name == "Vector") {
        material.vectors[name] = element.Get("value", Vec4());
    } else if (element.name == "Color") {
        const Color color = element.Get("value", Color());
        // Colours share a map with vectors: of a Color and a Vector with one name, the later in
        // the file wins.
        material.vectors[name] = {color.r, color.g, color.b, color.a};
    } else if (element.name == "Texture") {
        material.textures[name] = ReadTexture(element, "value");
    } else {
        element.Fail("unknown property " + element.name);
    }
}

Material Read(std::string_view path) {
    const XmlElement root = XmlElement::Load(fmt::format("materials/{}.xml", path));
    root.AllowOnly("shader shading blending color fog texture wrap tiling offset");
    Material material{.name = std::string(path),
                      .shading = root.Get("shading", Shading::Lit),
                      .blending = root.Get("blending", Blending::Opaque),
                      .color = root.Get("color", Color()),
                      .fog = root.Get("fog", true),
                      .texture = ReadTexture(root, "texture"),
                      .tiling = root.Get("tiling", Vec2(1)),
                      .offset = root.Get("offset", Vec2(0))};
    if (const auto shader = root.Find("shader"))
        root.Attempt("shader", [&] { material.shader = &Shader::Load(*shader); });
    for (const XmlElement& property : root.children) ReadProperty(property, material);
    return material;
}

}  // namespace

MaterialPtr Material::Load(std::string_view path) {
    // The key ignores case, while the file is opened by the path as first written. If Read throws,
    // the entry stays null and the next Load tries again.
    MaterialPtr& material = PerRun<LoadedMaterials>()[LowerCased(path)];
    if (!material) material = std::make_shared<Material>(Read(path));
    return material;
}

void ParseField(std::string_view text, MaterialPtr& material) {
    material = text.empty() ? nullptr : Material::Load(text);
}

}  // namespace pw
