/*
 * Builds small scenes and a text table with known mistakes and compares the findings of the
 * content checks with exact expected lists. The checks take a scene or a table and return findings
 * that carry a text and an error or warning flag. Since whole lists are compared, a missing, extra
 * or reordered finding fails the test, and correct content has to add nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/check/AppContentChecks.h"
#include "app/pager/DefaultPagerUI.h"
#include "app/pager/Pager.h"
#include "app/pager/Swapper.h"
#include "app/text/ScriptableTextData.h"
#include "platform/scene/Scene.h"

using namespace Ember;
using Platform::SceneObject;

namespace {

// Text() holds the severity, the place and the reason, so one string comparison covers them
// together.
std::vector<std::string> Messages(const std::vector<ContentFinding>& found) {
    std::vector<std::string> out;
    for (const ContentFinding& f : found) out.push_back(f.Text());
    return out;
}

}  // namespace

TEST(AppContentChecksTest, SwapPairsNeedEachOtherAndExactlyOneOffSide) {
    Platform::Scene scene("Room");  // not live: checks read built content only
    SceneObject* root = scene.CreateRoot("Root");
    // Links two Swappers both ways and returns them, so that a case can break one link afterwards.
    auto pair = [&](const std::string& name, bool aOff, bool bOff) {
        Swapper* a = root->CreateChild(name + "A")->AddComponent<Swapper>();
        Swapper* b = root->CreateChild(name + "B")->AddComponent<Swapper>();
        a->pare = b;
        b->pare = a;
        a->isOff = aOff;
        b->isOff = bOff;
        return std::make_pair(a, b);
    };
    pair("Good", true, false);
    pair("Neither", false, false);
    pair("Both", true, true);
    auto oneWay = pair("OneWay", true, false);
    // One side is marked off as it should be, so just the links are wrong. Each side gets its own
    // finding: A isn't named back, and B names nobody.
    oneWay.second->pare = nullptr;
    // "Good" must not appear. The findings follow the order in which the objects were created.
    EXPECT_EQ(Messages(AppContentChecks::SwapPairs(scene)),
              (std::vector<std::string>{"error: Room:/Root/NeitherA#Swapper: neither side of the pair is marked off",
                                        "error: Room:/Root/BothA#Swapper: both sides of the pair are marked off",
                                        "error: Room:/Root/OneWayA#Swapper: its pare Root/OneWayB does not name it back",
                                        "error: Room:/Root/OneWayB#Swapper: pare names no other Swapper"}));
}

TEST(AppContentChecksTest, PagerPagesMatchTheAmountAndCoverEveryValue) {
    struct Case {
        int pages, minNum, amount;
        // The order counts too: the warning about the number of pages comes before the error about
        // a value without a page.
        std::vector<bool> errors;  // one entry per finding: error or warning
    };
    // Values run from minNum to minNum + amount - 1 and pages are indexed from 0. With minNum 1
    // and amount 10, the values are 1 to 10 but the pages 0 to 9: the counts agree, so there is no
    // warning, yet value 10 has no page. With minNum -1 and amount 5, the values are -1 to 3: ten
    // pages are too many, and -1 has none.
    const Case cases[] = {
        {10, 0, 10, {}},
        {12, 0, 10, {false}},         // more pages than values: warning only
        {9, 0, 10, {false, true}},    // value 9 has no page
        {10, 1, 10, {true}},          // values 1..10: page 10 is missing
        {10, -1, 5, {false, true}},   // a negative value has no page
    };
    for (const Case& c : cases) {
        Platform::Scene scene("Room");
        SceneObject* dial = scene.CreateRoot("Dial");
        SceneObject* pages = dial->CreateChild("Pages");
        for (int i = 0; i < c.pages; ++i) pages->CreateChild("P" + std::to_string(i));
        // The pages are found through the pagerRoot of the UI on the pager's own object, and a
        // page's number is its position among the children.
        dial->AddComponent<DefaultPagerUI>()->pagerRoot = pages;
        Pager* pager = dial->AddComponent<Pager>();
        pager->minNum = c.minNum;
        pager->amount = c.amount;
        std::vector<bool> errors;
        for (const ContentFinding& f : AppContentChecks::PagerPages(scene)) errors.push_back(f.error);
        EXPECT_EQ(errors, c.errors) << c.pages << " pages, values from " << c.minNum << ", amount " << c.amount;
    }
}

TEST(AppContentChecksTest, DuplicateTextIdsAreErrorsOncePerId) {
    ScriptableTextData table;
    // Three items share ID 1 and must give a single finding, not one per extra item. ID 2 is used
    // once and gives none.
    table.items = {{"1", "a", "a"}, {"1", "b", "b"}, {"1", "c", "c"}, {"2", "d", "d"}};
    EXPECT_EQ(Messages(AppContentChecks::TextIds(table, "texts/msg.yaml")),
              (std::vector<std::string>{"error: texts/msg.yaml: ID [ 1 ] is used by more than one item"}));
}
