// Content registration of the message store and the plain message line.
#include "app/text/ScriptableTextData.h"
#include "core/messages/MessageMain.h"
#include "core/messages/MessageUI.h"
#include "platform/content/TypeBuilder.h"
#include "platform/ui/Text.h"

namespace EG {

// Both registered methods take no argument. UpdateMessage, which has two overloads and needs a
// text table, is left to callers in code.
void MessageMain::Describe(Platform::TypeBuilder<MessageMain>& type) {
    type.About("The room's message store: hands a message (text \"1\" of a table) to the message line.")
        .Method("ShowInitMessage", &MessageMain::ShowInitMessage).Method("Reflesh", &MessageMain::Reflesh);
}

// defaultMessage may stay unset: starting or restarting then clears the line. The language is
// chosen when a message is shown, not here.
void MessageUI::Describe(Platform::TypeBuilder<MessageUI>& type) {
    type.About("The plain message line: puts the message into a text element at once.")
        .Field("text", &MessageUI::text, "the text element that shows the message").Field("defaultMessage", &MessageUI::defaultMessage, "message table whose text \"1\" shows when no message is on");
}

}  // namespace EG
