/*
 * Runs the save slot screen on a live scene over a temporary data folder, then checks the on/off
 * pattern of the widgets, the folders on disk and the player data. SlotScreen builds the whole
 * arrangement, so a tap on a title button goes through GameEntry to JsonSave and its widgets, and
 * the chosen slot comes back through the entry callback. A game occupies two folders, N and N + 2,
 * while the widgets show only N, so several tests check what becomes of the second folder. The
 * last test uses SlotPlayerData alone, without a screen.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/save/JsonSaveModel.h"
#include "app/slots/GameEntry.h"
#include "app/slots/JsonSave.h"
#include "app/slots/SaveSlotUI.h"
#include "app/slots/SlotPlayerData.h"
#include "app/touch/ETButton.h"
#include "app/viewer/Modal.h"
#include "app/viewer/TouchChoiceUI.h"
#include "app/viewer/Viewer.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/save/SaveTestSupport.h"

using namespace Ember;
using Platform::SceneObject;
namespace fs = std::filesystem;

namespace {

// The widget's elements in the order of the mode strings below.
constexpr int kElements = 14;
// Index i here is character i of every state string and elements[i] of a widget. Reordering the
// names means reordering those strings too: copyImg, for example, is index 6 and damagedImg is
// index 13.
const char* const kElementNames[kElements] = {"createBtn",  "loadBtn",       "overwriteBtn",  "newBtn",    "copyBtn",
                                              "deleteBtn",  "copyImg",       "pasteBtn",      "noDataImg", "playTime",
                                              "clearImage", "nowPlayingImg", "latestDataImg", "damagedImg"};

// A widget together with its elements, which belong to the live scene; copying this struct copies
// only pointers.
struct SlotWidget {
    SaveSlotUI* ui = nullptr;
    std::vector<SceneObject*> elements;  // by kElementNames

    // Gives one character per element: with only createBtn and newBtn on, the result is
    // "10010000000000".
    std::string States() const {
        std::string s;
        for (SceneObject* e : elements) s += e->ActiveSelf() ? '1' : '0';
        return s;
    }
    void SetAll(bool on) {
        for (SceneObject* e : elements) e->SetActive(on);
    }
    // Returns null for an unknown name. Callers use the result without a check, so names have to
    // be spelled as in kElementNames.
    SceneObject* Element(const std::string& name) const {
        for (int i = 0; i < kElements; ++i)
            if (name == kElementNames[i]) return elements[i];
        return nullptr;
    }
    // Goes through the live scene instead of calling the button's handler, so the tests turn the
    // screen on before they click.
    void Click(const std::string& button, AppTest::LiveScene& live) { live.Tap(*Element(button)); }
};

// One question with the parts a test needs: the viewer tells whether it is open, and Choose
// answers it without a tap. Choices count from 1, so Choose(1) runs ChoiceActions[0]. In these
// tests 1 confirms and 2 cancels.
struct ModalParts {
    Modal* modal = nullptr;
    TouchChoiceUI* choices = nullptr;
    Viewer* viewer = nullptr;
    void Choose(int n) { choices->ChoiceActions[n - 1](); }
};

// A slot screen of two widgets (slots 1 and 2, a game in folders N and N + 2), its
// four question modals and two notices, the player data beside it and the game entry.
class SlotScreen {
public:
    explicit SlotScreen(bool withPlayerData = true, std::vector<int> slotNos = {1, 2}) {
        SceneObject* screen = live.Rect("Screen", {}, {1000, 1800});
        screenViewer = screen->AddComponent<Viewer>();
        screenViewer->Init(nullptr);
        save = screen->AddComponent<JsonSave>();
        // Slot 1 is paired with folder 3 and slot 2 with folder 4. The numbers of the widgets must
        // not meet those of the pairs, which is why slots 1 and 2 work together but 1 and 3 do
        // not.
        save->pairedSlotOffset = 2;
        if (withPlayerData) playerData = screen->AddComponent<SlotPlayerData>();
        for (size_t i = 0; i < slotNos.size(); ++i) {
            widgets.push_back(MakeWidget(screen, slotNos[i], i));
            save->slots.push_back(widgets.back().ui);
        }
        overwrite = MakeModal("Overwrite");
        remove = MakeModal("Delete");
        paste = MakeModal("Paste");
        pasteOverwrite = MakeModal("PasteOverwrite");
        save->overwriteConfirmModal = overwrite.modal;
        save->deleteConfirmModal = remove.modal;
        save->pasteConfirmModal = paste.modal;
        save->pasteOverwriteConfirmModal = pasteOverwrite.modal;
        save->deleteCompleteModal = MakeNotice("Deleted");
        save->pasteCompleteModal = MakeNotice("Pasted");
        // Comes after the widgets, modals and notices are assigned, so that Init finds all of them
        // in place.
        save->Init();

        SceneObject* title = live.Rect("Title", {0, 0}, {10, 10});
        newGame = title->CreateChild("NewGame");
        loadGame = title->CreateChild("LoadGame");
        entry = title->AddComponent<GameEntry>();
        entry->newGameBtn = TouchActionGroup(BaseTouchAction::Click, live.Rect("NewGame", {-400, -850})->AddComponent<ETButton>());
        entry->loadGameBtn = TouchActionGroup(BaseTouchAction::Click, live.Rect("LoadGame", {400, -850})->AddComponent<ETButton>());
        entry->jsonSave = save;
        entry->jsonSaveViewer = screenViewer;
        // Stands in for starting the game: a choice is only written down, as "new 1" or "continue
        // 2". The lambda captures this, so a SlotScreen has to stay where it was built.
        entry->SetGameDefaultsAction([this](bool isContinue, int saveNo) {
            entries.push_back((isContinue ? "continue " : "new ") + std::to_string(saveNo));
        });
        entry->Init();
    }

    // Writes the file directly, past the record classes, so a test can put any text in it. The
    // folder has to be made first because opening a file for writing does not create folders.
    void MakeSlot(int slot, const std::string& file = "FlagData.json", const std::string& text = "{}") {
        data.Saves().CreateSlot(slot);
        SaveTest::WriteFile(data.Saves().SlotFolder(slot) + "/" + file, text);
    }
    // Gives "name=content" for each file, sorted because a directory is listed in no fixed order.
    // A folder that does not exist and an empty one both give an empty list, so tests that must
    // tell them apart also ask HasSlot.
    std::vector<std::string> Files(int slot) {
        std::vector<std::string> names;
        const std::string folder = data.Saves().SlotFolder(slot);
        if (!fs::is_directory(folder)) return names;
        for (const auto& e : fs::directory_iterator(folder))
            names.push_back(e.path().filename().string() + "=" + SaveTest::ReadFile(e.path().string()));
        std::sort(names.begin(), names.end());
        return names;
    }

    // Has to be declared before live, which takes its data store from here. Members are destroyed
    // in reverse order, so the scene is gone before the folder is removed.
    SaveTest::TempDataFolder data;
    AppTest::LiveScene live{"en", data.Shared()};
    Viewer* screenViewer;
    JsonSave* save;
    SlotPlayerData* playerData = nullptr;
    std::vector<SlotWidget> widgets;
    ModalParts overwrite, remove, paste, pasteOverwrite;
    GameEntry* entry;
    SceneObject* newGame;
    SceneObject* loadGame;
    std::vector<std::string> entries;

private:
    SlotWidget MakeWidget(SceneObject* screen, int slotNo, size_t row) {
        SlotWidget w;
        SceneObject* root = live.Rect("Slot" + std::to_string(slotNo), {0, 600.0f - 400 * row}, {900, 300}, screen);
        w.ui = root->AddComponent<SaveSlotUI>();
        w.ui->slotNo = slotNo;
        w.ui->useCopy = true;
        for (int i = 0; i < kElements; ++i) {
            // Elements are 60 wide and 70 apart, so neighbours do not overlap and a tap lands on
            // one button.
            SceneObject* e = live.Rect(kElementNames[i], {-420.0f + 70 * i, 0}, {60, 60}, root);
            w.elements.push_back(e);
        }
        auto button = [&](const char* name) { return w.Element(name)->AddComponent<ETButton>(); };
        w.ui->createBtn = button("createBtn");
        w.ui->loadBtn = button("loadBtn");
        w.ui->overwriteBtn = button("overwriteBtn");
        w.ui->newBtn = button("newBtn");
        w.ui->copyBtn = button("copyBtn");
        w.ui->deleteBtn = button("deleteBtn");
        w.ui->pasteBtn = button("pasteBtn");
        w.ui->copyImg = w.Element("copyImg");
        w.ui->noDataImg = w.Element("noDataImg");
        w.ui->playTime = w.Element("playTime");
        w.Element("playTime")->AddComponent<Platform::Text>();
        w.ui->clearImage = w.Element("clearImage");
        w.ui->nowPlayingImg = w.Element("nowPlayingImg");
        w.ui->latestDataImg = w.Element("latestDataImg");
        w.ui->damagedImg = w.Element("damagedImg");
        return w;
    }
    ModalParts MakeModal(const std::string& name) {
        ModalParts m;
        SceneObject* panel = live.Rect(name, {}, {10, 10});
        m.viewer = panel->AddComponent<Viewer>();
        m.choices = panel->AddComponent<TouchChoiceUI>();
        m.modal = panel->AddComponent<Modal>();
        m.viewer->Init(nullptr);
        m.modal->Init(nullptr);
        return m;
    }
    // A notice has a viewer but no choices: the tests only look at whether it is shown.
    Viewer* MakeNotice(const std::string& name) {
        auto* viewer = live.Rect(name, {}, {10, 10})->AddComponent<Viewer>();
        viewer->Init(nullptr);
        return viewer;
    }
};

std::string PlayTimeOf(const SlotWidget& w) { return w.Element("playTime")->GetComponent<Platform::Text>()->text; }

}  // namespace

// Each mode against the table: '1' on, '0' off, '-' kept as it was. Every mode runs
// once from all-on and once from all-off, so a kept element shows as both.
TEST(SaveSlotUITest, EveryModeSetsItsElementsAsTheTableSays) {
    SlotScreen s;
    SlotWidget& w = s.widgets[0];
    struct Case {
        const SaveSlotMode& mode;
        const char* states;  // createBtn .. damagedImg, with a record that is cleared, latest and damaged
    };
    // Read by column, Load turns on loadBtn, copyBtn and deleteBtn, keeps noDataImg, shows
    // playTime and clearImage, turns nowPlayingImg off, and shows latestDataImg and damagedImg.
    const Case cases[] = {
        {SaveSlotMode::Create, "10010000000000"},
        {SaveSlotMode::NoData, "00000000100000"},
        {SaveSlotMode::Overwrite, "01111100-11011"},
        {SaveSlotMode::Load, "01001100-11011"},
        {SaveSlotMode::CopySource, "01000010-11-11"},
        {SaveSlotMode::Paste, "0000000100-0-0"},
        {SaveSlotMode::OverwritePaste, "01000001-11011"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode.name);
        const std::string expected = c.states;
        for (bool before : {true, false}) {
            w.SetAll(before);
            // The record is 60 seconds long, cleared, latest and damaged, so a '0' in one of those
            // columns is the mode's own doing and not a lack of data.
            w.ui->SetMode(c.mode, {60, true, true, true});
            std::string want = expected;
            for (char& ch : want)
                if (ch == '-') ch = before ? '1' : '0';
            EXPECT_EQ(w.States(), want) << "from all " << (before ? "on" : "off");
        }
    }
}

// The exceptions to the table: without a new button, Overwrite also turns loadBtn off and Create
// leaves noDataImg as it was. Without copying, copyBtn is off even in modes that otherwise show
// it.
TEST(SaveSlotUITest, WidgetsWithoutANewButtonOrCopyKeepThoseElementsOff) {
    SlotScreen s;
    SlotWidget& w = s.widgets[0];
    w.ui->newBtn = nullptr;
    w.ui->useCopy = false;
    w.SetAll(true);
    w.ui->SetMode(SaveSlotMode::Overwrite);
    EXPECT_FALSE(w.Element("loadBtn")->ActiveSelf());
    EXPECT_FALSE(w.Element("copyBtn")->ActiveSelf());
    w.ui->SetMode(SaveSlotMode::Create);
    EXPECT_TRUE(w.Element("noDataImg")->ActiveSelf()) << "kept without a new button";
    w.ui->SetMode(SaveSlotMode::Load);
    EXPECT_FALSE(w.Element("copyBtn")->ActiveSelf());
}

TEST(SaveSlotUITest, PlayTimeShowsHoursAndMinutes) {
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the seconds are dropped, giving 01:02.
    // Hours may grow past two digits, and a negative time counts as zero.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {59, "00:00"}, {3725, "01:02"}, {36000, "10:00"}, {360000, "100:00"}, {-5, "00:00"},
    };
    for (auto [seconds, text] : cases) EXPECT_EQ(SaveSlotUI::PlayTimeText(seconds), text) << seconds;
}

TEST(SaveSlotUITest, NowPlayingReplacesTheLatestMarkOnlyWhenShown) {
    SlotScreen s;
    SlotWidget& w = s.widgets[0];
    w.ui->SetMode(SaveSlotMode::Load, {.isLatest = true});
    s.widgets[1].ui->SetMode(SaveSlotMode::Load);
    // The first widget shows the latest mark and swaps it for the playing mark. The second shows
    // no latest mark, so it gets no playing mark either.
    s.save->ShowNowPlaying();
    EXPECT_TRUE(w.Element("nowPlayingImg")->ActiveSelf());
    EXPECT_FALSE(w.Element("latestDataImg")->ActiveSelf());
    EXPECT_FALSE(s.widgets[1].Element("nowPlayingImg")->ActiveSelf());
}

TEST(GameEntryTest, FirstStartCreatesTheFirstSlotAndEntersWithoutTheScreen) {
    SlotScreen s;
    s.live.Tap(*s.entry->newGameBtn.GetSceneObject());
    EXPECT_EQ(s.entries, std::vector<std::string>{"new 1"});
    EXPECT_TRUE(s.data.Saves().HasSlot(1));
    EXPECT_FALSE(s.screenViewer->IsOn());
    EXPECT_TRUE(s.playerData->GetIsLatest(1));
}

TEST(GameEntryTest, NewGameOverASavedSlotAsksThenEmptiesBothFoldersOfTheGame) {
    SlotScreen s;
    s.MakeSlot(1);
    // Folder 3 is the second folder of slot 1's game and has no widget of its own.
    s.MakeSlot(3);
    s.playerData->SavePlayTime(1, 3725);
    s.playerData->SaveIsCleared(1, true);
    s.live.Tap(*s.entry->newGameBtn.GetSceneObject());
    ASSERT_TRUE(s.screenViewer->IsOn());
    EXPECT_TRUE(s.save->IsNewGameMode());
    SlotWidget& w = s.widgets[0];
    EXPECT_EQ(w.States().substr(0, 4), "0111") << "new, overwrite and load on";
    EXPECT_EQ(PlayTimeOf(w), "01:02");
    EXPECT_TRUE(w.Element("clearImage")->ActiveSelf());
    EXPECT_EQ(s.widgets[1].States().substr(0, 4), "1001") << "empty slot 2 offers create";

    w.Click("newBtn", s.live);
    ASSERT_TRUE(s.overwrite.viewer->IsOn());
    EXPECT_TRUE(s.entries.empty());
    // Cancelling closes the question and keeps the file. newBtn and overwriteBtn lead to the same
    // question, so the test cancels through one and confirms through the other.
    s.overwrite.Choose(2);
    EXPECT_FALSE(s.overwrite.viewer->IsOn());
    EXPECT_EQ(s.Files(1).size(), 1u);

    w.Click("overwriteBtn", s.live);
    s.overwrite.Choose(1);
    EXPECT_EQ(s.entries, std::vector<std::string>{"new 1"});
    // The first folder exists again but is empty, ready for the new game; the second is removed
    // altogether.
    EXPECT_TRUE(s.data.Saves().HasSlot(1));
    EXPECT_TRUE(s.Files(1).empty());
    EXPECT_FALSE(s.data.Saves().HasSlot(3)) << "the second room's folder of the old game";
    EXPECT_EQ(s.playerData->GetPlayTime(1), 0);
    EXPECT_FALSE(s.playerData->GetIsCleared(1));
}

TEST(GameEntryTest, CreatingASlotClearsASecondFolderLeftWithoutItsFirst) {
    SlotScreen s;
    // Slot 1 is there so that the new game button opens the screen instead of starting slot 1 at
    // once. Folder 4 without folder 2 is a leftover that would otherwise become part of the new
    // game in slot 2.
    s.MakeSlot(1);
    s.MakeSlot(4);
    s.live.Tap(*s.entry->newGameBtn.GetSceneObject());
    s.widgets[1].Click("createBtn", s.live);
    EXPECT_EQ(s.entries, std::vector<std::string>{"new 2"});
    EXPECT_TRUE(s.data.Saves().HasSlot(2));
    EXPECT_FALSE(s.data.Saves().HasSlot(4));
}

TEST(GameEntryTest, LoadGameOpensTheScreenAlsoWithoutDataAndContinuesAChosenSlot) {
    SlotScreen s;
    s.live.Tap(*s.entry->loadGameBtn.GetSceneObject());
    EXPECT_TRUE(s.screenViewer->IsOn());
    for (const SlotWidget& w : s.widgets) EXPECT_EQ(w.States(), "00000000100000");

    s.MakeSlot(2);
    // The slot was made after the widgets were set, so the load screen is opened again to pick it
    // up.
    s.entry->StartLoadGame();
    s.widgets[1].Click("loadBtn", s.live);
    EXPECT_EQ(s.entries, std::vector<std::string>{"continue 2"});
    EXPECT_TRUE(s.playerData->GetIsLatest(2));
    EXPECT_FALSE(s.playerData->GetIsLatest(1));
}

TEST(JsonSaveTest, DeletingASlotRemovesBothFoldersAndShowsTheModesEmptySlot) {
    for (bool newGameMode : {false, true}) {
        SCOPED_TRACE(newGameMode ? "new game mode" : "load game mode");
        SlotScreen s;
        s.MakeSlot(1);
        s.MakeSlot(3);
        s.playerData->SavePlayTime(1, 100);
        // The mode decides what the emptied widget shows: new game mode offers to create a slot,
        // load game mode only says there is no data.
        newGameMode ? s.save->SetNewGameMode() : s.save->SetLoadGameMode();
        s.screenViewer->DisplayOn();
        s.widgets[0].Click("deleteBtn", s.live);
        ASSERT_TRUE(s.remove.viewer->IsOn());
        s.remove.Choose(1);
        EXPECT_FALSE(s.remove.viewer->IsOn());
        EXPECT_TRUE(s.save->deleteCompleteModal->IsOn());
        EXPECT_FALSE(s.data.Saves().HasSlot(1));
        EXPECT_FALSE(s.data.Saves().HasSlot(3));
        EXPECT_EQ(s.playerData->GetPlayTime(1), 0);
        EXPECT_EQ(s.widgets[0].States(), newGameMode ? "10010000000000" : "00000000100000");
    }
}

TEST(JsonSaveTest, PasteIntoAnEmptySlotCopiesBothFoldersAndThePlayerData) {
    SlotScreen s;
    s.MakeSlot(1, "FlagData.json", R"({"binary":"room1","saveSlotNo":1})");
    s.MakeSlot(3, "FlagData.json", R"({"binary":"room2","saveSlotNo":3})");
    s.playerData->SavePlayTime(1, 7200);
    s.playerData->SaveIsCleared(1, true);
    s.playerData->SaveIsLatest(1);
    std::vector<std::string> done;
    s.save->SetPasteCompleteAction([&](int from, int to) { done.push_back(std::to_string(from) + ">" + std::to_string(to)); });
    s.save->SetLoadGameMode();
    s.screenViewer->DisplayOn();

    s.widgets[0].Click("copyBtn", s.live);
    EXPECT_EQ(s.save->GetCopySlot(), 1);
    EXPECT_TRUE(s.widgets[0].Element("copyImg")->ActiveSelf());
    EXPECT_TRUE(s.widgets[1].Element("pasteBtn")->ActiveSelf());
    s.widgets[1].Click("pasteBtn", s.live);
    ASSERT_TRUE(s.paste.viewer->IsOn());
    EXPECT_FALSE(s.pasteOverwrite.viewer->IsOn());
    s.paste.Choose(1);

    // The copies match byte for byte, so the saveSlotNo inside the file keeps the number of the
    // source slot.
    EXPECT_EQ(s.Files(2), s.Files(1));
    EXPECT_EQ(s.Files(4), s.Files(3));
    EXPECT_EQ(done, std::vector<std::string>{"1>2"});
    EXPECT_TRUE(s.save->pasteCompleteModal->IsOn());
    // Damaged too: the flag records of this fixture are stand-ins that do not read.
    EXPECT_EQ(s.save->IsDamaged(2), s.save->IsDamaged(1));
    // This is the Load row with the latest mark off: play time and the cleared mark are copied,
    // but being latest stays with slot 1. 7200 seconds show as 02:00.
    EXPECT_EQ(s.widgets[1].States(), "01001100011001") << "back in load mode, cleared, not latest";
    EXPECT_EQ(PlayTimeOf(s.widgets[1]), "02:00");
    EXPECT_TRUE(s.playerData->GetIsLatest(1));
}

TEST(JsonSaveTest, PasteOverAnExistingGameAsksTheOverwriteQuestionAndLeavesNoStaleSecondFolder) {
    SlotScreen s;
    s.MakeSlot(1, "FlagData.json", "source");
    s.MakeSlot(2, "ItemData.json", "old");
    s.MakeSlot(4, "ItemData.json", "old room 2");
    std::vector<std::string> done;
    s.save->SetPasteOverwriteCompleteAction([&](int from, int to) { done.push_back(std::to_string(from) + ">" + std::to_string(to)); });
    s.save->SetNewGameMode();
    // Calls the steps directly instead of tapping, so the screen need not be on.
    s.save->CopySlot(1);
    s.save->ConfirmPaste(2);
    ASSERT_TRUE(s.pasteOverwrite.viewer->IsOn());
    EXPECT_FALSE(s.paste.viewer->IsOn());
    s.pasteOverwrite.Choose(1);
    // The old ItemData.json is gone, so the paste replaces the folder rather than merging into it.
    // Folder 4 must go too, or the pasted game would carry on with the old game's second room.
    EXPECT_EQ(s.Files(2), std::vector<std::string>{"FlagData.json=source"});
    EXPECT_FALSE(s.data.Saves().HasSlot(4)) << "slot 1's game has no second folder yet";
    EXPECT_EQ(done, std::vector<std::string>{"1>2"});
    EXPECT_TRUE(s.save->IsNewGameMode());
}

TEST(JsonSaveTest, ACancelledPasteLeavesTheScreenInPasteMode) {
    SlotScreen s;
    s.MakeSlot(1);
    s.save->SetLoadGameMode();
    s.save->CopySlot(1);
    s.save->ConfirmPaste(2);
    s.paste.Choose(2);
    EXPECT_FALSE(s.data.Saves().HasSlot(2));
    EXPECT_TRUE(s.widgets[1].Element("pasteBtn")->ActiveSelf());
}

TEST(JsonSaveTest, WithoutPlayerDataSlotsShowNoTimeNoClearNoLatest) {
    SlotScreen s(/*withPlayerData=*/false);
    s.MakeSlot(1);
    EXPECT_TRUE(s.save->UnattachPlayerData());
    s.save->SetLoadGameMode();
    // Without player data the time falls back to zero instead of staying blank.
    EXPECT_EQ(PlayTimeOf(s.widgets[0]), "00:00");
    EXPECT_FALSE(s.widgets[0].Element("clearImage")->ActiveSelf());
    EXPECT_FALSE(s.widgets[0].Element("latestDataImg")->ActiveSelf());
}

TEST(JsonSaveTest, EveryModeOfTheScreenMarksADamagedGameAndOnlyIt) {
    Platform::LogCapture log;
    SlotScreen s;
    s.MakeSlot(1);
    // The text breaks off after the key, so it cannot be parsed. One such record is enough to mark
    // the game.
    SaveTest::WriteFile(s.data.Saves().SlotFolder(1) + "/ViewData.json", "{\"data\":");
    s.MakeSlot(2);
    const std::pair<const char*, std::function<void()>> screens[] = {
        {"load game", [&] { s.save->SetLoadGameMode(); }},
        {"new game", [&] { s.save->SetNewGameMode(); }},
        {"paste from the damaged one", [&] { s.save->SetPasteMode(1); }},
        {"paste onto the damaged one", [&] { s.save->SetPasteMode(2); }},
    };
    for (const auto& [screen, open] : screens) {
        SCOPED_TRACE(screen);
        // Everything starts on, so the healthy slot passes only if the mode really turns its mark
        // off.
        for (SlotWidget& w : s.widgets) w.SetAll(true);
        open();
        EXPECT_TRUE(s.widgets[0].Element("damagedImg")->ActiveSelf());
        EXPECT_FALSE(s.widgets[1].Element("damagedImg")->ActiveSelf());
    }
}

TEST(JsonSaveTest, WidgetSlotsThatAreAnotherGamesSecondFolderAreReported) {
    // Has to exist before the screen is built, because the clash is reported during construction:
    // slot 1 plus the offset of 2 is 3.
    Platform::LogCapture log;
    SlotScreen s(true, {1, 3});
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "slot 3 is also the second folder of slot 1"));
}

TEST(SlotPlayerDataTest, KeepsEachSlotApartAndSurvivesADamagedFile) {
    SaveTest::TempDataFolder data;
    SlotPlayerData players(data.Store());
    EXPECT_EQ(players.GetPlayTime(1), 0);
    players.SavePlayTime(1, 90);
    players.AddPlayTime(1, 15);
    players.SaveIsCleared(2, true);
    players.SaveIsLatest(2);
    EXPECT_EQ(players.GetPlayTime(1), 105);
    EXPECT_FALSE(players.GetIsCleared(1));
    EXPECT_TRUE(players.GetIsCleared(2));
    EXPECT_TRUE(players.GetIsLatest(2));
    players.DeleteData(2);
    EXPECT_FALSE(players.GetIsCleared(2));
    EXPECT_FALSE(players.GetIsLatest(2));
    EXPECT_EQ(players.GetPlayTime(1), 105);

    // Replaces the file behind the object's back. The play time drops from 105 to 0, which shows
    // that values are read from the file again and not kept in memory.
    SaveTest::WriteFile(SlotPlayerData::FilePath(data.Store()), "{\"slots\":");
    Platform::LogCapture log;
    EXPECT_EQ(players.GetPlayTime(1), 0);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "PlayerData.json is damaged"));
    players.SavePlayTime(1, 5);
    EXPECT_EQ(players.GetPlayTime(1), 5);
    // Saving works again after the damage, and the unreadable text is kept beside the file under
    // the added ending.
    EXPECT_EQ(SaveTest::ReadFile(SlotPlayerData::FilePath(data.Store()) + ".damaged"), "{\"slots\":");
}
