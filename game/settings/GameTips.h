#pragma once
// The tips panel of the title and of each room: a few pages of how to play, always
// opened at the first page. The scene's initialiser calls Init once; the room opens it
// by itself on the first entry into the game (RoomSceneInit::ShowTipsOnce), the menu
// through the panel's viewer.
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}
namespace Ember {
class Pager;
class Viewer;
}  // namespace Ember

namespace Quince {

class GameTips : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<GameTips>& type);

    // Every opening of the panel starts at the first tip.
    void Init();
    void DisplayOn();

    // Content fields.
    Ember::Viewer* tipsViewer = nullptr;
    Ember::Pager* tipsPager = nullptr;
};

}  // namespace Quince
