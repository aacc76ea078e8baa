/*
 * Steps through a talk: each UpdateTalk call picks the next line and hands its name and text to
 * the derived window.
 */
#include "game/talk/BaseTalkWindow.h"

#include "app/localize/Localizer.h"
#include "game/talk/ScriptableTalkData.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"

namespace Quince {

bool BaseTalkWindow::LangIsJP() { return Ember::Localizer::DeviceIsJP(); }

void BaseTalkWindow::UpdateTalk() {
    ++current;
    const int amount = talkData ? talkData->GetDataAmount() : 0;
    if (!talkData && current == 0)
        Platform::Log::Error("Quince : TalkWindow [ " + GetObject()->Name() + " ] > talkData is not set");
    // Since current starts at -1, a talk of 3 lines shows 0, 1 and 2, and the fourth call finishes
    // it. Passing this check also proves talkData is set, which SpeakerName relies on.
    if (current >= amount) {
        FinishTalk();
        return;
    }
    UpdateTexts(SpeakerName(current), talkData->GetText(current, LangIsJP()));
}

std::string BaseTalkWindow::SpeakerName(int line) const {
    if (!nameData) {
        if (!loggedNoNames_) {
            loggedNoNames_ = true;
            Platform::Log::Error("Quince : TalkWindow [ " + GetObject()->Name() + " ] > nameData is not set");
        }
        // An empty name lets the talk go on without names.
        return {};
    }
    int entry = 0;
    switch (talkData->GetActorType(line)) {
        case ActorType::A1: entry = 1; break;
        case ActorType::A2: entry = 2; break;
        default: entry = 0; break;
    }
    return nameData->GetText(entry, LangIsJP());
}

}  // namespace Quince
