#pragma once
// The room's hint store: collects the hints whose conditions hold each time the
// hint window opens and hands them to the hint screen on its object; opening a
// locked hint goes through a rewarded ad, confirmed by the player first.
// EscGameMain::Init initialises it after the inventory (through IRoomStore); the
// player character opens the window. Requires a UnitGetter on its object.
#include <string>
#include <vector>

#include "app/Action.h"
#include "core/main/IRoomStore.h"
#include "core/main/UnitStore.h"

namespace Ember {
class Modal;
class Viewer;
}  // namespace Ember
namespace Platform {
template <class T> class TypeBuilder;
}

namespace EG {

class BaseHintDisplayUI;
class EscGameMain;
class HintUnit;

extern template class UnitStore<HintUnit>;

class HintMain : public UnitStore<HintUnit>, public IRoomStore {
public:
    static void Describe(Platform::TypeBuilder<HintMain>& type);

    // Keeps the root, makes the window refresh the screen before it opens, and
    // initialises the screen and its controls.
    void Init(EscGameMain* root) override;
    // Shows the active hints on the screen.
    void Sync();
    // A new list of the hint units, in unit-root order, whose conditions hold.
    std::vector<HintUnit*> GetActiveHintList() const;
    void OpenWindow();
    void CloseWindow();
    // Without network or a ready rewarded ad: the notice panel. Otherwise the
    // confirmation; yes shows the ad, whose reward runs ShowHintAction; no closes.
    void ShowHint(Ember::Action ShowHintAction);

    EscGameMain* GetEGMain() const { return egMain; }

    // Content fields.
    Ember::Viewer* hintWindow = nullptr;
    Ember::Viewer* rewareAdNotLoadedModal = nullptr;
    Ember::Modal* showRewardAdConfirmModal = nullptr;
    EscGameMain* egMain = nullptr;

private:
    BaseHintDisplayUI* Screen() const;
    bool CanShowRewardAd() const;
};

}  // namespace EG
