/*
 * Runs the message line as one tween sequence at a time, held in messageSeq. Outside and default
 * texts both go through StartTyping, which records the text in messageCache and reveals it letter
 * by letter; an outside text then adds a wait and a callback to ShowDefaultMessage. A text equal
 * to messageCache is dropped, so a repeat leaves the line alone. ShowInitMessage comes first,
 * since it binds the flags that DefaultMessageID reads.
 */
#include "game/screens/ExMessageUI.h"

#include "app/localize/Localizer.h"
#include "app/text/ScriptableTextData.h"
#include "core/main/EscGameMain.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Text.h"

namespace Quince {

namespace {

// Length of UTF-8 text in UTF-16 code units: letters beyond the basic plane count twice.
int Utf16Length(const std::string& text) {
    int units = 0;
    for (unsigned char byte : text) {
        if ((byte & 0xC0) == 0x80) continue;  // continuation byte
        // A lead byte from 0xF0 up opens a four-byte letter, which UTF-16 stores as two units: "a"
        // counts 1, "あ" 1 and U+1F600 2.
        units += byte >= 0xF0 ? 2 : 1;
    }
    return units;
}

const char* kRoom1SceneName = "Room1Scene";
const char* kDrinkHeld = "EnergyDrink";

}  // namespace

float ExMessageUI::TypingSeconds(const std::string& text, bool japanese) {
    return (japanese ? kSecondsPerLetterJP : kSecondsPerLetterEN) * static_cast<float>(Utf16Length(text));
}

void ExMessageUI::ShowInitMessage() {
    EG::FlagMain* flags = egMain ? egMain->GetFlagMain() : nullptr;
    doFirstThingFlag.SetMain(flags);
    room2LampOnFlag.SetMain(flags);
    playerFlag.SetMain(flags);
    StopMessage();
    if (messageBox) messageBox->text.clear();
    // The box is empty now; a default line started before must be typed again.
    messageCache.clear();
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    messageSeq = engine->Tweens().NewSequence();
    // When there is a text to type, ShowDefaultMessage completes this very sequence from inside
    // it, and StartTyping then puts a new one in messageSeq.
    messageSeq->AppendCallback([this] { ShowDefaultMessage(); });
    messageSeq->SetLink(*GetObject());
}

void ExMessageUI::UpdateMessage(const std::string& textJp, const std::string& textEn) {
    const std::string& text = Ember::Localizer::DeviceIsJP() ? textJp : textEn;
    if (text.empty() || text == messageCache) return;
    StopMessage();
    auto seq = StartTyping(text);
    if (!seq) return;
    // The wait follows the typing: 100 English letters take 3 seconds, so the default text comes
    // after 13.
    seq->AppendInterval(kHoldSeconds);
    seq->AppendCallback([this] { ShowDefaultMessage(); });
}

void ExMessageUI::Reflesh() {
    // Dropping the pending steps lets the wait start again from zero. messageCache stays, so a
    // default text already on the line is not typed again.
    StopMessage();
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    messageSeq = engine->Tweens().NewSequence();
    messageSeq->AppendInterval(kHoldSeconds);
    messageSeq->AppendCallback([this] { ShowDefaultMessage(); });
    messageSeq->SetLink(*GetObject());
}

std::string ExMessageUI::DefaultMessageID() const {
    // Later tests override earlier ones: in room 2 with the lamp off and the drink held, id goes
    // from "1" to "3" to "4", and an open door makes it "5" in either room. A bool flag without an
    // ID counts as not set.
    std::string id = "1";
    const bool room1 = IsRoom1();
    if (room1 && !(doFirstThingFlag.DefinedID() && doFirstThingFlag.Read())) id = "2";
    if (!room1 && !(room2LampOnFlag.DefinedID() && room2LampOnFlag.Read())) id = "3";
    if (!room1 && playerFlag.DefinedID() && playerFlag.ReadString() == kDrinkHeld) id = "4";
    if (openDoorFlag) id = "5";
    return id;
}

void ExMessageUI::ShowDefaultMessage() {
    if (!defaultMessage) {
        if (!reportedNoTable) {
            reportedNoTable = true;
            Platform::Log::Warning("ExMessageUI > defaultMessage がないので いつものセリフは出せないよ");
        }
        return;
    }
    const std::string id = DefaultMessageID();
    const std::string text = Ember::Localizer::DeviceIsJP() ? defaultMessage->GetTextJP(id) : defaultMessage->GetTextEN(id);
    // insert gives true only the first time, so a missing id is logged once; an entry that exists
    // but is empty is not logged.
    if (text.empty() && !defaultMessage->HasID(id) && reportedMissingIDs.insert(id).second)
        Platform::Log::Warning("ExMessageUI > defaultMessage に " + id + " がないよ");
    if (text.empty() || text == messageCache) return;
    StopMessage();
    StartTyping(text);
}

void ExMessageUI::StopMessage() {
    if (messageSeq) messageSeq->Complete(false);
}

std::shared_ptr<Platform::Sequence> ExMessageUI::StartTyping(const std::string& text) {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!messageBox && !reportedNoBox) {
        reportedNoBox = true;
        Platform::Log::Warning("ExMessageUI > messageBox がないのでセリフを出せないよ");
    }
    if (!messageBox || !engine) return nullptr;
    Platform::TweenRunner& tweens = engine->Tweens();
    // Set only once box and engine are there, so a text that could not be typed is not taken for a
    // repeat later.
    messageCache = text;
    messageBox->text = text;
    messageBox->visibleCharacters = 0;
    messageSeq = tweens.NewSequence();
    auto reveal = tweens.Reveal(*messageBox, TypingSeconds(text, Ember::Localizer::DeviceIsJP()));
    reveal->SetEase(Platform::Ease::Linear);
    messageSeq->Append(reveal);
    messageSeq->SetLink(*GetObject());
    return messageSeq;
}

bool ExMessageUI::IsRoom1() const {
    const Platform::Scene* scene = GetObject() ? GetObject()->GetScene() : nullptr;
    return scene && scene->Name() == kRoom1SceneName;
}

}  // namespace Quince
