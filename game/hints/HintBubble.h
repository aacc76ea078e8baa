#pragma once
// One speech bubble of a hint's conversation, on the bubble template that
// HintUnitUI copies once per page: its line or picture, and its frame turned to
// the side of the speaker.
#include <string>

#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class HintBubble : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<HintBubble>& type);

    void SetText(const std::string& str);
    void HideText();
    // Shows the picture (content path) on `image`.
    void SetImage(const std::string& spr);
    // The frame parts unturned, or turned half about the vertical axis (mirrored).
    void DefaultPanel() { TurnPanel(0); }
    void FlipPanel() { TurnPanel(180); }

    // Content fields. The line (`message`) sits outside `panel`, so it is never mirrored.
    Platform::Text* message = nullptr;
    Platform::SceneObject* panelBg = nullptr;
    Platform::SceneObject* imageMask = nullptr;
    Platform::SceneObject* image = nullptr;
    Platform::SceneObject* panel = nullptr;

private:
    void TurnPanel(float degrees);
};

}  // namespace Quince
