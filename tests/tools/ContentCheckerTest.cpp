// The content checker over a copy of the story content with one authoring mistake
// planted at a time: each must fail the check at the file and line that hold the
// faulty text. The copy is made once; each case edits one line and puts it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentRoot.h"
#include "platform/log/Log.h"

namespace {

namespace fs = std::filesystem;

// TWOROOMS_TESTS_DIR has to be a string literal defined by the build. The result keeps its "/.."
// unresolved, which the file system follows when the folder is copied or read.
const std::string kContentDir = std::string(TWOROOMS_TESTS_DIR) + "/../content";
using Platform::ContentProblem;
using Platform::Severity;

// One edit and the problem it must bring. The members from `atFile` on have defaults, so an entry
// whose problem lies on the edited line can end after `message`.
struct PlantedMistake {
    const char* name;
    const char* file;     // content path of the file to edit
    const char* anchor;   // the edit is on the first line holding `find` at or after this text
    const char* find;
    const char* replace;  // replaces `find` in that line; "" deletes the line
    const char* message;  // a part of the expected problem
    // Where the problem is expected: the first line holding `atFind` at or after
    // `atAnchor` in `atFile`; all empty: the edited line.
    const char* atFile = "";
    // Both texts are looked up in the edited content, not in the original, so they must still be
    // there once the edit is made.
    const char* atAnchor = "";
    const char* atFind = "";
    // With this set, `find` serves only to locate the line and nothing of the old line is kept.
    bool wholeLine = false;  // `replace` is the whole new line
};

// An entry with an empty `replace` takes a needed line away, so the problem is expected at a line
// that stays: without its abortUnlocker line, the mistake is reported at "useUnlock: true". The
// SwapThatRunsItself entry has a line break in `replace`, so one line of the file becomes two. Its
// message holds SW__DrawerA, the name after the template's ${letter} is filled in.
const PlantedMistake kMistakes[] = {
    {"FlagKeyOfAGameGimmick", "scenes/templates/stage3_room1.yaml", "scratchCardFlag", "scratchCardFlag: ScratchCard",
     "scratchCardFlag: ScrachCard", "flag key 'ScrachCard' is not in the default table"},
    {"FlagKeyOfTheWrongType", "scenes/templates/stage3_room1.yaml", "scratchCardFlag", "scratchCardFlag: ScratchCard",
     "scratchCardFlag: PagerPictureS1", "holds a text in the default table, a boolean is read"},
    {"PicturePath", "scenes/templates/stage4_room1.yaml", "hexbarbox_closed.svg", "hexbarbox_closed.svg",
     "hexbarbox_clsoed.svg", "no picture path file 'pictures/room1/hexbarbox_clsoed.svg'"},
    {"SoundPath", "scenes/templates/story_room.yaml", "obtainSE", "se_get_item.wav", "se_get_itme.wav",
     "no sound path file 'sounds/se_get_itme.wav'"},
    {"TemplateParameter", "scenes/templates/story_room.yaml", "StoryView:", "${picture}", "${pictrue}",
     "template parameter 'pictrue' is not defined"},
    {"DefaultView", "scenes/Room1Scene.yaml", "defaultView", "defaultView: Desk", "defaultView: Deks",
     "no view unit V__Deks"},
    {"NeighbourView", "scenes/templates/room1_views.yaml", "id: Desk", "left: Bed", "left: Bedd", "no view unit V__Bedd"},
    {"MoveViewToUnknownView", "scenes/TestRoomScene.yaml", "call: MoveViewTo", "arg: Drawer", "arg: Drawr",
     "no view unit V__Drawr"},
    {"ObtainOneUnknownItem", "scenes/TestRoomScene.yaml", "call: ObtainOne", "arg: Key", "arg: Kye",
     "no item unit IT__Kye"},
    {"DiscardUnknownItem", "scenes/templates/stage6_room2.yaml", "discardItems", "itemID: Tray", "itemID: Tary",
     "no item unit IT__Tary"},
    {"UnlockerModeWithoutUnlocker", "scenes/templates/stage4_room1.yaml", "useUnlock: true", "abortUnlocker", "",
     "useUnlock is on but abortUnlocker names no UnlockerGimmick", "scenes/templates/stage4_room1.yaml",
     "useUnlock: true", "useUnlock: true"},
    {"InputLengthZero", "scenes/templates/room2_views.yaml", "inputLength", "inputLength: 4", "inputLength: 0",
     "inputLength 0 keeps no symbol"},
    {"SwapGimmickOnOneSideOnly", "scenes/templates/stage3_room1.yaml", "name: \"SW__Drawer${letter}Open\"",
     "- SwapGimmick", "", "has no SwapGimmick, its pare", "scenes/templates/stage3_room1.yaml",
     "name: \"SW__Drawer${letter}Open\"", "- Swapper:"},
    {"CabinetWith24Drawers", "scenes/templates/stage3_room1.yaml", "doors:", "DrawerF/SW__DrawerF#SwapGimmick", "",
     "doors names 24 drawers, the cabinet has 25", "scenes/templates/stage3_room1.yaml", "doors:", "- ../DrawerA/"},
    {"LengthThatIsNotANumber", "scenes/templates/stage3_room1.yaml", "abortFlagEqualGroup",
     "{ valueBoolL: UnlockGridDrawer, valueBoolR: false }",
     "{ type: LengthS, lengthStringL: PagerPictureS1, lengthStringR: four }", "'four' is not a whole number"},
    {"MoveViewWithoutView", "scenes/templates/stage7_room1.yaml", "moveView: true", "viewID: Porch", "",
     "moveView is on but viewID names no view", "scenes/templates/stage7_room1.yaml", "moveView: true", "moveView: true"},
    {"ShowDetailWithoutItem", "scenes/templates/stage6_room2.yaml", "showDetail: true", "showDetailItem", "",
     "showDetail is on but showDetailItem names no item", "scenes/templates/stage6_room2.yaml", "showDetail: true",
     "showDetail: true"},
    {"SwapThatRunsItself", "scenes/templates/stage3_room1.yaml", "name: \"SW__Drawer${letter}\"", "- SwapGimmick",
     "- SwapGimmick\n            - GimmickPost: { swap: true, swapGimmick: .#SwapGimmick }",
     "gimmicks trigger one another in a loop: SW__DrawerA -> SW__DrawerA", "scenes/templates/stage3_room1.yaml",
     "name: \"SW__Drawer${letter}\"", "name: \"SW__Drawer${letter}\""},
    {"TextWithoutEnglish", "texts/room1/aircon_no_battery.yaml", "ID: \"1\"", "ID: \"1\"",
     "  - { ID: \"1\", strJP: \"何も起きない。\" }", "text '1' of texts/room1/aircon_no_battery.yaml has no English text",
     "", "", "", true},
    {"MessageTableWithoutOne", "texts/room1/aircon_first.yaml", "ID: \"1\"", "ID: \"1\"", "ID: \"2\"",
     "message table texts/room1/aircon_first.yaml has no text with ID \"1\"", "scenes/templates/stage4_room1.yaml",
     "aircon_first.yaml", "aircon_first.yaml"},
    {"FieldTypoInATemplate", "scenes/templates/story_room.yaml", "StoryView:", "stepAudio", "stepAudoi",
     "unknown field 'stepAudoi' (component ViewUnit; used by scenes/templates/room1_views.yaml:"},
};

// Binary mode keeps the bytes as they are, so writing the result back restores the file exactly. A
// file that cannot be opened gives an empty text.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Replaces the whole file. The temporary stream is destroyed at the end of the statement, which
// flushes and closes the file before the checker reads it.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Splits at line feeds and drops them. A final line feed adds no empty line: "a\nb\n" and "a\nb"
// both give two lines, so the number of lines is also the number of the last one.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The 1-based line holding `find` at or after the first line holding `anchor`; 0 when none.
int LineOf(const std::vector<std::string>& lines, const std::string& anchor, const std::string& find) {
    // The search stops on the anchor line itself, so `find` may be on the same line as `anchor`.
    // When no line holds the anchor, i ends at the size and the second loop does not run.
    size_t i = 0;
    while (i < lines.size() && lines[i].find(anchor) == std::string::npos) ++i;
    // Goes on from the anchor line instead of the top, which is what lets an entry pick one of
    // several lines holding the same text.
    for (; i < lines.size(); ++i)
        if (lines[i].find(find) != std::string::npos) return static_cast<int>(i) + 1;
    // Line numbers start at 1, so 0 cannot be mistaken for a real line.
    return 0;
}

// One indented line per problem, for the failure messages, so that a failing check shows what the
// checker did report.
std::string Texts(const std::vector<ContentProblem>& problems) {
    std::string all;
    for (const ContentProblem& p : problems) all += "  " + p.Text() + "\n";
    return all;
}

// GoogleTest makes a new fixture object for each test, so the copy of the content is held in a
// static member. The tests share it, and each one that edits a file must write the original text
// back before it ends.
class ContentCheckerTest : public ::testing::Test {
protected:
    // Runs once, before the first test of the suite, so the content is copied a single time.
    static void SetUpTestSuite() {
        Platform::Log::SetQuiet(true);
        copy_ = new fs::path(UniqueTestFolder("content-check"));
        // fs::copy fails on a file that already exists unless told to overwrite or skip it, so
        // leftovers are cleared first. Removing a folder that does not exist is no error.
        fs::remove_all(*copy_);
        // Without the recursive option the nested folders, such as scenes/templates, would not be
        // copied with their files.
        fs::copy(kContentDir, *copy_, fs::copy_options::recursive);
    }
    static void TearDownTestSuite() {
        // The content root is set to the real content before the copy is deleted, so that it
        // cannot be left naming a folder that is gone.
        Platform::ContentRoot::SetFolder(kContentDir);
        fs::remove_all(*copy_);
        // The path is still needed to remove the folder, so it is freed last.
        delete copy_;
    }
    // Keeps the errors in the order the checker gave them and drops warnings and notes, which the
    // tests on planted mistakes do not judge.
    static std::vector<ContentProblem> Errors(const std::vector<ContentProblem>& problems) {
        std::vector<ContentProblem> errors;
        for (const ContentProblem& p : problems)
            if (p.severity == Severity::Error) errors.push_back(p);
        return errors;
    }
    // Null until SetUpTestSuite has run. It belongs to the suite, which frees it in
    // TearDownTestSuite.
    static fs::path* copy_;
};
fs::path* ContentCheckerTest::copy_ = nullptr;

// The list is not filtered, so a single warning or note fails this test too. It reads the shared
// copy, and so also depends on the other tests putting their edits back.
TEST_F(ContentCheckerTest, TheStoryContentChecksClean) {
    auto problems = Platform::ContentCheck::Run(copy_->string());
    EXPECT_TRUE(problems.empty()) << Texts(problems);
}

// For each entry: find the line, write the edited file, work out where the problem should be, run
// the checker, restore the file, then compare.
TEST_F(ContentCheckerTest, EachPlantedMistakeFailsAtItsFileAndLine) {
    for (const PlantedMistake& mistake : kMistakes) {
        // Adds the entry's name to a failure message, as the entries share the same assertions.
        SCOPED_TRACE(mistake.name);
        const fs::path file = *copy_ / mistake.file;
        // The untouched text is kept for the restore. Joining `lines` again would not do, since it
        // ends the last line with a line feed whether or not the original had one.
        const std::string original = ReadFile(file);
        std::vector<std::string> lines = Lines(original);
        int edited = LineOf(lines, mistake.anchor, mistake.find);
        // Stops the whole test, later entries included, when the content was reworded and the edit
        // has no target. Nothing has been written yet, so the copy is still intact.
        ASSERT_GT(edited, 0) << "the content no longer holds " << mistake.find;
        std::string text;
        std::string& line = lines[edited - 1];
        // There are three ways to edit: put in a whole new line, replace the first `find` in the
        // line, or, with an empty `replace`, leave the line alone here and let the loop below skip
        // it.
        if (mistake.wholeLine) line = mistake.replace;
        else if (*mistake.replace) line.replace(line.find(mistake.find), std::string(mistake.find).size(), mistake.replace);
        for (size_t i = 0; i < lines.size(); ++i)
            if (static_cast<int>(i) + 1 != edited || *mistake.replace) text += lines[i] + "\n";
        WriteFile(file, text);
        // Tests the first character: an empty `atFile` means the problem belongs on the edited
        // line.
        const bool elsewhere = *mistake.atFile;
        const std::string atFile = elsewhere ? mistake.atFile : mistake.file;
        // Read back from the edited file, because a deleted or added line shifts the numbers below
        // it. This has to come after the edit is written and before the original is restored.
        const int atLine = elsewhere ? LineOf(Lines(ReadFile(*copy_ / atFile)), mistake.atAnchor, mistake.atFind) : edited;

        auto errors = Errors(Platform::ContentCheck::Run(copy_->string()));
        // Restored before anything is judged, so a failed expectation still leaves clean content
        // for the next entry.
        WriteFile(file, original);

        // One error has to match in file, line and text together. Other errors beside it are
        // allowed, as one mistake can upset more than one check.
        bool found = false;
        for (const ContentProblem& p : errors)
            found = found || (p.file == atFile && p.line == atLine && p.Text().find(mistake.message) != std::string::npos);
        EXPECT_TRUE(found) << "wanted " << atFile << ":" << atLine << ": ..." << mistake.message << "\ngot\n" << Texts(errors);
    }
}

// A fault in a template is one problem, with the first use and the count of the others.
TEST_F(ContentCheckerTest, AFaultInATemplateIsReportedOnceWithItsUses) {
    const fs::path file = *copy_ / "scenes/templates/story_room.yaml";
    const std::string original = ReadFile(file);
    std::string text = original;
    // Both spellings have 9 letters, and only the first occurrence in the file changes. If the
    // word were gone, find would give npos and replace would throw std::out_of_range, so the test
    // cannot pass without its mistake.
    text.replace(text.find("stepAudio"), 9, "stepAudoi");
    WriteFile(file, text);
    auto errors = Errors(Platform::ContentCheck::Run(copy_->string()));
    WriteFile(file, original);
    // An ASSERT, because the next line reads errors[0]. Warnings and notes have been filtered out
    // and do not count here.
    ASSERT_EQ(errors.size(), 1u) << Texts(errors);
    // `moreUses` counts the uses beyond the one named in the problem, so at least 11 more are
    // expected. The exact number is left open, since it changes with the story content.
    EXPECT_GT(errors[0].moreUses, 10) << errors[0].Text();
}

// A scene that does not build is its own problem; the sweeps over the whole content
// (flags nothing uses, templates nothing uses) say they were skipped instead of
// blaming what the scene would have used.
TEST_F(ContentCheckerTest, ASceneThatFailsToBuildIsReportedOnce) {
    const fs::path file = *copy_ / "scenes/Room2Scene.yaml";
    const std::string original = ReadFile(file);
    // The key lands on a line of its own only if the scene file ends with a line feed. It has no
    // indent, so it is a key of the scene's top level.
    WriteFile(file, original + "unexpected: 1\n");
    auto problems = Platform::ContentCheck::Run(copy_->string());
    WriteFile(file, original);
    const int line = static_cast<int>(Lines(original).size()) + 1;
    // Taken without the Errors filter, because the second problem is a note. The order counts as
    // well: first the scene that failed, then the skipped sweeps.
    ASSERT_EQ(problems.size(), 2u) << Texts(problems);
    EXPECT_EQ(problems[0].Text(), "scenes/Room2Scene.yaml:" + std::to_string(line) + ": unknown key 'unexpected'");
    EXPECT_EQ(problems[1].severity, Severity::Note);
    EXPECT_NE(problems[1].Text().find("skipped: 1 scene did not build"), std::string::npos);
}

TEST_F(ContentCheckerTest, UnusedTemplatesAndParametersAreWarnings) {
    const fs::path file = *copy_ / "scenes/templates/story_room.yaml";
    const std::string original = ReadFile(file);
    std::string text = original;
    // The 19 characters replaced are exactly the text searched for. The first match has to lie in
    // StoryView, since the warning expected below names that template.
    text.replace(text.find("params: { id: Main,"), 19, "params: { spare: 1, id: Main,");
    // The two spaces of indent make Forgotten a neighbour of the templates before it, provided the
    // file ends inside their list and with a line feed.
    text += "  Forgotten:\n    object: { name: Forgotten }\n";
    WriteFile(file, text);
    auto problems = Platform::ContentCheck::Run(copy_->string());
    WriteFile(file, original);
    std::vector<std::string> warnings;
    for (const ContentProblem& p : problems) {
        // An error or a note among the problems fails here, and its text still goes into the list
        // compared at the end.
        EXPECT_EQ(p.severity, Severity::Warning) << p.Text();
        warnings.push_back(p.Text());
    }
    // Searched in the edited text held in memory, so it does not matter that the file has been
    // restored by now.
    const int params = LineOf(Lines(text), "StoryView:", "spare: 1");
    const int forgotten = LineOf(Lines(text), "Forgotten:", "Forgotten:");
    // Comparing whole lists checks the number and order of the warnings too: the unused parameter
    // comes before the unused template, which stands further down the file.
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "scenes/templates/story_room.yaml:" + std::to_string(params) +
                                ": warning: template 'StoryView': parameter 'spare' is not used",
                            "scenes/templates/story_room.yaml:" + std::to_string(forgotten) +
                                ": warning: template 'Forgotten' is used by no scene"}));
}

// A view with a drawer locked by a flag, written from docs/content-reference.md alone.
constexpr const char* kLockedDrawerScene = R"(scene: DrawerScene
objects:
  - name: EscGame
    components:
      - EscGameMain: { flagMain: Flags#FlagMain, viewMain: Views#ViewMain }
    children:
      - name: Flags
        components:
          - FlagMain
          - ContentDefaultFlag:
              flags: [ { key: DrawerOpen, kind: Bool, value: "false" }, { key: KeyUsed, kind: Bool, value: "false" } ]
      - name: Views
        components:
          - ViewMain: { defaultView: Desk }
        children:
          - name: V__Desk
            rect: { size: [1024, 1400] }
            components:
              - ViewUnit
            children:
              - name: Drawer
                children:
                  - name: SW__Closed
                    rect: { size: [300, 120] }
                    components:
                      - Image: { color: "#806040" }
                      - Swapper: { pare: ../SW__Open#Swapper, isOff: true }
                      - SwapGimmick: { priorityFlag: DrawerOpen, autoUpdatePriorityFlag: true }
                      - GimmickLock:
                          useFlag: true
                          abortFlagEqualGroup: { groups: [ { valueBoolL: KeyUsed, valueBoolR: false } ] }
                  - name: SW__Open
                    rect: { size: [300, 200] }
                    components:
                      - Image: { color: "#a08060" }
                      - Swapper: { pare: ../SW__Closed#Swapper }
                      - SwapGimmick
)";

// Uses a content folder of its own holding nothing but one scene, so the scene must check without
// templates, texts or pictures from the story. It needs no fixture, as it does not touch the
// shared copy.
TEST(ContentCheckerReferenceTest, AViewWithALockedDrawerChecksCleanAndItsMistakesDoNot) {
    Platform::Log::SetQuiet(true);
    const fs::path folder = UniqueTestFolder("drawer");
    fs::create_directories(folder / "scenes");
    // `problem` is a part of the expected text. When it is empty, the scene must bring no problem.
    struct Edit {
        const char* find;  // replaced at its last place in the scene; empty: the scene as written
        const char* replace;
        const char* problem;
    };
    // The last entry removes the SwapGimmick of SW__Open. Its text ends in a line feed right after
    // the name, so it cannot match the one of SW__Closed, which goes on with a colon and settings.
    const Edit kEdits[] = {
        {"", "", ""},
        {"valueBoolL: KeyUsed", "valueBoolL: KeyUssed", "flag key 'KeyUssed' is not in the default table"},
        {"defaultView: Desk", "defaultView: Dsek", "no view unit V__Dsek"},
        {"                      - SwapGimmick\n", "", "has no SwapGimmick, its pare"},
    };
    for (const Edit& edit : kEdits) {
        SCOPED_TRACE(edit.problem);
        std::string text = kLockedDrawerScene;
        // Each entry starts again from the scene as written, so the mistakes do not add up.
        if (*edit.find) text.replace(text.rfind(edit.find), std::string(edit.find).size(), edit.replace);
        WriteFile(folder / "scenes/DrawerScene.yaml", text);
        auto problems = Platform::ContentCheck::Run(folder.string());
        // Comes before the size check below, which would demand a problem from the correct scene.
        if (!*edit.problem) {
            EXPECT_TRUE(problems.empty()) << Texts(problems);
            continue;
        }
        // Warnings and notes count here, so each mistake must bring its one problem and nothing
        // beside it.
        ASSERT_EQ(problems.size(), 1u) << Texts(problems);
        EXPECT_NE(problems[0].Text().find(edit.problem), std::string::npos) << problems[0].Text();
    }
    // Other tests in the same process may read the real content, so the root must not go on naming
    // the folder removed next.
    Platform::ContentRoot::SetFolder(kContentDir);
    fs::remove_all(folder);
}

}  // namespace
