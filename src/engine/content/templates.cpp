/*
 * Builds a prototype the first time a path is asked for and keeps it for later calls in the same
 * run. Load and Instantiate both pass through Loaded, which turns a ContentError into a fault and
 * a null result. Prototype does the reading and calls itself, through the reader's lookup, for the
 * templates that this one uses.
 */
#include "engine/content/templates.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/base/faults.h"
#include "engine/base/lifetime/idle_sweep.h"
#include "engine/base/lifetime/loaded_objects.h"
#include "engine/base/lifetime/per_run.h"
#include "engine/content/broken_template.h"
#include "engine/content/content.h"
#include "engine/content/template_reader.h"

namespace pw::Templates {
namespace {

constexpr std::string_view kFolder = "templates/", kEnding = ".xml";
constexpr size_t kLongestChainOfUses = 16;

/// A prototype that has been handed out, or that another template uses, may be held anywhere and stays.
/// One that only stamps out instances goes once it has not for a while, and with it the models and
/// pictures that only it holds.
struct Held {
    std::shared_ptr<Node> prototype;
    bool handedOut = false;
    int unusedSweeps = 0;
};

struct Library {
    std::map<std::string, Held> prototypes;  // by lower-cased path
};

/// Without what each kind of component adds to the base.
int64_t LeastBytesOf(Node& tree) {
    int64_t bytes = 0;
    tree.ForEachInTree([&](const Node& node) {
        bytes += sizeof node + (node.HasRect() ? sizeof(RectTransform) : 0) +
                 node.ComponentCount() * sizeof(Component);
    });
    return bytes;
}

std::string FileOf(std::string_view path) { return fmt::format("{}{}{}", kFolder, path, kEnding); }

// Expects the folder and the ending to be there: "templates/UI/Home.xml" has 21 characters, and 21
// - 10 - 4 leaves the 7 of "UI/Home". A shorter name would wrap the subtraction.
std::string PathOf(std::string_view file) {
    return std::string(file.substr(kFolder.size(), file.size() - kFolder.size() - kEnding.size()));
}

// `users` is the chain of templates now being read. It is passed by value, so templates used side
// by side do not see each other.
const Node& Prototype(std::string_view path, std::vector<std::string> users, bool handOut) {
    auto& prototypes = PerRun<Library>().prototypes;
    const std::string key = LowerCased(path);
    if (const auto known = prototypes.find(key); known != prototypes.end()) {
        known->second.handedOut |= handOut;
        known->second.unusedSweeps = 0;
        return *known->second.prototype;
    }
    // If a uses b and b uses a, the second request for a finds itself in [a, b]; a is not in the
    // library before it is finished. The length check lets 17 templates nest.
    if (std::ranges::count(users, key) > 0 || users.size() > kLongestChainOfUses)
        throw ContentError(fmt::format("{} uses itself", path));

    users.push_back(key);
    const XmlElement root = Document(path);
    TemplateReader reader([&](std::string_view used) -> const Node& { return Prototype(used, users, true); });
    // Document has thrown by now if the file is missing, so Spelling is not empty here, as PathOf
    // needs.
    const auto prototype = reader.Read(root, PathOf(Content::Spelling(FileOf(path))));
    // Stored only after the read succeeds, so a broken template is read again at the next request.
    prototypes[key] = {prototype, handOut};
    LoadedObjects::Note(prototype,
                        {LoadedKind::Template, prototype->TemplatePath(), LeastBytesOf(*prototype)});
    return *prototype;
}

/// The prototype, or none with a fault.
Node* Loaded(std::string_view path, bool handOut) {
    try {
        return &const_cast<Node&>(Prototype(path, {}, handOut));
    } catch (const ContentError& error) {
        BrokenTemplate::Note(FileOf(path), error.what());
        Faults::Report(Exists(path) ? "template" : "asset", error.what());
        return nullptr;
    }
}

}  // namespace

bool Exists(std::string_view path) { return Content::Exists(FileOf(path)); }

XmlElement Document(std::string_view path) { return XmlElement::Load(FileOf(path)); }

Ref<Node> Load(std::string_view path) { return Loaded(path, true); }

Ref<Node> Instantiate(std::string_view path, Ref<Node> parent) {
    Node* const prototype = Loaded(path, false);
    return prototype ? prototype->Clone(parent) : nullptr;
}

void Unload(std::string_view path) { PerRun<Library>().prototypes.erase(LowerCased(path)); }

void ForgetUnused(IdleSweep::Pace pace) {
    // A run that has not asked for a template has no library, and a sweep does not make one.
    if (Library* library = PerRunIfMade<Library>())
        IdleSweep::Sweep(
            library->prototypes, [](const Held& held) { return held.handedOut; }, pace);
}

std::vector<std::string> List() {
    std::vector<std::string> paths;
    for (const std::string& file : Content::List(kFolder))
        if (file.ends_with(kEnding)) paths.push_back(PathOf(file));
    return paths;
}

}  // namespace pw::Templates
