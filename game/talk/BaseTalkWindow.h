#pragma once
// The generic part of a talk window: the line counter, the speaker names and the
// language. The opening and the ending windows present the lines; their hosting
// scenes start a talk by calling UpdateTalk once.
#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace Platform {
template <class T> class TypeBuilder;
}

namespace Quince {

struct ScriptableTalkData;

class BaseTalkWindow : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<BaseTalkWindow>& type);

    int GetCurrent() const { return current; }
    // Advances to the next line: shows it (UpdateTexts), or finishes the talk after
    // the last one. A window without talk data finishes at once (logged).
    void UpdateTalk();

    int current = -1;  // the line on show, from 0; -1 before the first
    std::shared_ptr<const ScriptableTalkData> nameData;
    std::shared_ptr<const ScriptableTalkData> talkData;

protected:
    virtual void UpdateTexts(const std::string& nameStr, const std::string& talkStr) = 0;
    virtual void FinishTalk() = 0;
    // The speaker's name of the line in the device language: entry 2 of nameData for
    // A2, entry 1 for A1, entry 0 otherwise.
    std::string SpeakerName(int line) const;
    static bool LangIsJP();

private:
    mutable bool loggedNoNames_ = false;
};

}  // namespace Quince
