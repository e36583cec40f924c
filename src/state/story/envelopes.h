#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>

#include "engine/data/record.h"

namespace pw {

/// The envelope of the account and sign-in protocol.
template <class T>
struct ResInfoReturn {
    int ErrorCode = 0;
    std::string Error;
    std::optional<T> Msg;
    PW_JSON(ErrorCode, Error, Msg);
};

/// The envelope of the story and pet protocol; two leaner ones follow.
template <class T>
struct HttpInfoReturn {
    int code = 0;
    std::string msg;
    std::optional<T> data;
    PW_JSON(code, msg, data);
};

template <class T>
struct HttpInfoWithoutMsg {
    int code = 0;
    std::optional<T> data;
    PW_JSON(code, data);
};

struct HttpInfoWithoutData {
    int code = 0;
    std::string msg, data;
    PW_JSON(code, msg, data);
};

/// Named values of any type, which may have a type name as a whole.
struct ASObject : std::map<std::string, std::any> {
    ASObject() = default;
    explicit ASObject(std::string typeName) : TypeName(std::move(typeName)) {}
    explicit ASObject(map values) : map(std::move(values)) {}

    bool IsTypedObject() const { return !TypeName.empty(); }

    std::string TypeName;
};

}  // namespace pw
