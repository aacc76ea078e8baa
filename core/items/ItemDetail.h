#pragma once
// The item detail view: a window (Viewer) that shows the close-up unit of one
// item, opened by tapping the selected item again. Switches between items while
// open, re-syncs a unit each time it is shown, and runs its closing steps on every
// way of closing (its own close button included). Initialised by ItemMain::Init.
// Requires a UnitGetter on its object whose unit root holds the detail units.
#include <string>
#include <vector>

#include "core/main/UnitStore.h"
#include "platform/audio/AudioOutput.h"

namespace Ember {
class Viewer;
}
namespace Platform {
template <class T> class TypeBuilder;
}

namespace EG {

class EscGameMain;
class ItemDetailUnit;
class BaseItemDetailUI;

extern template class UnitStore<ItemDetailUnit>;

class ItemDetail : public UnitStore<ItemDetailUnit> {
public:
    static void Describe(Platform::TypeBuilder<ItemDetail>& type);

    void Init(EscGameMain* root);
    // Shows item ID's detail; the one already shown closes instead. An item
    // without a detail unit leaves everything as it was (the lookup logs it).
    void OpenDetail(const std::string& ID, bool playSound);
    // Closes the window; the closing sound only when playSound. Nothing when closed.
    void CloseDetail(bool playSound);
    void CloseDetailSilent() { VisibleOffDetail(); }
    // Hides at once: no closing steps but the callbacks, no sound.
    void VisibleOffDetail();

    bool IsOn() const;
    Ember::Viewer* GetWindow() const { return window; }
    const std::string& GetNowID() const { return nowID; }
    ItemDetailUnit* GetCurrentItem() const;

    // Content fields.
    Ember::Viewer* window = nullptr;
    Platform::AudioClip openDetailAudio;
    Platform::AudioClip closeDetailAudio;

private:
    // The window's pre-close action.
    void DisplayOffDetail();
    void TellClosed(ItemDetailUnit* unit) const;
    void PlaySound(const Platform::AudioClip& clip) const;
    BaseItemDetailUI* Screen() const;

    std::string nowID;
    EscGameMain* egMain = nullptr;
    bool muteSoundOnClose = false;
};

}  // namespace EG
