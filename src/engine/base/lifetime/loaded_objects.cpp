/*
 * Keeps a per-run ledger of loaded objects, each tied to an owner by a weak pointer, and copies it
 * out as a list on request, leaving out those whose owner is gone.
 */
#include "engine/base/lifetime/loaded_objects.h"

#include "engine/base/lifetime/per_run.h"

namespace pw::LoadedObjects {
namespace {

struct Entry {
    std::weak_ptr<const void> owner;
    LoadedObject object;
    std::function<int64_t()> measure;
};

struct Ledger {
    std::vector<Entry> entries;
    // Dies with the ledger, so entries noted without an owner of their own stay listed until then.
    std::shared_ptr<const void> wholeRun = std::make_shared<char>();

    void DropGone() {
        std::erase_if(entries, [](const Entry& entry) { return entry.owner.expired(); });
    }
};

}  // namespace

void Note(LoadedObject object) { Note(PerRun<Ledger>().wholeRun, std::move(object)); }

void Note(std::weak_ptr<const void> owner, LoadedObject object, std::function<int64_t()> measure) {
    Ledger& ledger = PerRun<Ledger>();
    // Sweeping just before the vector would grow lets freed places be used again without a scan on
    // each call.
    if (ledger.entries.size() == ledger.entries.capacity()) ledger.DropGone();
    ledger.entries.push_back({std::move(owner), std::move(object), std::move(measure)});
}

std::vector<LoadedObject> List() {
    Ledger& ledger = PerRun<Ledger>();
    ledger.DropGone();
    std::vector<LoadedObject> objects;
    for (const Entry& entry : ledger.entries) {
        objects.push_back(entry.object);
        if (entry.measure) objects.back().bytes = entry.measure();
    }
    return objects;
}

}  // namespace pw::LoadedObjects
