#pragma once
// The identifiers of the hints unlocked during one visit to the game scene, shared
// by both rooms (not saved). The game scene's initialiser owns one and attaches it
// for its scene's lifetime; the hint screens find it through Current().
#include <memory>
#include <string>
#include <vector>

namespace Platform {
class SceneObject;
}

namespace Quince {

class UnlockedHintList {
public:
    UnlockedHintList() = default;
    UnlockedHintList(const UnlockedHintList&) = delete;
    UnlockedHintList& operator=(const UnlockedHintList&) = delete;
    ~UnlockedHintList();

    // Added again each time; the list is used for membership only.
    void AddUnlockedHint(const std::string& hintID) { hintIDs_.push_back(hintID); }
    const std::vector<std::string>& GetUnlockedHintList() const { return hintIDs_; }
    bool Contains(const std::string& hintID) const;

    // Makes this the list of the running game while owner lives (the newest wins).
    void Attach(const Platform::SceneObject& owner);
    // The attached list whose owner still lives; null when there is none.
    static UnlockedHintList* Current();

private:
    std::vector<std::string> hintIDs_;
};

}  // namespace Quince
