/*
 * Keeps a list of shared observers for each event name and calls them from a copy, so listeners
 * may add, remove or dispatch while an event is under way. Removal both erases the observer and
 * marks it, because a running `Dispatch` still has it in its copy.
 */
#include "core/events/event_dispatcher.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/base/lifetime/per_run.h"

namespace pw::EventDispatcher {
namespace {

struct Observer {
    Listener call;
    bool removed = false;
};

using ObserverList = std::vector<std::shared_ptr<Observer>>;

struct Bus {
    std::map<std::string, ObserverList, std::less<>> observers;
};

// Null means that the name never had a listener. An emptied list stays in the map, so removing a
// listener twice does not throw.
ObserverList* ListOf(std::string_view name) {
    auto& observers = PerRun<Bus>().observers;
    const auto found = observers.find(name);
    return found == observers.end() ? nullptr : &found->second;
}

ObserverList::iterator Find(ObserverList& list, const Listener& call) {
    return std::find_if(list.begin(), list.end(),
                        [&](const auto& observer) { return observer->call == call; });
}

}  // namespace

void AddMessageListener(std::string_view name, Listener call) {
    ObserverList& list = PerRun<Bus>().observers[std::string(name)];
    if (Find(list, call) == list.end()) list.push_back(std::make_shared<Observer>(Observer{std::move(call)}));
}

void RemoveMessageListener(std::string_view name, const Listener& call) {
    ObserverList* list = ListOf(name);
    if (!list) throw std::out_of_range(fmt::format("the event \"{}\" never had a listener", name));
    const auto found = Find(*list, call);
    if (found == list->end()) return;
    const auto observer = *found;  // its owner's destructor may use the bus, so it goes last
    observer->removed = true;
    list->erase(found);
}

void Dispatch(std::string_view name, const Notification& arg) {
    const ObserverList* list = ListOf(name);
    if (!list) return;
    // New observers are appended, so the copy runs backwards. Its shared pointers keep a removed
    // observer alive until the round ends.
    const ObserverList newestFirst(list->rbegin(), list->rend());
    for (const auto& observer : newestFirst)
        if (!observer->removed) observer->call(arg);
}

}  // namespace pw::EventDispatcher
