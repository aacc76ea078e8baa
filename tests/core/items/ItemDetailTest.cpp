/*
 * Drives the item detail view through opening, closing and switching, and checks the order of its
 * callbacks, the sounds and the window state. Each test starts with items A and B held and both
 * having a detail unit. The screen and the probes on the units write to one shared journal, so a
 * single comparison covers the order across them.
 */
#include <gtest/gtest.h>

#include "core/items/ItemRoom.h"
#include "platform/log/Log.h"

using namespace EG;
using CoreTest::g_itemJournal;

namespace {

class ItemDetailTest : public ::testing::Test, public CoreTest::ItemRoom {
protected:
    void SetUp() override {
        Build(true, {{"A", 1}, {"B", 1}});
        Init();
    }
    // Reads the unit's own active flag, so it tells which detail is chosen even while the window
    // around it is hidden.
    bool Shown(const char* id) { return detail->GetUnit(id)->GetObject()->ActiveSelf(); }
};

TEST_F(ItemDetailTest, OpeningTheShownItemAgainClosesWithTheSound) {
    detail->OpenDetail("A", true);
    EXPECT_EQ(g_itemJournal, (std::vector<std::string>{"sync Part", "detail-open A"}));
    EXPECT_TRUE(window->GetObject()->ActiveSelf());
    EXPECT_TRUE(Shown("A"));
    EXPECT_FALSE(Shown("B"));
    // The same id toggles: this call closes the view, clears the current id and plays the close
    // sound.
    detail->OpenDetail("A", true);
    EXPECT_FALSE(detail->IsOn());
    EXPECT_FALSE(window->GetObject()->ActiveSelf());
    EXPECT_EQ(detail->GetNowID(), "");
    EXPECT_EQ(g_itemJournal.back(), "closed Part");
    EXPECT_EQ(audio->played, (std::vector<std::string>{"sounds/open.wav", "sounds/close.wav"}));
}

TEST_F(ItemDetailTest, ASilentCloseMutesOnlyThatClose) {
    detail->CloseDetail(false);  // nothing open: nothing happens, no mute is left behind
    detail->OpenDetail("A", false);
    detail->CloseDetail(false);
    EXPECT_TRUE(audio->played.empty());
    detail->OpenDetail("A", false);
    window->DisplayOff();  // the window's own close runs the same closing steps
    EXPECT_EQ(audio->played, std::vector<std::string>{"sounds/close.wav"});
    EXPECT_EQ(detail->GetNowID(), "");
    EXPECT_FALSE(Shown("A"));
}

TEST_F(ItemDetailTest, SwitchingItemsWhileOpen) {
    detail->OpenDetail("A", true);
    g_itemJournal.clear();
    detail->OpenDetail("B", true);
    // B is synced before A is hidden, and A gets its closing callback before B appears. A switch
    // uses detail-show, not detail-open, and plays the open sound without a close sound.
    EXPECT_EQ(g_itemJournal, (std::vector<std::string>{"sync Part", "detail-hide A", "closed Part", "detail-show B"}));
    EXPECT_TRUE(detail->IsOn());
    EXPECT_FALSE(Shown("A"));
    EXPECT_TRUE(Shown("B"));
    EXPECT_EQ(audio->played, (std::vector<std::string>{"sounds/open.wav", "sounds/open.wav"}));

    Platform::LogCapture log;
    detail->OpenDetail("C", true);  // no detail unit: the lookup logs, B stays shown
    EXPECT_TRUE(log.Contains("EG  : Unit [ C ] > "));
    EXPECT_EQ(detail->GetNowID(), "B");
}

TEST_F(ItemDetailTest, SilentCloseHidesAtOnceAndTheNextOpenStartsClosed) {
    detail->OpenDetail("A", true);
    audio->played.clear();
    detail->CloseDetailSilent();
    EXPECT_FALSE(window->GetObject()->ActiveSelf());
    EXPECT_FALSE(detail->IsOn());
    EXPECT_EQ(detail->GetNowID(), "");
    EXPECT_TRUE(audio->played.empty());
    g_itemJournal.clear();
    detail->OpenDetail("B", false);
    // The journal must say detail-open here. A detail-show would mean that the silent close had
    // left the view thinking it was still open.
    EXPECT_EQ(g_itemJournal.back(), "detail-open B");
}

}  // namespace
