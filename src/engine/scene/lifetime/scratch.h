#pragma once

#include <utility>
#include <vector>

#include "engine/base/lifetime/per_run.h"

namespace pw {

/// An empty vector lent for one walk of the scene, which keeps its room for the next walk. A hook may start
/// another walk inside this one: that gets a vector of its own. So once a run has walked its largest tree
/// at its deepest nesting, no walk asks the heap again.
template <class T>
class Scratch {
public:
    Scratch() {
        std::vector<std::vector<T>>& spares = PerRun<Spares>().lists;
        if (spares.empty()) return;
        list_ = std::move(spares.back());
        spares.pop_back();
    }
    ~Scratch() {
        list_.clear();
        PerRun<Spares>().lists.push_back(std::move(list_));
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    struct Spares {
        std::vector<std::vector<T>> lists;
    };

    std::vector<T> list_;
};

}  // namespace pw
