/*
 * Reads models from XML into meshes and keeps the results per run, by the text of the request.
 * LoadOrThrow splits a request into a path and parameters; ReadModel fills the parameters into a
 * copy of the document, and ReadGroup then walks its elements, going back through ReadUse to
 * ReadModel for models within models. Matrices are multiplied on the way down, so parts arrive in
 * the outermost model's space. The finished mesh is welded before it is shared, and is not changed
 * afterwards.
 */
#include "engine/world/model/model.h"

#include <fmt/format.h>

#include <cstring>
#include <glm/ext/matrix_transform.hpp>
#include <map>
#include <unordered_map>

#include "engine/base/faults.h"
#include "engine/base/lifetime/idle_sweep.h"
#include "engine/base/lifetime/loaded_objects.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/content/xml.h"
#include "engine/world/model/primitives.h"

namespace pw {
namespace {

using Parameters = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kPlacing = "at euler scale mirror count step step-euler";
// The requested model has depth 0 and groups add nothing, so a Use fails once it stands in a model
// 16 levels down, whether or not the chain is a circle.
constexpr int kDeepestUse = 16;
constexpr size_t kMostVertices = 300'000;

void ReadModel(std::string_view path, const Parameters& given, int depth, const Mat4& matrix, Mesh& mesh);

Mat4 Moved(Vec3 shift, Vec3 euler) {
    return glm::translate(Mat4(1), shift) * glm::mat4_cast(FromEuler(euler));
}

// The limit is checked before the copy is made, so a large count or nested repeats fail without
// first taking the memory.
void AppendWithinLimit(Mesh& mesh, const Mesh& more, const Mat4& matrix, const XmlElement& element) {
    if (mesh.vertices.size() + more.vertices.size() > kMostVertices) element.Fail("the model is too large");
    mesh.Append(more, matrix);
}

/// Where an element puts its part within its group: each repeat, then each mirror image of all so far.
std::vector<Mat4> Placings(const XmlElement& element) {
    const Vec3 scale = element.Get("scale", Vec3(1));
    // Besides flattening the part, a zero would leave Append a matrix without an inverse for its
    // normals.
    if (scale.x * scale.y * scale.z == 0) element.Fail("a scale cannot be zero");
    Mat4 matrix = glm::scale(Moved(element.Get("at", Vec3(0)), element.Get("euler", Vec3(0))), scale);
    const Mat4 step = Moved(element.Get("step", Vec3(0)), element.Get("step-euler", Vec3(0)));

    std::vector<Mat4> placings;
    // The step is applied on the left, in the group's space, so a step-euler swings the part round
    // the group's origin, not its own. With at 1 0 0, step 2 0 0 and count 3, the parts stand at X
    // 1, 3 and 5.
    for (int left = CountOf(element, "count", 1, 1); left > 0; --left, matrix = step * matrix)
        placings.push_back(matrix);
    for (const std::string_view axis : Words(element.Find("mirror").value_or(""))) {
        Vec3 flip(1);
        flip[AxisOf(element, axis)] = -1;
        // The count is taken before the loop because the list grows within it. Mirroring those
        // three in X adds -1, -3 and -5; a second axis would double the six to twelve.
        for (size_t i = 0, placed = placings.size(); i < placed; ++i)
            placings.push_back(glm::scale(Mat4(1), flip) * placings[i]);
    }
    return placings;
}

void FillInParameters(XmlElement& element, const Parameters& parameters) {
    for (XmlElement::Attribute& attribute : element.attributes) {
        if (!attribute.value.starts_with('$')) continue;
        // All that follows the $ is the name, so a parameter stands for a whole attribute and
        // cannot be one number among several.
        const auto found = parameters.find(attribute.value.substr(1));
        if (found == parameters.end()) element.Fail(fmt::format("there is no parameter {}", attribute.value));
        // Values are put in once: one that itself starts with $ is not looked up again.
        attribute.value = found->second;
    }
    for (XmlElement& child : element.children) FillInParameters(child, parameters);
}

void ReadUse(const XmlElement& element, int depth, const Mat4& matrix, Mesh& mesh) {
    if (depth >= kDeepestUse) element.Fail("the model uses itself");
    const auto placing = Words(kPlacing);
    Parameters given;
    // What is neither the path nor a placing word is handed on as a parameter, so a model cannot
    // be given a parameter called, say, step or count through a Use.
    for (const auto& [name, value] : element.attributes)
        if (name != "model" && std::find(placing.begin(), placing.end(), name) == placing.end())
            given[name] = value;

    element.Attempt("model",
                    [&] { ReadModel(element.Find("model").value_or(""), given, depth + 1, matrix, mesh); });
}

/// Adds the group's parts to the mesh, moved by `matrix`. A part placed once goes straight into the mesh.
void ReadGroup(const XmlElement& group, int depth, const Mat4& matrix, Mesh& mesh) {
    for (const XmlElement& element : group.children) {
        const bool isGroup = element.name == "Group", isUse = element.name == "Use";
        if (isGroup) element.AllowOnly(kPlacing);
        Mesh part;
        if (!isGroup && !isUse) part = ReadPrimitive(element, kPlacing);
        const std::vector<Mat4> placings = Placings(element);
        // A single placing can be folded into the matrix. With several, the part is read once in
        // its own space below and then copied to each place, which saves reading it again for each
        // repeat.
        if (placings.size() == 1 && (isGroup || isUse)) {
            if (isGroup) ReadGroup(element, depth, matrix * placings[0], mesh);
            if (isUse) ReadUse(element, depth, matrix * placings[0], mesh);
            continue;
        }
        if (isGroup) ReadGroup(element, depth, Mat4(1), part);
        if (isUse) ReadUse(element, depth, Mat4(1), part);
        for (const Mat4& placing : placings) AppendWithinLimit(mesh, part, matrix * placing, element);
    }
}

/// A model used by many others, or many times by one, is read once.
const XmlElement& Document(std::string_view path) {
    struct Read : std::map<std::string, XmlElement, std::less<>> {};
    auto& documents = PerRun<Read>();
    // References into a map stay good as more documents are added.
    if (const auto known = documents.find(path); known != documents.end()) return known->second;
    return documents.emplace(path, XmlElement::Load(fmt::format("models/{}.xml", path))).first->second;
}

void ReadModel(std::string_view path, const Parameters& given, int depth, const Mat4& matrix, Mesh& mesh) {
    // Copied because FillInParameters overwrites attributes; the kept document must still have its
    // $ names for the next use, which may give other values.
    XmlElement root = Document(path);
    if (root.name != "Model") root.Fail("the root of a model is <Model>");

    Parameters parameters;
    // The root's attributes declare the parameters and their defaults. With width="2" on the root,
    // a Use giving width="3" makes "$width" read 3, and a name the root lacks is an error.
    for (const auto& [name, value] : root.attributes) parameters[name] = value;
    for (const auto& [name, value] : given) {
        if (!parameters.contains(name)) root.Fail(fmt::format("there is no parameter {}", name));
        parameters[name] = value;
    }
    // Done before the parts are read, so that a Use within this model hands on values, not this
    // model's $ names.
    FillInParameters(root, parameters);
    ReadGroup(root, depth, matrix, mesh);
}

/// Joins the corners that are alike in every respect, as those of a flat face's two triangles are, and
/// gives back the room left over from building: a model is kept for as long as anything shows it.
void Weld(Mesh& mesh) {
    struct Bytes {
        size_t operator()(const MeshVertex& vertex) const {
            return std::hash<std::string_view>()({reinterpret_cast<const char*>(&vertex), sizeof vertex});
        }
    };
    struct Same {
        bool operator()(const MeshVertex& a, const MeshVertex& b) const {
            return std::memcmp(&a, &b, sizeof a) == 0;
        }
    };
    static_assert(sizeof(MeshVertex) == 12 * sizeof(float), "compared byte for byte, so without padding");
    std::unordered_map<MeshVertex, uint32_t, Bytes, Same> numbers;
    numbers.reserve(mesh.vertices.size());
    std::vector<MeshVertex> welded;
    std::vector<uint32_t> renumbered(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        MeshVertex vertex = mesh.vertices[i];
        for (float* part : {&vertex.position.x, &vertex.position.y, &vertex.position.z, &vertex.normal.x,
                            &vertex.normal.y, &vertex.normal.z, &vertex.uv.x, &vertex.uv.y})
            *part += 0.f;  // -0 becomes 0, which it equals
        // The first of several like vertices gets the next number and the rest reuse it: a flat
        // square of two facets goes from 6 vertices to 4, and keeps its 6 indices. Corners with
        // different normals stay apart, which keeps hard edges hard.
        const auto [found, added] = numbers.try_emplace(vertex, uint32_t(welded.size()));
        if (added) welded.push_back(vertex);
        renumbered[i] = found->second;
    }
    for (uint32_t& index : mesh.indices) index = renumbered[index];
    welded.shrink_to_fit();
    mesh.vertices = std::move(welded);
    mesh.indices.shrink_to_fit();
}

struct Held {
    MeshPtr mesh;
    int unusedSweeps = 0;
};
struct Loaded : std::map<std::string, Held, std::less<>> {};

MeshPtr LoadOrThrow(std::string_view request) {
    // The whole text is the key, so the same parameters in another order make a second mesh. If
    // reading throws, the entry stays with a null mesh and the next request tries again.
    MeshPtr& mesh = PerRun<Loaded>()[std::string(request)].mesh;
    if (mesh) return mesh;

    const auto words = Words(request);
    if (words.empty()) ThrowBadField(request, "a model's path");
    Parameters given;
    for (const std::string_view word : std::span(words).subspan(1)) {
        const auto sides = Split(word, '=');
        if (sides.size() != 2) ThrowBadField(word, "a parameter's name=value");
        given[std::string(sides[0])] = sides[1];
    }
    Mesh read;
    ReadModel(words[0], given, 0, Mat4(1), read);
    Weld(read);
    // Filling the entry comes last, so a half-read mesh is never handed out.
    mesh = std::make_shared<Mesh>(std::move(read));
    const int64_t bytes = std::span(mesh->vertices).size_bytes() + std::span(mesh->indices).size_bytes();
    LoadedObjects::Note(mesh, {LoadedKind::Mesh, std::string(request), bytes});
    return mesh;
}

}  // namespace

// Failures are reported and become null here, so callers must be ready for a null mesh; ParseField
// lets the exception through instead.
MeshPtr Models::Load(std::string_view request) {
    try {
        return LoadOrThrow(request);
    } catch (const std::exception& error) {
        Faults::Report("asset", error.what());
        return nullptr;
    }
}

void Models::ForgetUnused(IdleSweep::Pace pace) {
    // Does not make the map just to sweep it. The map's own share keeps a mesh alive until its
    // entry is removed.
    if (Loaded* loaded = PerRunIfMade<Loaded>())
        IdleSweep::Sweep(
            *loaded, [](const Held& held) { return IdleSweep::HeldElsewhere(held.mesh); }, pace);
}

// Empty text means no mesh and is not an error.
void ParseField(std::string_view text, MeshPtr& mesh) { mesh = text.empty() ? nullptr : LoadOrThrow(text); }

}  // namespace pw
