/*
 * Writes one of two texts into a text element and picks the language again at each update. The
 * default message goes through the same UpdateMessage, so it follows the same choice.
 */
#include "core/messages/MessageUI.h"

#include "app/localize/BaseLocalizer.h"
#include "app/text/ScriptableTextData.h"
#include "core/main/EscGameMain.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Text.h"

namespace EG {

bool MessageUI::LangIsJP() const {
    if (egMain)
        if (Ember::BaseLocalizer* localizer = egMain->GetLocalizer()) return localizer->LangIsJP();
    // Reached without a game root or localizer: the device language decides, and without an engine
    // the answer is English.
    Platform::Engine* engine = Platform::Engine::Get();
    return engine && engine->GetDevice().Language() == "ja";
}

void MessageUI::ShowInitMessage() {
    if (!defaultMessage) {
        UpdateMessage({}, {});
        return;
    }
    UpdateMessage(defaultMessage->GetTextJP(std::string("1")), defaultMessage->GetTextEN(std::string("1")));
}

void MessageUI::UpdateMessage(const std::string& textJp, const std::string& textEn) {
    if (text) text->text = LangIsJP() ? textJp : textEn;
}

}  // namespace EG
