#pragma once
// A content-wired event: an ordered list of listeners, each a method of a component
// named in the scene file (or a function added by code), run in order by Invoke.
#include <functional>
#include <string>
#include <vector>

namespace Platform {

class Event {
public:
    struct Listener {
        std::string description;  // "Path#Type.Method" for content listeners
        std::function<void()> call;
    };

    void Invoke() const {
        // A listener may change the list; run a copy.
        std::vector<Listener> snapshot = listeners_;
        for (const Listener& l : snapshot)
            if (l.call) l.call();
    }
    void AddListener(std::function<void()> call, std::string description = {}) {
        listeners_.push_back({std::move(description), std::move(call)});
    }
    void RemoveAll() { listeners_.clear(); }
    bool Empty() const { return listeners_.empty(); }
    int Count() const { return static_cast<int>(listeners_.size()); }
    const std::vector<Listener>& Listeners() const { return listeners_; }
    // Used by the loader: the slots are made first, bound after the tree is built.
    std::vector<Listener>& MutableListeners() { return listeners_; }

private:
    std::vector<Listener> listeners_;
};

}  // namespace Platform
