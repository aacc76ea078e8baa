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
#include "platform/scene/Component.h"

namespace Ember {
class Modal;
class Viewer;
}  // namespace Ember
namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace EG {

class BaseHintDisplayUI;
class EscGameMain;
class HintUnit;
class UnitGetter;

class HintMain : public Platform::Component, public IRoomStore {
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

    HintUnit* GetUnit(const std::string& ID) const;
    bool HasUnit(const std::string& ID) const;
    std::vector<HintUnit*> GetUnits() const;
    std::vector<std::string> GetUnitIDs() const;
    Platform::SceneObject* GetUnitRoot() const;
    EscGameMain* GetEGMain() const { return egMain; }

    // Content fields.
    Ember::Viewer* hintWindow = nullptr;
    Ember::Viewer* rewareAdNotLoadedModal = nullptr;
    Ember::Modal* showRewardAdConfirmModal = nullptr;
    EscGameMain* egMain = nullptr;

private:
    BaseHintDisplayUI* Screen() const;
    UnitGetter* Getter() const;
    bool CanShowRewardAd() const;
};

}  // namespace EG
