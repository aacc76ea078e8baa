/*
 * Passes each call on to the BaseMessageUI of the same object, looked up anew each time and
 * skipped when there is none. UpdateMessage first splits a text table into its Japanese and
 * English texts.
 */
#include "core/messages/MessageMain.h"

#include "app/text/ScriptableTextData.h"
#include "core/messages/BaseMessageUI.h"
#include "platform/scene/SceneObject.h"

namespace EG {

BaseMessageUI* MessageMain::Screen() const { return GetComponent<BaseMessageUI>(); }

void MessageMain::Init(EscGameMain* root) {
    if (BaseMessageUI* screen = Screen()) screen->Init(root);
}

void MessageMain::ShowInitMessage() {
    if (BaseMessageUI* screen = Screen()) screen->ShowInitMessage();
}

void MessageMain::UpdateMessage(const Ember::ScriptableTextData* textData) {
    BaseMessageUI* screen = Screen();
    if (!screen) return;
    if (!textData) {
        // A null table still reaches the screen; MessageUI then blanks its line.
        screen->UpdateMessage({}, {});
        return;
    }
    screen->UpdateMessage(textData->GetTextJP(std::string("1")), textData->GetTextEN(std::string("1")));
}

void MessageMain::Reflesh() {
    if (BaseMessageUI* screen = Screen()) screen->Reflesh();
}

}  // namespace EG
