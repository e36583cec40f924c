#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/singleton.h"
#include "engine/base/lifetime/callback.h"

namespace pw {

/// Broadcasts named events with typed arguments, oldest handler first. The first handler under a name
/// fixes its argument types, which callers spell out: `BroadCastEvent<std::string>(name, path)`.
class EventRouter final : public CSingleton<EventRouter> {
public:
    template <class... Args>
    struct Event {
        using Handler = Callback<void(Args...)>;
    };

    /// Throws `std::invalid_argument` if the name has handlers of other argument types.
    template <class... Args>
    void AddEventHandler(std::string_view eventType, typename Event<Args...>::Handler handler) {
        m_eventTable.try_emplace(std::string(eventType), Signal<Args...>());
        Signal<Args...>* handlers = Find<Args...>(eventType);
        if (!handlers) throw std::invalid_argument(std::string(eventType) + " takes other arguments");
        handlers->Add(std::move(handler));
    }

    template <class... Args>
    void RemoveEventHandler(std::string_view eventType, const typename Event<Args...>::Handler& handler) {
        Signal<Args...>* handlers = Find<Args...>(eventType);
        if (!handlers) return;
        handlers->Remove(handler);
        if (handlers->Empty()) m_eventTable.erase(std::string(eventType));
    }

    template <class... Args>
    void BroadCastEvent(std::string_view eventType, Args... args) {
        if (const Signal<Args...>* handlers = Find<Args...>(eventType)) (*handlers)(args...);
    }

    void ClearAllEvents() { m_eventTable.clear(); }

private:
    template <class... Args>
    Signal<Args...>* Find(std::string_view eventType) {
        const auto found = m_eventTable.find(eventType);
        return found == m_eventTable.end() ? nullptr : std::any_cast<Signal<Args...>>(&found->second);
    }

    std::map<std::string, std::any, std::less<>> m_eventTable;
};

/// Base for the arguments of an event that has many.
struct EventParamsData {};

}  // namespace pw
