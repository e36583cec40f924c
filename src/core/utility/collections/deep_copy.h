#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/record.h"

// Serialising and copying whatever `PW_JSON` can describe.
namespace pw::Utility {

template <class T>
std::string ObjectToBytes(const T& obj) {
    return ToJsonText(obj);
}

template <class T>
T BytesToObject(std::string_view bytes) {
    return FromJsonText<T>(bytes);
}

/// Members that the record does not list come out with their initial values.
template <class T>
T DeepCopyBySerialization(const T& obj) {
    return BytesToObject<T>(ObjectToBytes(obj));
}

/// A copy that shares nothing which is reached through listed members.
template <class T>
T DeepCopyByReflection(T obj) {
    const auto deepen = [](auto& part) { part = DeepCopyByReflection(std::move(part)); };
    if constexpr (detail::JsonRecord<T>) {
        obj.VisitMembers([&](std::string_view, auto&... members) { (deepen(members), ...); });
    } else if constexpr (detail::JsonPointer<T>) {
        if (obj) obj = std::make_shared<typename T::element_type>(DeepCopyByReflection(*obj));
    } else if constexpr (detail::JsonOptional<T>) {
        if (obj) deepen(*obj);
    } else if constexpr (detail::JsonList<T> && !std::is_same_v<T, std::vector<bool>>) {
        for (auto& item : obj) deepen(item);
    } else if constexpr (detail::JsonMap<T>) {
        for (auto& entry : obj) deepen(entry.second);
    }
    return obj;
}

}  // namespace pw::Utility
