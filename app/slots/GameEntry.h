#pragma once
// The title's entry logic: owns the new game and load game buttons, opens the save
// slot screen in the matching mode (or, on a first start, creates the first slot at
// once) and, once a slot is chosen, hands the choice on. Set up by the title scene.
#include <functional>

#include "app/Action.h"
#include "app/touch/TouchActionGroup.h"
#include "platform/content/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Ember {

class JsonSave;
class Viewer;

// The choice itself (continue or not, and the slot) is kept by the game core as its
// game defaults (EG::GameDefaults, a layer above this one); the title scene hands over
// how to set them (SetGameDefaultsAction), and entering a slot runs that action and
// then the completion action.
class GameEntry : public Platform::Component {
public:
    using DefaultsAction = std::function<void(bool isContinue, int saveNo)>;

    static void Describe(Platform::TypeBuilder<GameEntry>& type);

    void Awake() override;
    void Init();

    void StartNewGame();
    void StartLoadGame();
    void EntryNewGame(int saveNo) { Entry(false, saveNo); }
    void EntryLoadGame(int saveNo) { Entry(true, saveNo); }

    void SetGameDefaultsAction(DefaultsAction f) { GameDefaultsAction = std::move(f); }
    void SetEntryCompleteAction(Action f) { EntryCompleteAction = std::move(f); }

    // Content fields.
    bool initOnAwake = false;
    TouchActionGroup newGameBtn;
    TouchActionGroup loadGameBtn;
    JsonSave* jsonSave = nullptr;
    Viewer* jsonSaveViewer = nullptr;
    Platform::Event OnDisplayViewerNewGame;
    Platform::Event OnDisplayViewerLoadGame;

private:
    void Entry(bool isContinue, int saveNo);
    void OpenViewer();
    // The slot screen's actions that enter the game, whatever mode it opens in.
    void SetEntryActions();

    DefaultsAction GameDefaultsAction;
    Action EntryCompleteAction;
};

}  // namespace Ember
