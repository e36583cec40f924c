#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace pw {

class Json;
class JavaProxy;

/// A failure on the Java side: an unknown method, or an argument of the wrong type.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A Java object that the game only passes along, such as the activity.
struct JavaObject {
    std::string className;
};

/// An argument or result that crosses the Java bridge; null by default.
class JavaValue {
public:
    using Bytes = std::vector<uint8_t>;
    using Texts = std::vector<std::string>;
    using Proxy = std::shared_ptr<JavaProxy>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool value) : value_(value) {}
    JavaValue(int value) : value_(value) {}
    JavaValue(int64_t value) : value_(value) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(std::string text) : value_(std::move(text)) {}
    JavaValue(std::string_view text) : value_(std::string(text)) {}
    JavaValue(const char* text) : value_(std::string(text)) {}
    JavaValue(const std::optional<std::string>& text) : JavaValue(text ? JavaValue(*text) : JavaValue()) {}
    JavaValue(Bytes bytes) : value_(std::move(bytes)) {}
    JavaValue(Texts texts) : value_(std::move(texts)) {}
    JavaValue(JavaObject object) : value_(std::move(object)) {}
    template <std::derived_from<JavaProxy> T>
    JavaValue(std::shared_ptr<T> proxy) : value_(Proxy(std::move(proxy))) {}

    bool IsNull() const { return value_.index() == 0; }

    /// The value as one of the types above. Null gives the type's default, another type throws JavaError.
    template <class T>
    T As() const {
        if (const T* value = std::get_if<T>(&value_)) return *value;
        if (IsNull()) return T{};
        throw JavaError("a value of another type crossed the Java bridge");
    }

    /// A proxy or an object is written as the name of its Java type.
    Json ToJson() const;

private:
    std::variant<std::monostate, bool, int, int64_t, float, std::string, Bytes, Texts, JavaObject, Proxy>
        value_;
};

using JavaArgs = std::vector<JavaValue>;

/// A game object that implements a Java interface. Java calls it on threads of its own, and lets go of
/// it on the main thread.
class JavaProxy {
public:
    explicit JavaProxy(std::string interfaceName) : interfaceName_(std::move(interfaceName)) {}
    virtual ~JavaProxy() = default;

    const std::string& InterfaceName() const { return interfaceName_; }
    virtual JavaValue Invoke(std::string_view method, const JavaArgs& args) = 0;

private:
    std::string interfaceName_;
};

/// A proxy whose every method is `invoke`.
JavaValue::Proxy MakeJavaProxy(std::string interfaceName,
                               std::function<JavaValue(std::string_view method, const JavaArgs&)> invoke);

}  // namespace pw
