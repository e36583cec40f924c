#include "engine/world/model/model.h"

#include <fmt/format.h>

#include <glm/ext/matrix_transform.hpp>
#include <map>

#include "engine/base/faults.h"
#include "engine/base/loaded_objects.h"
#include "engine/base/per_run.h"
#include "engine/content/xml.h"
#include "engine/world/model/primitives.h"

namespace pw {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kPlacing = "at euler scale mirror count step step-euler";
constexpr int kDeepestUse = 16;
constexpr size_t kMostVertices = 300'000;

Mesh ReadModel(std::string_view path, const Parameters& given, int depth);

Mat4 Moved(Vec3 shift, Vec3 euler) {
    return glm::translate(Mat4(1), shift) * glm::mat4_cast(FromEuler(euler));
}

void AppendWithinLimit(Mesh& mesh, const Mesh& more, const Mat4& matrix, const XmlElement& element) {
    if (mesh.vertices.size() + more.vertices.size() > kMostVertices) element.Fail("the model is too large");
    mesh.Append(more, matrix);
}

/// Adds a part where its element puts it: repeated, then mirrored.
void Place(Mesh& mesh, const Mesh& part, const XmlElement& element) {
    const Vec3 scale = element.Get("scale", Vec3(1));
    if (scale.x * scale.y * scale.z == 0) element.Fail("a scale cannot be zero");
    Mat4 matrix = glm::scale(Moved(element.Get("at", Vec3(0)), element.Get("euler", Vec3(0))), scale);
    const Mat4 step = Moved(element.Get("step", Vec3(0)), element.Get("step-euler", Vec3(0)));

    const int count = CountOf(element, "count", 1, 1);
    const auto mirrors = Words(element.Find("mirror").value_or(""));
    if (count == 1 && mirrors.empty()) return AppendWithinLimit(mesh, part, matrix, element);

    Mesh placed;
    for (int left = count; left > 0; --left, matrix = step * matrix)
        AppendWithinLimit(placed, part, matrix, element);

    for (const std::string_view axis : mirrors) {
        Vec3 flip(1);
        flip[AxisOf(element, axis)] = -1;
        AppendWithinLimit(placed, Mesh(placed), glm::scale(Mat4(1), flip), element);
    }
    AppendWithinLimit(mesh, placed, Mat4(1), element);
}

void FillInParameters(XmlElement& element, const Parameters& parameters) {
    for (XmlElement::Attribute& attribute : element.attributes) {
        if (!attribute.value.starts_with('$')) continue;
        const auto found = parameters.find(attribute.value.substr(1));
        if (found == parameters.end()) element.Fail(fmt::format("there is no parameter {}", attribute.value));
        attribute.value = found->second;
    }
    for (XmlElement& child : element.children) FillInParameters(child, parameters);
}

Mesh ReadUse(const XmlElement& element, int depth) {
    if (depth >= kDeepestUse) element.Fail("the model uses itself");
    const auto placing = Words(kPlacing);
    Parameters given;
    for (const auto& [name, value] : element.attributes)
        if (name != "model" && std::find(placing.begin(), placing.end(), name) == placing.end())
            given[name] = value;

    Mesh mesh;
    element.Attempt("model", [&] { mesh = ReadModel(element.Find("model").value_or(""), given, depth + 1); });
    return mesh;
}

Mesh ReadGroup(const XmlElement& group, int depth) {
    Mesh mesh;
    for (const XmlElement& element : group.children) {
        if (element.name == "Group") {
            element.AllowOnly(kPlacing);
            Place(mesh, ReadGroup(element, depth), element);
        } else {
            Place(mesh, element.name == "Use" ? ReadUse(element, depth) : ReadPrimitive(element, kPlacing),
                  element);
        }
    }
    return mesh;
}

/// A model used by many others, or many times by one, is read once.
const XmlElement& Document(std::string_view path) {
    struct Read : std::map<std::string, XmlElement, std::less<>> {};
    auto& documents = PerRun<Read>();
    if (const auto known = documents.find(path); known != documents.end()) return known->second;
    return documents.emplace(path, XmlElement::Load(fmt::format("models/{}.xml", path))).first->second;
}

Mesh ReadModel(std::string_view path, const Parameters& given, int depth) {
    XmlElement root = Document(path);
    if (root.name != "Model") root.Fail("the root of a model is <Model>");

    Parameters parameters;
    for (const auto& [name, value] : root.attributes) parameters[name] = value;
    for (const auto& [name, value] : given) {
        if (!parameters.contains(name)) root.Fail(fmt::format("there is no parameter {}", name));
        parameters[name] = value;
    }
    FillInParameters(root, parameters);
    return ReadGroup(root, depth);
}

MeshPtr LoadOrThrow(std::string_view request) {
    struct Loaded : std::map<std::string, MeshPtr> {};
    MeshPtr& mesh = PerRun<Loaded>()[std::string(request)];
    if (mesh) return mesh;

    const auto words = Words(request);
    if (words.empty()) ThrowBadField(request, "a model's path");
    Parameters given;
    for (const std::string_view word : std::span(words).subspan(1)) {
        const auto sides = Split(word, '=');
        if (sides.size() != 2) ThrowBadField(word, "a parameter's name=value");
        given[std::string(sides[0])] = sides[1];
    }
    mesh = std::make_shared<Mesh>(ReadModel(words[0], given, 0));
    const int64_t bytes = std::span(mesh->vertices).size_bytes() + std::span(mesh->indices).size_bytes();
    LoadedObjects::Note(mesh, {LoadedKind::Mesh, std::string(request), bytes});
    return mesh;
}

}  // namespace

MeshPtr Models::Load(std::string_view request) {
    try {
        return LoadOrThrow(request);
    } catch (const std::exception& error) {
        Faults::Report("asset", error.what());
        return nullptr;
    }
}

void ParseField(std::string_view text, MeshPtr& mesh) { mesh = text.empty() ? nullptr : LoadOrThrow(text); }

}  // namespace pw
