#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "core/events/notification.h"
#include "engine/base/lifetime/callback.h"

/// The game-wide event bus. Listeners run inside `Dispatch`, newest first. Main thread only.
namespace pw::EventDispatcher {

/// `{this, &T::Method}`, where the method takes the notification or nothing.
using Listener = Callback<void(const Notification&)>;

/// Does nothing if an equal listener is there already.
void AddMessageListener(std::string_view name, Listener call);

/// Throws `std::out_of_range` for a name that never had a listener.
void RemoveMessageListener(std::string_view name, const Listener& call);

/// A listener that is removed meanwhile is not called; one that is added waits for the next event.
void Dispatch(std::string_view name, const Notification& arg = {});

template <class T>
    requires(!std::is_same_v<T, Notification>)
void Dispatch(std::string_view name, T data, std::string type = "") {
    Dispatch(name, Notification(std::move(data), std::move(type)));
}

}  // namespace pw::EventDispatcher
