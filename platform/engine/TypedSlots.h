#pragma once
// One object of each type, made on first use and kept as long as the holder: what an
// engine or a data store keeps for the layers above it (Engine::Own, DataStore::Own).
#include <map>
#include <memory>
#include <typeindex>

namespace Platform {

class TypedSlots {
public:
    template <class T>
    T& Get() {
        std::shared_ptr<void>& slot = slots_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }
    // Destroys every object now (while what they may still use exists).
    void Clear() { slots_.clear(); }

private:
    std::map<std::type_index, std::shared_ptr<void>> slots_;
};

}  // namespace Platform
