#pragma once
// The game's hint screen: up to four floating bubbles in the hint window, one per
// active hint (locked or unlocked pictures, answer label), an event bubble standing
// in for the first bubble when an event hint is active, and the detail panel in
// which an opened hint plays its conversation. HintMain hands it the active hints.
#include <string>
#include <vector>

#include "core/hints/BaseHintDisplayUI.h"

namespace Ember {
class Viewer;
}
namespace Platform {
class SceneObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class HintDisplayUI : public EG::BaseHintDisplayUI {
public:
    static void Describe(Platform::TypeBuilder<HintDisplayUI>& type);

    static constexpr int kBubbles = 4;
    static constexpr float kFloatHeight = 10;
    static constexpr float kFloatSeconds = 2;
    static constexpr float kFloatStagger = 0.5f;

    void SetTriggerActions() override;
    void ShowActiveHints(const std::vector<EG::HintUnit*>& list) override;
    const std::vector<EG::HintUnit*>& GetActiveHintList() const { return activeHintList; }

    // Content fields (each array has one entry per bubble; a missing entry is skipped).
    std::vector<Platform::SceneObject*> bubbles;
    std::vector<Platform::SceneObject*> bubbleImages;
    Platform::SceneObject* bubbleEvent = nullptr;
    std::vector<std::string> bubbleSprites;
    std::vector<std::string> bubbleLockSprites;
    std::vector<std::string> bubbleAnswerSprites;
    std::vector<std::string> bubbleAnswerLockSprites;
    std::vector<Platform::Text*> bubbleAnswerTexts;
    Ember::Viewer* detailViewer = nullptr;

private:
    void ClickBubble(int num);
    void ClickBubbleEvent();
    void ShowHint(EG::HintUnit* tgtUnit);
    void CloseHint();
    void Float(Platform::SceneObject* bubble, float delay);
    void ShowBubble(int i, EG::HintUnit* hint, bool hasEvent);

    std::vector<EG::HintUnit*> activeHintList;
};

}  // namespace Quince
