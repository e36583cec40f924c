#pragma once

#include <memory>
#include <vector>

namespace pw {

/// Base of the marks by which classes are found at start-up.
struct AutoRegisterAttribute {};

/// The classes that implement `Interface`, are marked with `Attribute` and can be made from `Args`.
template <class Attribute, class Interface, class... Args>
class ClassEnumerator {
public:
    using Factory = std::shared_ptr<Interface> (*)(Args...);

    static const std::vector<Factory>& results() { return Results(); }

    /// Meant to initialise a constant at namespace scope.
    template <class T>
    static bool Mark() {
        Results().push_back(
            [](Args... args) -> std::shared_ptr<Interface> { return std::make_shared<T>(args...); });
        return true;
    }

private:
    static std::vector<Factory>& Results() {
        static std::vector<Factory> factories;
        return factories;
    }
};

}  // namespace pw
