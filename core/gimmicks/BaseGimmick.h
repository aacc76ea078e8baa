#pragma once
// Base of every interactive object of a room: a component that reacts to a touch
// or to DoGimmick from another gimmick, a lock or an effect list, and changes flags,
// inventory, view or other gimmicks. Its companions on the same object (GimmickLock,
// GimmickPre, GimmickPost) refuse the action or add effects before and after it.
// Gimmicks keep no state of their own: Sync re-derives what they show from the stores.
#include <functional>
#include <memory>
#include <string>

#include "core/main/BasePrefixAtaccher.h"
#include "core/main/PrefixType.h"

namespace Platform {
template <class T> class TypeBuilder;
}
namespace Ember {
struct AudioID;
struct ScriptableTextData;
}  // namespace Ember

namespace EG {

class GimmickLock;
class GimmickPre;
class GimmickPost;

class BaseGimmick : public BasePrefixAtaccher {
public:
    static void Describe(Platform::TypeBuilder<BaseGimmick>& type);

    std::string GetPrefix() const override;
    // Whether the object's name holds the prefix.
    bool PrefixIsMatch() const override;
    // What follows the first occurrence of the prefix in the object's name.
    std::string GetOriginName() const override;
    void Sync() override {}
    virtual PrefixType GetPrefixType() const = 0;
    // Run the gimmick as if triggered: how gimmicks, locks and effect lists trigger one another.
    virtual void DoGimmick() = 0;

    // The room's stores, through egMain; null before Init.
    FlagMain* fMain() const { return GetFlagMain(); }
    ItemMain* iMain() const { return GetItemMain(); }
    ViewMain* vMain() const { return GetViewMain(); }
    MessageMain* mMain() const { return GetMessageMain(); }

    // The companions on the same object, or null.
    GimmickLock* gimmickLock() const;
    GimmickPre* gimmickPre() const;
    GimmickPost* gimmickPost() const;

    // For authoring tools: whether the room has a message line / is real-time 3D.
    bool UseMessage() const;
    bool IsRealTime3D() const;

    // Triggers gimmick from a list of another gimmick, lock or effect list (null is
    // skipped). Trigger chains deeper than kMaxTriggerDepth are content that loops:
    // the call is dropped with one log line instead of running until the stack ends.
    static void Trigger(BaseGimmick* gimmick);
    // The same guard around another call that runs gimmick (an input, a swap, a movie).
    static void Trigger(const BaseGimmick* gimmick, const std::function<void()>& call);
    static constexpr int kMaxTriggerDepth = 64;

    // Shows text (entry "1") on the room's message line; nothing when either is missing.
    void ShowMessage(const std::shared_ptr<const Ember::ScriptableTextData>& text) const;
    // Points a sound at the room's audio component.
    void BindAudio(Ember::AudioID& audio) const;
    // Plays audio when content gave it a clip.
    static void PlayIfSet(const Ember::AudioID& audio);

protected:
    void DoInit() override {}

    // id with the first occurrence of part taken out (for custom names: "UnlockBox" is "Box").
    static std::string IDWithout(std::string id, const std::string& part);

    // True when a lock on the object refuses this attempt (its abort effects have run).
    bool IsLocked() const;
    void RunPre() const;
    void RunPost() const;
};

}  // namespace EG
