#pragma once
// An action that knows its target and operation, so that touch controls can register
// an action once: bound actions with the same target and operation are equal.
#include <concepts>
#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "app/Action.h"

namespace Ember {

// Owners make them with BoundAction::Of(this, &Owner::Method) or BoundAction(this,
// "Name", lambda); a plain function converts too, but is equal only to its own copies.
class BoundAction {
public:
    BoundAction() = default;
    // Any callable without arguments; equal only to copies of this very action.
    template <class F>
        requires(!std::same_as<std::decay_t<F>, BoundAction> && std::invocable<F&>)
    BoundAction(F call) : call_(std::move(call)) {
        if (call_) operation_ = "#" + std::to_string(NextAnonymous());
    }
    BoundAction(const void* target, std::string operation, Action call)
        : target_(target), operation_(std::move(operation)), call_(std::move(call)) {}

    // target->method(), equal to every other Of(target, method).
    template <class T> static BoundAction Of(T* target, void (T::*method)()) {
        return BoundAction(target, MethodKey<T>(method), [target, method] { (target->*method)(); });
    }

    void operator()() const { Run(call_); }
    explicit operator bool() const { return static_cast<bool>(call_); }
    bool operator==(const BoundAction& other) const {
        return call_ && other.call_ && target_ == other.target_ && operation_ == other.operation_;
    }

    const void* Target() const { return target_; }
    const std::string& Operation() const { return operation_; }
    const Action& Call() const { return call_; }

private:
    static long NextAnonymous() {
        static long next = 0;
        return ++next;
    }
    // The method's class and the bytes of its pointer: the same for the same method.
    template <class T> static std::string MethodKey(void (T::*method)()) {
        unsigned char bytes[sizeof(method)];
        std::memcpy(bytes, &method, sizeof(method));
        std::string key = typeid(T).name();
        key += ':';
        static const char* digits = "0123456789abcdef";
        for (unsigned char b : bytes) {
            key += digits[b >> 4];
            key += digits[b & 15];
        }
        return key;
    }

    const void* target_ = nullptr;
    std::string operation_;  // empty for an empty action
    Action call_;
};

}  // namespace Ember
