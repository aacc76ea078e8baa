/*
 * Builds a small scene that runs the real item stores with recording screens, audio and probes.
 * The order of calls is Build(), then Init(), then the actions under test, because Init() throws
 * away whatever start-up wrote to the journal. The overrides that change what is visible call the
 * real screen first and journal afterwards, so an entry means that the step has been carried out.
 */
#pragma once
// A room with only an inventory (and optionally a detail view) for the item tests;
// the list screen and detail screen write what they are told into a journal.
#include <string>
#include <vector>

#include "app/viewer/Viewer.h"
#include "core/CoreTestSupport.h"
#include "core/items/DefaultItemListUI.h"
#include "core/items/IItemDetailCallback.h"
#include "core/items/ItemDetail.h"
#include "core/items/ItemDetailUI.h"
#include "core/items/ItemDetailUnit.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/items/ItemUnitUI.h"
#include "core/main/EscGameMain.h"
#include "core/main/ISyncable.h"
#include "core/main/UnitGetter.h"

namespace CoreTest {

// Inline, so every source file that includes this header shares one journal. It outlives a single
// test, which is why the ItemRoom constructor clears it.
inline std::vector<std::string> g_itemJournal;

// Entries are plain text, such as "show A" or "increase A 2 again", where "again" stands for a
// true isAgain. Tests compare them literally, so a change of wording breaks them.
struct JournalListUI : EG::DefaultItemListUI {
    void ShowUnit(EG::ItemUnit* unit, bool isAgain) override {
        DefaultItemListUI::ShowUnit(unit, isAgain);
        g_itemJournal.push_back("show " + unit->GetUnitID() + (isAgain ? " again" : ""));
    }
    void HideUnit(EG::ItemUnit* unit) override {
        DefaultItemListUI::HideUnit(unit);
        g_itemJournal.push_back("hide " + unit->GetUnitID());
    }
    // Increase and decrease only write to the journal and do not call the base screen.
    void IncreaseUnit(EG::ItemUnit* unit, int32_t amount, bool isAgain) override {
        g_itemJournal.push_back("increase " + unit->GetUnitID() + " " + std::to_string(amount) + (isAgain ? " again" : ""));
    }
    void DecreaseUnit(EG::ItemUnit* unit, int32_t amount) override {
        g_itemJournal.push_back("decrease " + unit->GetUnitID() + " " + std::to_string(amount));
    }
};

// Uses separate words for opening, showing and hiding, so a test can tell a first opening from a
// switch between items.
struct JournalDetailUI : EG::ItemDetailUI {
    void OpenDetail(const std::vector<EG::ItemDetailUnit*>& all, EG::ItemDetailUnit* unit) override {
        ItemDetailUI::OpenDetail(all, unit);
        g_itemJournal.push_back("detail-open " + unit->GetUnitID());
    }
    void ShowDetail(EG::ItemDetailUnit* unit) override {
        ItemDetailUI::ShowDetail(unit);
        g_itemJournal.push_back("detail-show " + unit->GetUnitID());
    }
    void HideDetail(EG::ItemDetailUnit* unit) override {
        ItemDetailUI::HideDetail(unit);
        g_itemJournal.push_back("detail-hide " + unit->GetUnitID());
    }
};

// Journals sync passes and detail closings on the object it sits on.
struct UnitProbe : Platform::Component, EG::ISyncable, EG::IItemDetailCallback {
    // Writes the object's name, not the unit id: a probe on an item unit gives "sync I__A", one
    // inside a detail gives "sync Part".
    void Sync() override { g_itemJournal.push_back("sync " + GetObject()->Name()); }
    void OnCloseDetail() override { g_itemJournal.push_back("closed " + GetObject()->Name()); }
};

// Carries no test framework base, so each test class combines it with ::testing::Test itself.
class ItemRoom : public CoreFixture {
public:
    ItemRoom() { g_itemJournal.clear(); }

    // Items A, B, C, D; detail units for A and B when withDetail.
    void Build(bool withDetail, std::vector<EG::ItemObtainGroup> defaults = {}) {
        // The counter gives each room its own scene name (Room1, Room2), so a test can build a
        // second one to replay a new game or a continue.
        Platform::SceneObject* root = NewScene("Room" + std::to_string(++builds))->CreateRoot("EscGame");
        main = root->AddComponent<EG::EscGameMain>();
        audio = root->AddComponent<RecordingAudio>();
        Platform::SceneObject* items = root->CreateChild("Items");
        store = items->AddComponent<EG::ItemMain>();
        main->itemMain = store;
        // The unit root must be set before the loop below, which hangs the units under
        // GetUnitRoot().
        items->AddComponent<EG::UnitGetter>()->unitRoot = items->CreateChild("Units");
        list = items->AddComponent<JournalListUI>();
        store->obtainSE.path = "sounds/obtain.wav";
        store->selectSE.path = "sounds/select.wav";
        store->defaultItems.groups = std::move(defaults);
        // All four items get a unit whether they are held or not. Starting items only decide which
        // of them are owned.
        for (const char* id : {"A", "B", "C", "D"}) {
            Platform::SceneObject* unit = store->GetUnitRoot()->CreateChild(std::string("I__") + id);
            unit->AddComponent<EG::ItemUnit>();
            unit->AddComponent<EG::ItemUnitUI>();
            unit->AddComponent<UnitProbe>();
        }
        // Without a detail view the store's iDetail stays unset, which makes the second tap on an
        // item deselect it.
        if (!withDetail) return;
        Platform::SceneObject* detailObject = root->CreateChild("Detail");
        detail = detailObject->AddComponent<EG::ItemDetail>();
        store->iDetail = detail;
        detailObject->AddComponent<EG::UnitGetter>()->unitRoot = detailObject->CreateChild("Units");
        detailObject->AddComponent<JournalDetailUI>();
        window = detailObject->AddComponent<Ember::Viewer>();
        // The view starts closed. Its window sits on the same object, so opening the window makes
        // this object active.
        detailObject->SetActive(false);
        detail->window = window;
        detail->openDetailAudio.path = "sounds/open.wav";
        detail->closeDetailAudio.path = "sounds/close.wav";
        for (const char* id : {"A", "B"}) {
            Platform::SceneObject* unit = detail->GetUnitRoot()->CreateChild(std::string("D__") + id);
            unit->AddComponent<EG::ItemDetailUnit>();
            // The probe sits on a child, so "sync Part" also shows that a sync pass reaches below
            // the unit itself.
            unit->CreateChild("Part")->AddComponent<UnitProbe>();
        }
    }

    void Init() {
        main->Init();
        // Drops the entries and sounds of start-up, so a test sees just what its own calls cause.
        g_itemJournal.clear();
        audio->played.clear();
    }

    // Gives the ids in the order of the store's own list, which need not match the order in the
    // save file.
    std::vector<std::string> Held() const {
        std::vector<std::string> ids;
        for (EG::ItemUnit* unit : store->GetOwnItems()) ids.push_back(unit->GetUnitID());
        return ids;
    }
    // Reads the child named "Select" under the unit. Build() does not add that child itself, and
    // the tests here ask only after Init().
    bool Marked(const std::string& id) const {
        return store->GetUnit(id)->GetObject()->FindChild("Select")->ActiveSelf();
    }

    int builds = 0;
    EG::EscGameMain* main = nullptr;
    EG::ItemMain* store = nullptr;
    JournalListUI* list = nullptr;
    EG::ItemDetail* detail = nullptr;
    Ember::Viewer* window = nullptr;
    RecordingAudio* audio = nullptr;
};

}  // namespace CoreTest
