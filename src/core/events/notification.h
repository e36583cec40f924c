#pragma once

#include <any>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace pw {

/// What a bus event carries. An event sent without one delivers an empty notification.
class Notification {
public:
    Notification() = default;

    /// Every kind of text is kept as a `std::string`; `nullptr` is no data.
    template <class T>
    Notification(T data, std::string type) : Type(std::move(type)) {
        if constexpr (std::is_null_pointer_v<T>)
            return;
        else if constexpr (std::is_convertible_v<T, std::string_view>)
            Data = std::string(std::move(data));
        else
            Data = std::move(data);
    }

    /// The data as the type that the sender put in. Throws, naming both types, if it is another.
    template <class T>
    const T& As() const {
        const T* data = TryAs<T>();
        if (!data) ThrowWrongType(typeid(T));
        return *data;
    }

    /// Null where the data is absent or of another type.
    template <class T>
    const T* TryAs() const {
        return std::any_cast<T>(&Data);
    }

    std::any Data;
    std::string Type;

private:
    [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;
};

}  // namespace pw
