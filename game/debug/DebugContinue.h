#pragma once
// A development preset in the host scene: advances a game to a checkpoint of the
// story once both rooms have initialised, by writing flags and giving or taking
// items, then re-synchronises both rooms. GameSceneInit calls ContinueGame and then
// Sync; the scenario command debug-continue does the same for a chosen label.
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Quince {

class DebugContinue : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<DebugContinue>& type);

    static constexpr const char* kFromStart = "最初から";
    // The labels offered for savePoint: the start, then the nine checkpoint stages.
    static const std::vector<std::string> savePointList9;

    // Applies stages 1 to k, where stage k's label is savePoint (all nine for a label
    // not in the list); nothing when useContinue is off or savePoint is the start.
    void ContinueGame();
    // Re-synchronises the whole game root of both rooms (when useContinue is on).
    void Sync();

    // How many stages savePoint asks for (0 for the start, 9 for an unknown label).
    static int StagesFor(const std::string& label);

    // Content fields.
    bool useContinue = false;
    std::string savePoint = kFromStart;
};

}  // namespace Quince
