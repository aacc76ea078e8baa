/*
 * Assembles a small playable game in memory, so that screen tests can drive it frame by frame and
 * reach its objects by plain ids. The constructor resets the global defaults, makes a save slot,
 * gives the scene to the engine and then hangs flags, views, items, close-ups and messages under
 * one root, wiring them to the main component or to each other. A test then calls Init, moves time
 * on with Frames or Wait, and reads the public pointers, which stay usable as long as the engine
 * keeps the scene.
 */
#pragma once
// A room built in code with the game's animated screens, for their tests: views
// Main (Shelf left, Desk right), Drawer a close-up of Desk and Box a close-up of the
// drawer; items A to E in a 400-wide strip (E shows its amount as up to three
// copies); close-ups of A and B; a message line. Time runs on the headless clock.
#include <memory>
#include <string>

#include "app/AppTestSupport.h"
#include "app/save/JsonSaveModel.h"
#include "app/save/SaveTestSupport.h"
#include "app/text/ScriptableTextData.h"
#include "app/viewer/Viewer.h"
#include "core/flags/ContentDefaultFlag.h"
#include "core/flags/FlagMain.h"
#include "core/items/ItemDetail.h"
#include "core/items/ItemDetailUnit.h"
#include "core/items/ItemMain.h"
#include "core/items/ItemUnit.h"
#include "core/main/EscGameMain.h"
#include "core/main/GameDefaults.h"
#include "core/main/Sync.h"
#include "core/main/UnitGetter.h"
#include "core/messages/MessageMain.h"
#include "core/views/ViewMain.h"
#include "core/views/ViewUnit.h"
#include "game/screens/ExItemDetailUI.h"
#include "game/screens/ExItemListUI.h"
#include "game/screens/ExItemUnitUI.h"
#include "game/screens/ExMessageUI.h"
#include "game/screens/ExViewScreenUI.h"
#include "platform/ui/Group.h"
#include "platform/ui/Text.h"

namespace ScreenTest {

using Platform::SceneObject;

// The order of the fields matters. The engine's services are made from data.Shared(), so data is
// declared before engine and is destroyed after it. The null initialiser of output also runs
// before ServicesWith is handed it, so it cannot wipe a value set there.
class ScreenRoom {
public:
    explicit ScreenRoom(const std::string& language = "en", const std::string& sceneName = "ScreenScene")
        : engine(AppTest::ServicesWith(output, language, data.Shared())) {
        // These are static values shared by all tests in the process, so each room starts by
        // setting them. Slot 1 is the slot created just below.
        EG::GameDefaults::Set(false, 1);
        EG::Sync::onSync = false;
        data.Saves().CreateSlot(1);
        auto built = std::make_unique<Platform::Scene>(sceneName);
        SceneObject* layer = built->CreateRoot("Layer");
        layer->AddComponent<Platform::Canvas>();
        layer->AddComponent<Platform::HitTester>();
        // Only the unique_ptr moves into the engine; the scene object stays where it is, so layer
        // is still valid on the next line.
        scene = engine.Scenes().AddScene(std::move(built));
        root = layer->CreateChild("EscGame");
        main = root->AddComponent<EG::EscGameMain>();
        // The builders hook their parts onto main, so it must exist first. BuildDetail also writes
        // items->iDetail, so it has to come after BuildItems.
        BuildFlags();
        BuildViews();
        BuildItems();
        BuildDetail();
        BuildMessage();
    }
    // A test may have switched to another slot; setting the defaults again keeps that choice from
    // reaching the next test.
    ~ScreenRoom() { EG::GameDefaults::Set(false, 1); }

    // The constructor does not call this, so a test can still change flags, items or texts before
    // the game starts.
    void Init() { main->Init(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Frame(1 / 60.f);
    }
    // Rounds to the nearest frame instead of cutting off: 0.26 s is 15.6 frames, and adding 0.5
    // before the cast gives 16.
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    // These lookups take the plain id, such as "Main", not the object name "V__Main". The result
    // of GetUnit is used unchecked, so the id must be one that the builders made; Close has units
    // for A and B only.
    SceneObject* View(const std::string& id) const { return views->GetUnit(id)->GetObject(); }
    SceneObject* Item(const std::string& id) const { return items->GetUnit(id)->GetObject(); }
    SceneObject* Icon(const std::string& id) const { return Item(id)->FindChild("Icon"); }
    SceneObject* Close(const std::string& id) const { return detail->GetUnit(id)->GetObject(); }
    // An object without a Group gives false, the same answer as one whose Group blocks hits.
    static bool LetsHitsPass(const SceneObject* o) {
        const auto* group = o->GetComponent<Platform::Group>();
        return group && !group->blocksHits;
    }

    SaveTest::TempDataFolder data;
    AppTest::FakeOutput* output = nullptr;
    Platform::Engine engine;
    Platform::Scene* scene = nullptr;
    SceneObject* root = nullptr;
    EG::EscGameMain* main = nullptr;
    EG::FlagMain* flags = nullptr;
    EG::ViewMain* views = nullptr;
    Quince::ExViewScreenUI* viewScreen = nullptr;
    SceneObject* player = nullptr;
    EG::ItemMain* items = nullptr;
    Quince::ExItemListUI* list = nullptr;
    SceneObject* strip = nullptr;
    SceneObject* content = nullptr;
    EG::ItemDetail* detail = nullptr;
    Quince::ExMessageUI* message = nullptr;
    Platform::Text* line = nullptr;
    std::shared_ptr<Ember::ScriptableTextData> defaults = std::make_shared<Ember::ScriptableTextData>();

private:
    void BuildFlags() {
        SceneObject* object = root->CreateChild("Flags");
        flags = object->AddComponent<EG::FlagMain>();
        // BuildMessage names these same three ids, so a renamed flag must be changed in both
        // places.
        object->AddComponent<EG::ContentDefaultFlag>()->flags = {{"DidFirst", EG::FlagValueKind::Bool, "false"},
                                                                 {"LampOn", EG::FlagValueKind::Bool, "false"},
                                                                 {"Holding", EG::FlagValueKind::Text, ""}};
        main->flagMain = flags;
    }

    void BuildViews() {
        SceneObject* object = root->CreateChild("Views");
        views = object->AddComponent<EG::ViewMain>();
        main->viewMain = views;
        // The unit root is set before the View calls below, because they create their objects
        // under views->GetUnitRoot().
        object->AddComponent<EG::UnitGetter>()->unitRoot = object->CreateChild("Units");
        viewScreen = object->AddComponent<Quince::ExViewScreenUI>();
        player = object->CreateChild("Player");
        viewScreen->player = player;
        views->defaultView.SetID("Main");
        // The arguments are id, left, right and back. From Box, back leads to Drawer, back again
        // to Desk, and left from there to Main.
        View("Main", "Shelf", "Desk", "");
        View("Shelf", "", "Main", "");
        View("Desk", "Main", "", "");
        View("Drawer", "", "", "Desk");
        View("Box", "", "", "Drawer");
    }

    void View(const std::string& id, const std::string& l, const std::string& r, const std::string& b) {
        SceneObject* o = views->GetUnitRoot()->CreateChild("V__" + id);
        o->hasRect = true;
        o->rectSize = {1024, 1300};
        o->AddComponent<Platform::Group>();
        auto* unit = o->AddComponent<EG::ViewUnit>();
        unit->leftView.SetID(l);
        unit->rightView.SetID(r);
        unit->backView.SetID(b);
    }

    void BuildItems() {
        SceneObject* object = root->CreateChild("Items");
        items = object->AddComponent<EG::ItemMain>();
        main->itemMain = items;
        strip = object->CreateChild("Scroll");
        strip->hasRect = true;
        strip->rectSize = {400, 100};
        content = strip->CreateChild("Content");
        content->hasRect = true;
        // The items' unit root is the scrolled content itself, so the units made below are also
        // what the strip scrolls.
        object->AddComponent<EG::UnitGetter>()->unitRoot = content;
        list = object->AddComponent<Quince::ExItemListUI>();
        list->scroll = strip;
        list->content = content;
        list->obtainSpr1 = "pictures/burst1.svg";
        list->obtainSpr2 = "pictures/burst2.svg";
        list->obtainSpr3 = "pictures/burst3.svg";
        for (const char* id : {"A", "B", "C", "D", "E"}) {
            SceneObject* unit = content->CreateChild(std::string("I__") + id);
            unit->hasRect = true;
            unit->AddComponent<Platform::Image>();
            unit->AddComponent<EG::ItemUnit>();
            auto* look = unit->AddComponent<Quince::ExItemUnitUI>();
            look->selectSpr = "pictures/ring.svg";
            SceneObject* icon = unit->CreateChild("Icon");
            // A to D are finished here with a bare icon. E goes on to get Copy0 to Copy2 under its
            // icon, which show its amount.
            if (std::string(id) != "E") continue;
            look->useMultiple = true;
            for (int i = 0; i < 3; ++i) look->multipleObjs.push_back(icon->CreateChild("Copy" + std::to_string(i)));
        }
    }

    void BuildDetail() {
        SceneObject* object = root->CreateChild("Detail");
        detail = object->AddComponent<EG::ItemDetail>();
        items->iDetail = detail;
        object->AddComponent<EG::UnitGetter>()->unitRoot = object->CreateChild("Units");
        object->AddComponent<Quince::ExItemDetailUI>();
        detail->window = object->AddComponent<Ember::Viewer>();
        // The close-up window starts hidden, and the units added below sit inside the hidden
        // object.
        object->SetActive(false);
        for (const char* id : {"A", "B"})
            detail->GetUnitRoot()->CreateChild(std::string("D__") + id)->AddComponent<EG::ItemDetailUnit>();
    }

    void BuildMessage() {
        SceneObject* object = root->CreateChild("Message");
        main->messageMain = object->AddComponent<EG::MessageMain>();
        message = object->AddComponent<Quince::ExMessageUI>();
        line = object->CreateChild("Line")->AddComponent<Platform::Text>();
        message->messageBox = line;
        // The message screen gets the same object as the room's defaults field, so the rows pushed
        // below, and later changes by a test, reach it too.
        message->defaultMessage = defaults;
        message->doFirstThingFlag.SetID("DidFirst");
        message->room2LampOnFlag.SetID("LampOn");
        message->playerFlag.SetID("Holding");
        for (int i = 1; i <= 5; ++i) {
            const std::string id = std::to_string(i);
            // A row holds the id, the Japanese text and the English text, so id 3 reads "Default
            // 3" in English. Ids run from 1 to 5.
            defaults->items.push_back({id, "既定" + id, "Default " + id});
        }
    }
};

}  // namespace ScreenTest
