#pragma once

#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pw {

/// Walks a container one step at a time, and can start again. `Current` follows a true `MoveNext`.
template <class Container>
class ViewEnumerator {
public:
    explicit ViewEnumerator(const Container& container) : Reference(&container), Iter(container.begin()) {}

    bool MoveNext() {
        if (!Reference || Iter == Reference->end()) return false;
        if (std::exchange(started_, true)) ++Iter;
        return Iter != Reference->end();
    }

    const typename Container::value_type& Current() const {
        if (!Reference || !started_ || Iter == Reference->end()) throw std::out_of_range("no current entry");
        return *Iter;
    }

    void Reset() {
        if (Reference) *this = ViewEnumerator(*Reference);
    }
    void Dispose() { Reference = nullptr; }

private:
    const Container* Reference;
    typename Container::const_iterator Iter;
    bool started_ = false;
};

/// A map that tells adding from replacing, and reading from inserting. It is walked in key order.
template <class TKey, class TValue>
class DictionaryView {
public:
    using Map = std::map<TKey, TValue>;
    using Enumerator = ViewEnumerator<Map>;

    int Count() const { return static_cast<int>(Context.size()); }
    bool ContainsKey(const TKey& key) const { return Context.contains(key); }

    /// Throws `std::out_of_range` for a missing key.
    TValue& operator[](const TKey& key) { return Context.at(key); }
    const TValue& operator[](const TKey& key) const { return Context.at(key); }

    void Set(const TKey& key, TValue value) { Context.insert_or_assign(key, std::move(value)); }

    /// Throws `std::invalid_argument` for a key that is there already.
    void Add(const TKey& key, TValue value) {
        if (!Context.try_emplace(key, std::move(value)).second) throw std::invalid_argument("duplicate key");
    }

    bool Remove(const TKey& key) { return Context.erase(key) > 0; }
    void Clear() { Context.clear(); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const auto found = Context.find(key);
        value = found == Context.end() ? TValue() : found->second;
        return found != Context.end();
    }

    std::vector<TKey> Keys() const {
        std::vector<TKey> keys;
        for (const auto& entry : Context) keys.push_back(entry.first);
        return keys;
    }

    Enumerator GetEnumerator() const { return Enumerator(Context); }
    auto begin() { return Context.begin(); }
    auto end() { return Context.end(); }
    auto begin() const { return Context.begin(); }
    auto end() const { return Context.end(); }

private:
    Map Context;
};

/// The same for keys that are objects.
template <class TKey, class TValue>
using DictionaryObjectView = DictionaryView<TKey, TValue>;

/// A read-only view of a list that it does not own. Without a list, all but `isValidReference` throws.
template <class T>
class ReadonlyContext {
public:
    using Enumerator = ViewEnumerator<std::vector<T>>;

    explicit ReadonlyContext(const std::vector<T>* list = nullptr) : Reference(list) {}

    bool isValidReference() const { return Reference != nullptr; }
    int Count() const { return static_cast<int>(List().size()); }
    const T& operator[](int index) const { return List().at(index); }

    Enumerator GetEnumerator() const { return Enumerator(List()); }
    auto begin() const { return List().begin(); }
    auto end() const { return List().end(); }

private:
    const std::vector<T>& List() const {
        if (!Reference) throw std::logic_error("the context views no list");
        return *Reference;
    }

    const std::vector<T>* Reference;
};

namespace ReadonlyContextExtension {

template <class T>
void AddRange(std::vector<T>& list, ReadonlyContext<T> context) {
    // By index: the context may view this very list.
    for (int i = 0, count = context.Count(); i < count; ++i) list.push_back(context[i]);
}

}  // namespace ReadonlyContextExtension
}  // namespace pw
