#pragma once
// The game's message line, the message screen of each room (on the object of
// MessageMain): types each message letter by letter, keeps it ten seconds, then
// types a default line chosen by the room and its progress. The room starts it and
// restarts it when the player comes back in; the exit door tells it the door is open.
#include <memory>
#include <set>
#include <string>

#include "core/flags/FlagID.h"
#include "core/messages/BaseMessageUI.h"

namespace Ember {
struct ScriptableTextData;
}
namespace Platform {
class Sequence;
class Text;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class ExMessageUI : public EG::BaseMessageUI {
public:
    static void Describe(Platform::TypeBuilder<ExMessageUI>& type);

    // Empties the line and types the default message at once.
    void ShowInitMessage() override;
    // Types the text of the device language, then after kHoldSeconds the default
    // message. The text last started, or an empty one, is ignored.
    void UpdateMessage(const std::string& textJp, const std::string& textEn) override;
    // Keeps the line as it is and types the default message kHoldSeconds later.
    void Reflesh() override;
    // From now on the default message is text "5".
    void SetOpenDoorFlag() { openDoorFlag = true; }

    // Seconds per letter: Japanese, other languages.
    static constexpr float kSecondsPerLetterJP = 0.05f;
    static constexpr float kSecondsPerLetterEN = 0.03f;
    static constexpr float kHoldSeconds = 10;
    // Seconds that typing text takes: letters counted in 16-bit units, tags included.
    static float TypingSeconds(const std::string& text, bool japanese);

    Platform::Text* messageBox = nullptr;
    // Content: texts "1" to "5" (default, room 1 start, room 2 dark, drink, door open).
    std::shared_ptr<const Ember::ScriptableTextData> defaultMessage;
    EG::FlagID doFirstThingFlag = EG::FlagID::CreateBoolNullable();
    EG::FlagID room2LampOnFlag = EG::FlagID::CreateBoolNullable();
    EG::FlagID playerFlag = EG::FlagID::CreateStringNullable();
    std::shared_ptr<Platform::Sequence> messageSeq;
    std::string messageCache;  // the text last started
    bool openDoorFlag = false;  // in memory only

private:
    void ShowDefaultMessage();
    // The id of the default text that fits the room and its progress now.
    std::string DefaultMessageID() const;
    // Stops the running message where it ends: the text shows in full, waits and
    // steps still to come are dropped.
    void StopMessage();
    // Empties the box and returns a new sequence that starts by typing text.
    std::shared_ptr<Platform::Sequence> StartTyping(const std::string& text);
    bool IsRoom1() const;

    bool reportedNoTable = false;
    bool reportedNoBox = false;
    std::set<std::string> reportedMissingIDs;
};

}  // namespace Quince
