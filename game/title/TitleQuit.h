#pragma once
// The title's way out of the program: the back key (Escape on the desktop), when no
// panel is open, opens the quit dialog; its first choice ends the program, the second
// closes it. Progress is on disk already (every change is saved at once).
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}
namespace Ember {
class Modal;
}

namespace Quince {

class TitleQuit : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<TitleQuit>& type);

    // Opens the dialog unless a transition holds the title's touches; false without one.
    bool Ask();
    // The dialog's first choice: asks the engine to end the program.
    void Quit();

    Ember::Modal* quitModal = nullptr;
};

}  // namespace Quince
