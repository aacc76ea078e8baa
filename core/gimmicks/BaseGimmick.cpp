/*
 * Gives gimmicks their shared services: names built from the prefix, lookup of the companions on
 * the same object, guarded triggering, and messages and sounds that are skipped when absent. A
 * subclass's action typically asks IsLocked, then calls RunPre, does its work and calls RunPost.
 * Calls from one gimmick to another go through Trigger, whose depth count is shared by all
 * gimmicks.
 */
#include "core/gimmicks/BaseGimmick.h"

#include "core/gimmicks/GimmickLock.h"
#include "core/gimmicks/GimmickPost.h"
#include "core/gimmicks/GimmickPre.h"
#include "core/main/BaseUnit.h"
#include "core/main/EscGameMain.h"
#include "app/audio/AudioID.h"
#include "app/text/ScriptableTextData.h"
#include "core/messages/MessageMain.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace EG {

std::string BaseGimmick::GetPrefix() const { return PrefixText(GetPrefixType()); }

bool BaseGimmick::PrefixIsMatch() const {
    // The prefix may stand anywhere in the name, not just at its start.
    return GetObject() && GetObject()->Name().find(GetPrefix()) != std::string::npos;
}

std::string BaseGimmick::GetOriginName() const {
    return GetObject() ? OriginNameAfterPrefix(GetObject()->Name(), GetPrefix()) : std::string{};
}

GimmickLock* BaseGimmick::gimmickLock() const { return GetObject() ? GetObject()->GetComponent<GimmickLock>() : nullptr; }
GimmickPre* BaseGimmick::gimmickPre() const { return GetObject() ? GetObject()->GetComponent<GimmickPre>() : nullptr; }
GimmickPost* BaseGimmick::gimmickPost() const { return GetObject() ? GetObject()->GetComponent<GimmickPost>() : nullptr; }

bool BaseGimmick::UseMessage() const { return GetMessageMain() != nullptr; }
bool BaseGimmick::IsRealTime3D() const { return egMain && egMain->IsRealTime3D(); }

std::string BaseGimmick::IDWithout(std::string id, const std::string& part) {
    // Takes out one occurrence: "AttachKeyAttach" without "Attach" is "KeyAttach". An absent or
    // empty part leaves id as it was.
    size_t at = part.empty() ? std::string::npos : id.find(part);
    if (at != std::string::npos) id.erase(at, part.size());
    return id;
}

bool BaseGimmick::IsLocked() const {
    GimmickLock* lock = gimmickLock();
    // A true Match means refusal. Since asking can run the abort effects, ask once per attempt.
    return lock && lock->Match();
}

void BaseGimmick::RunPre() const {
    if (GimmickPre* pre = gimmickPre()) pre->DoGimmick();
}

void BaseGimmick::RunPost() const {
    if (GimmickPost* post = gimmickPost()) post->DoGimmick();
}

void BaseGimmick::Trigger(BaseGimmick* gimmick) {
    if (gimmick) Trigger(gimmick, [gimmick] { gimmick->DoGimmick(); });
}

void BaseGimmick::Trigger(const BaseGimmick* gimmick, const std::function<void()>& call) {
    // Counts nested calls, not calls in total, because it drops again after each one. If A and B
    // trigger each other, 64 calls nest at depths 0 to 63, and the next one finds depth 64 and is
    // dropped.
    static int depth = 0;
    // One flag for the whole program: after the first report, further loops are cut without a log
    // line, even for other gimmicks.
    static bool reported = false;
    if (!gimmick || !call) return;
    if (depth >= kMaxTriggerDepth) {
        if (!reported)
            Platform::Log::Error("EG  : Gimmick [ " +
                                 (gimmick->GetObject() ? gimmick->GetObject()->Path() : std::string{}) +
                                 " ] > ギミックの呼び出しが循環しているよ");
        reported = true;
        return;
    }
    ++depth;
    call();
    --depth;
}

void BaseGimmick::ShowMessage(const std::shared_ptr<const Ember::ScriptableTextData>& text) const {
    if (!text) return;
    if (MessageMain* messages = mMain()) messages->UpdateMessage(text);
}

void BaseGimmick::BindAudio(Ember::AudioID& audio) const { audio.SetAudio(GetAudio()); }

void BaseGimmick::PlayIfSet(const Ember::AudioID& audio) {
    if (audio.GetClip().IsSet()) audio.Play();
}

}  // namespace EG
