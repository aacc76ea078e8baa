#pragma once
// The gimmick test room of the core (flags, views Main/Desk/Door, items, message
// line, touch switch) with what this game's gimmicks need on top: extra flag keys
// and items, swap pairs built in one call, and time that runs frame by frame.
#include <initializer_list>
#include <string>

#include "app/pager/Swapper.h"
#include "core/flags/FlagID.h"
#include "core/gimmicks/GimmickRoom.h"
#include "core/gimmicks/SwapGimmick.h"

namespace OwnGimmickTest {

struct Pair {
    Ember::Swapper* closedSide = nullptr;  // the off side, shown after a reset
    Ember::Swapper* openSide = nullptr;
    EG::SwapGimmick* closedGimmick = nullptr;
    bool IsOpen() const { return openSide->GetObject()->ActiveSelf() && !closedSide->GetObject()->ActiveSelf(); }
};

class OwnGimmickRoom : public GimmickTest::GimmickRoom {
public:
    // Build, then the extra keys and items; call before the gimmicks are added.
    void BuildWith(std::initializer_list<EG::ContentFlagEntry> extraFlags,
                   std::initializer_list<const char*> extraItems = {}) {
        Build();
        auto* table = main->GetObject()->GetComponent<EG::ContentDefaultFlag>();
        for (const auto& entry : extraFlags) table->flags.push_back(entry);
        for (const char* id : extraItems)
            items->GetUnitRoot()->CreateChild(std::string("I__") + id)->AddComponent<EG::ItemUnit>();
    }

    // A two-sided object under parent: closed (off side) and open, each with a SwapGimmick.
    static Pair AddPair(Platform::SceneObject* parent, const std::string& name) {
        Platform::SceneObject* closed = parent->CreateChild("SW__" + name + "Closed");
        Platform::SceneObject* open = parent->CreateChild("SW__" + name + "Open");
        Pair pair;
        pair.closedSide = closed->AddComponent<Ember::Swapper>();
        pair.openSide = open->AddComponent<Ember::Swapper>();
        pair.closedSide->isOff = true;
        pair.closedSide->RegistarPair(pair.openSide);
        pair.openSide->RegistarPair(pair.closedSide);
        pair.closedGimmick = closed->AddComponent<EG::SwapGimmick>();
        open->AddComponent<EG::SwapGimmick>();
        pair.closedSide->Init(nullptr);
        pair.openSide->Init(nullptr);
        return pair;
    }

    void Wait(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) engine.Frame(1 / 60.f);
    }
    bool TouchOn() const { return hits->IsOn(); }
    std::string FlagText(const char* key) const { return flags->Read<std::string>(key); }
};

}  // namespace OwnGimmickTest
