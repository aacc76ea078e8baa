/*
 * Checks how text is looked up by id, from item tables and from CSV text, and how the two localize
 * viewers put it on screen. The lookup tests work on plain values and pin down the edge cases:
 * duplicate ids, missing ids, odd line ends and spaces. The viewer tests build pairs of text
 * objects in a LocalizeScene with a given language, assign items, call Localize and check that
 * both texts are filled while one object of the pair is active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/text/CSVLocalizeViewer.h"
#include "app/text/CsvText.h"
#include "app/text/ScriptableTextData.h"
#include "app/text/TextAsset.h"
#include "app/text/TextDataLocalizeViewer.h"
#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "tests/app/AppTestSupport.h"

using namespace Ember;
using Platform::SceneObject;

namespace {

ScriptableTextData Table(std::vector<TextDataItem> items) {
    ScriptableTextData table;
    table.items = std::move(items);
    return table;
}

}  // namespace

TEST(ScriptableTextDataTest, TheLastItemOfAnIdWinsAndDuplicatesAreReportedOnce) {
    // The two items with id "1" are deliberately not adjacent, so the later one must win across
    // another item.
    ScriptableTextData table = Table({{"1", "あ", "a"}, {"2", "う", "u"}, {"1", "い", "i"}});
    EXPECT_EQ(table.GetTextJP("1"), "い");
    EXPECT_EQ(table.GetTextEN("1"), "i");
    EXPECT_EQ(table.GetTextEN("3"), "") << "a missing id gives the empty text";
    EXPECT_FALSE(table.HasID("01")) << "ids compare exactly";
    // The list keeps item order and repeats duplicates; it is not a set of ids.
    EXPECT_EQ(table.GetIDsList(), (std::vector<std::string>{"1", "2", "1"}));
    // Each item contributes its Japanese text and then its English one, overridden items included.
    EXPECT_EQ(table.GetAllTexts(), "あaうuいi");
    // The capture starts here, so the count covers the overlap check alone. One repeated id must
    // give exactly one line.
    Platform::LogCapture log;
    EXPECT_TRUE(table.HasOverlappingItem());
    EXPECT_EQ(log.Count("TextData : ID [ 1 ] が重複してるよ〜"), 1);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(Table({{"1", "a", "a"}, {"2", "b", "b"}}).HasOverlappingItem());
}

TEST(ScriptableTextDataTest, PositionsOutsideTheItemsGiveTheEmptyText) {
    ScriptableTextData table = Table({{"1", "あ", "a"}});
    // An int argument is a position counted from 0, while a string argument is an id.
    EXPECT_EQ(table.GetTextJP(0), "あ");
    Platform::LogCapture log;
    EXPECT_EQ(table.GetTextJP(1), "");
    EXPECT_EQ(table.GetTextEN(-1), "");
    // Two reads outside the single item leave one line in total.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(TextDataItem{}.GetTextJP(), "<JP>") << "a new item's placeholder";
}

TEST(CsvTextTest, LinesFieldsAndLookups) {
    struct Case {
        const char* name;
        std::string csv;
        std::string id;
        std::string jp, en;
    };
    // Each row is looked up for both languages. Fields are split at commas and never trimmed, so "
    // やあ " keeps its spaces and the id "1 " does not match "1"; an absent field reads as empty
    // text.
    const Case cases[] = {
        {"CR LF lines", "1,こんにちは,Hello\r\n2,さようなら,Goodbye\r\n", "2", "さようなら", "Goodbye"},
        {"missing id", "1,こんにちは,Hello\r\n2,さようなら,Goodbye\r\n", "3", "", ""},
        {"spaces belong to the fields", "1, やあ ,Hi\n", "1", " やあ ", "Hi"},
        {"a space after the comma is the next field's", "1,a, b\n", "1", "a", " b"},
        {"no English field", "1,あ", "1", "あ", ""},
        {"lone CR ends a line", "1,a,A\r2,b,B", "2", "b", "B"},
        {"the last line of an id wins", "1,a,A\n1,b,B\n", "1", "b", "B"},
        {"empty fields count", "1,,E,extra\n", "1", "", "E"},
        {"a header is an ordinary line", "id,jp,en\n1,a,A\n", "id", "jp", "en"},
        {"an id with a space is another id", "1 ,a,A\n", "1", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvText::Lookup(c.csv, c.id, CsvText::kJapaneseField), c.jp);
        EXPECT_EQ(CsvText::Lookup(c.csv, c.id, CsvText::kEnglishField), c.en);
    }
    EXPECT_EQ(CsvText::SplitLines("a\r\n\r\nb\n").size(), 3u) << "an empty line in between counts, the final end does not";
    EXPECT_TRUE(CsvText::SplitLines("").empty());
    // The middle line has an empty id and is left out of the list.
    EXPECT_EQ(CsvText::IDs("1,a\n,b\n2,c"), (std::vector<std::string>{"1", "2"}));
}

namespace {

struct LocalizeScene {
    explicit LocalizeScene(const std::string& language) : live(language) {}
    // A pair of text objects "jp"/"en" under a new object.
    std::pair<SceneObject*, SceneObject*> Pair(const std::string& name) {
        SceneObject* holder = live.layer->CreateChild(name);
        SceneObject* jp = holder->CreateChild("jp");
        SceneObject* en = holder->CreateChild("en");
        jp->AddComponent<Platform::Text>();
        en->AddComponent<Platform::Text>();
        return {jp, en};
    }
    // Returns a reference into the component, valid as long as the object lives.
    static const std::string& TextOf(SceneObject* o) { return o->GetComponent<Platform::Text>()->text; }
    AppTest::LiveScene live;
};

}  // namespace

TEST(TextLocalizeTest, TableItemsShowTheLanguageAndFillBothTextsEvenThroughTheirTextComponents) {
    // "fr" has no text of its own and gets the English object, so anything but Japanese falls back
    // to English.
    for (const std::string language : {"ja", "fr"}) {
        SCOPED_TRACE(language);
        LocalizeScene s(language);
        auto table = std::make_shared<ScriptableTextData>(Table({{"title", "題", "Title"}}));
        auto [jp, en] = s.Pair("Title");
        auto* viewer = s.live.layer->AddComponent<TextDataLocalizeViewer>();
        TextDataLocalizerItem item;
        item.data = table;
        item.ID = "title";
        item.textJP = jp->GetComponent<Platform::Text>();  // only the text components are given
        item.textEN = en->GetComponent<Platform::Text>();
        TextDataLocalizerItem noTable;  // no table: both texts empty, nothing to show
        // The viewer holds copies of the items, so what Localize fills in has to be read from
        // viewer->items and not from the local item.
        viewer->items = {item, noTable};
        viewer->Localize();
        bool japanese = language == "ja";
        EXPECT_EQ(jp->ActiveSelf(), japanese);
        EXPECT_EQ(en->ActiveSelf(), !japanese);
        EXPECT_EQ(LocalizeScene::TextOf(jp), "題");
        EXPECT_EQ(LocalizeScene::TextOf(en), "Title");
        // The item was given just its text component; Localize found the object to switch on and
        // off from it.
        EXPECT_EQ(viewer->items[0].jp, jp);
    }
}

TEST(TextLocalizeTest, CsvItemsReadTheirAssetForEachLocalisation) {
    LocalizeScene s("en");
    auto csv = std::make_shared<TextAsset>(TextAsset{"texts/t.csv", "menu,メニュー,Menu\r\n"});
    auto [jp, en] = s.Pair("Menu");
    auto* viewer = s.live.layer->AddComponent<CSVLocalizeViewer>();
    CSVLocalizeItem item;
    item.csvFile = csv;
    item.ID = "menu";
    item.jp = jp;
    item.en = en;
    // The second item has neither asset nor objects and must be passed over without harm.
    viewer->items = {item, CSVLocalizeItem{}};
    viewer->Localize();
    EXPECT_FALSE(jp->ActiveSelf());
    EXPECT_TRUE(en->ActiveSelf());
    EXPECT_EQ(LocalizeScene::TextOf(en), "Menu");
    EXPECT_EQ(LocalizeScene::TextOf(jp), "メニュー");
    // Changing the asset and localising again shows the new text, so the viewer may not cache the
    // first lookup.
    csv->text = "menu,メニュー,Menu!\n";
    viewer->Localize();
    EXPECT_EQ(LocalizeScene::TextOf(en), "Menu!");
    // Forces the Japanese object although the scene's language is English.
    viewer->ViewJP();
    EXPECT_TRUE(jp->ActiveSelf());
    EXPECT_FALSE(en->ActiveSelf());
}
