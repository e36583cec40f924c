// Paints the model that a template shows, in colour and in grey, so that a picture cannot differ from it.

#include <fmt/format.h>

#include <fstream>
#include <stdexcept>

#include "engine/content/content.h"
#include "engine/content/xml.h"
#include "engine/world/model/model.h"
#include "portrait.h"

namespace {

using namespace pw;

constexpr Vec2 kSize{480, 400};  // canvas units

// Takes the model of the first of the root's direct children that has one; deeper elements are not
// searched.
MeshPtr ModelOf(std::string_view templatePath) {
    const XmlElement root = XmlElement::Load(fmt::format("templates/{}.xml", templatePath));
    for (const XmlElement& component : root.children)
        if (const MeshPtr model = component.Get("model", MeshPtr())) return model;
    root.Fail("the root shows no model");
}

void Save(const Texture& picture, const char* path) {
    std::ofstream file(path, std::ios::binary);
    // The flush pushes buffered bytes out now, so that a full disk shows up here and not unnoticed
    // when the file closes.
    if (!(file << picture.EncodePng()).flush())
        throw std::runtime_error(fmt::format("cannot write {}", path));
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 6)
        throw std::runtime_error("usage: paint-portrait CONTENT TEMPLATE ZOOM PICTURE GREY_PICTURE");
    // Has to come before ModelOf, which loads its template from the content.
    Content::Mount(argv[1]);
    // The conversion to whole pixels drops fractions: a zoom of 1.5 gives 720x600, and 1.001 still
    // 480x400. A zoom that is no number throws, and ends in the handler below.
    const glm::ivec2 size(kSize * std::stof(argv[3]));
    const TexturePtr picture = PaintPortrait(*ModelOf(argv[2]), size.x, size.y);
    Save(*picture, argv[4]);
    Save(*Greyed(*picture), argv[5]);
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
