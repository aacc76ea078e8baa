/*
 * Checks the message line: how fast it types, how long a message is held, and which default line
 * follows. Lines are started through UpdateMessage, ShowInitMessage or Reflesh, and the result is
 * read in two ways: messageCache holds the whole line set last, while Shown gives the part typed
 * so far. The waits fall just before and just after the expected moments, with typing time and the
 * 10 s hold added together. Language and scene name are given when a room is made, so each case
 * builds its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/screens/ScreenRoom.h"
#include "platform/ui/Text.h"

using ScreenTest::ScreenRoom;

namespace {

// What the line shows now: the visible letters of its text.
std::string Shown(const Platform::Text& text) {
    // A negative count means that the whole text is shown.
    if (text.visibleCharacters < 0) return text.text;
    std::string out;
    int letters = 0;
    for (size_t i = 0; i < text.text.size(); ++i) {
        const unsigned char byte = static_cast<unsigned char>(text.text[i]);
        // Counts letters, not bytes: a UTF-8 continuation byte has 10 as its top bits and starts
        // no letter. With "あい" and one visible letter, the three bytes of あ pass and the first
        // byte of い ends the loop. With zero visible, the very first byte ends it.
        if ((byte & 0xC0) != 0x80 && letters++ == text.visibleCharacters) break;
        out += text.text[i];
    }
    return out;
}

// Takes the letter as a string, since あ is three bytes in UTF-8 and does not fit a char.
std::string Repeat(const std::string& letter, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += letter;
    return out;
}

// Twenty letters type in 1 s in Japanese and 0.6 s in English; the default line
// starts 10 s after the typing ends.
struct TypingCase {
    const char* language;
    float typing;
};
const TypingCase kTyping[] = {{"ja", 1.0f}, {"en", 0.6f}};

TEST(ExMessageUITest, TwentyLettersTypeAtTheLanguagesSpeedAndTheDefaultFollowsTenSecondsLater) {
    for (const TypingCase& c : kTyping) {
        SCOPED_TRACE(c.language);
        ScreenRoom room(c.language);
        room.Init();
        room.main->GetMessageMain()->ShowInitMessage();
        room.Wait(1);
        const std::string jp = Repeat("あ", 20), en = Repeat("a", 20);
        const std::string& said = std::string(c.language) == "ja" ? jp : en;
        room.message->UpdateMessage(jp, en);
        room.Frames(1);
        EXPECT_NE(Shown(*room.line), said);
        // For Japanese the line has had 1 + 57 = 58 of its 60 frames after this, and 64 after the
        // next wait; the hold then ends at about frame 660, between the checks at 658 and 670.
        room.Wait(c.typing - 0.05f);
        EXPECT_NE(Shown(*room.line), said) << "still typing just before the end";
        room.Wait(0.1f);
        EXPECT_EQ(Shown(*room.line), said);
        room.Wait(9.9f);
        EXPECT_EQ(Shown(*room.line), said) << "held 10 s after typing";
        room.Wait(0.2f);
        EXPECT_EQ(room.message->messageCache, std::string(c.language) == "ja" ? "既定3" : "Default 3");
    }
}

TEST(ExMessageUITest, TheSameMessageTwiceIsTypedOnceAndItsHoldIsNotRestarted) {
    ScreenRoom room;
    room.Init();
    room.message->UpdateMessage("やあ", "Hello");
    room.Wait(5);
    room.message->UpdateMessage("やあ", "Hello");
    EXPECT_EQ(Shown(*room.line), "Hello");
    // Five letters at 0.03 s take 0.15 s, so the first call's hold ends at 10.15 s, within the
    // 10.3 s passed; a restarted hold would last to about 15 s.
    room.Wait(5.3f);
    EXPECT_EQ(room.message->messageCache, "Default 3") << "the default came 10 s after the first typing";
}

TEST(ExMessageUITest, ANewMessageReplacesOneBeingTypedStartingFromAnEmptyBox) {
    ScreenRoom room;
    room.Init();
    room.message->UpdateMessage("長い長い話", "A long long story to tell");
    room.Wait(0.2f);
    room.message->UpdateMessage("", "");  // ignored
    EXPECT_EQ(room.message->messageCache, "A long long story to tell");
    room.message->UpdateMessage("次", "Next");
    EXPECT_EQ(Shown(*room.line), "") << "emptied before the new typing";
    room.Wait(0.2f);
    EXPECT_EQ(Shown(*room.line), "Next");
    room.Wait(10);
    EXPECT_EQ(room.message->messageCache, "Default 3") << "only the second message's wait ran";
}

// The default line by room and progress; later rules win.
struct DefaultCase {
    const char* scene;
    bool didFirst, lampOn;
    const char* holding;
    bool doorOpen;
    const char* expected;
};
const DefaultCase kDefaults[] = {
    {"Room1Scene", false, false, "", false, "Default 2"},  // room 1 before its first thing
    {"Room1Scene", true, false, "EnergyDrink", false, "Default 1"},  // room 2's rules do not apply
    {"Room2Scene", true, false, "", false, "Default 3"},   // room 2 in the dark
    {"Room2Scene", false, true, "", false, "Default 1"},
    {"Room2Scene", false, false, "EnergyDrink", false, "Default 4"},  // the drink beats the dark
    {"Room2Scene", false, true, "Cup", false, "Default 1"},
    {"Room2Scene", false, false, "EnergyDrink", true, "Default 5"},  // an open door beats everything
    {"Room1Scene", false, false, "", true, "Default 5"},
};

TEST(ExMessageUITest, TheDefaultLineFollowsTheRoomAndItsProgress) {
    for (const DefaultCase& c : kDefaults) {
        SCOPED_TRACE(std::string(c.scene) + " -> " + c.expected);
        ScreenRoom room("en", c.scene);
        room.Init();
        // The progress is written after Init but before ShowInitMessage, since that call picks the
        // default line.
        room.flags->Write("DidFirst", c.didFirst);
        room.flags->Write("LampOn", c.lampOn);
        room.flags->Write("Holding", std::string(c.holding));
        if (c.doorOpen) room.message->SetOpenDoorFlag();
        room.main->GetMessageMain()->ShowInitMessage();
        room.Wait(0.5f);
        EXPECT_EQ(Shown(*room.line), c.expected);
    }
}

TEST(ExMessageUITest, ComingBackKeepsTheLineTenSecondsThenTypesTheDefaultIfItChanged) {
    ScreenRoom room("en", "Room2Scene");
    room.Init();
    room.main->GetMessageMain()->ShowInitMessage();
    room.Wait(0.5f);
    ASSERT_EQ(Shown(*room.line), "Default 3");

    room.main->GetMessageMain()->Reflesh();  // the default is already up: it stays
    room.Wait(10.5f);
    EXPECT_EQ(Shown(*room.line), "Default 3");
    EXPECT_EQ(room.line->visibleCharacters, 9) << "not typed again";

    room.message->UpdateMessage("暗い", "It is dark.");
    // The 11 letters need 0.33 s, so 0.1 s leaves them part typed, and the full line after Reflesh
    // cannot come from ordinary typing.
    room.Wait(0.1f);  // still typing when the player leaves and comes back
    room.flags->Write("LampOn", true);
    room.main->GetMessageMain()->Reflesh();
    EXPECT_EQ(Shown(*room.line), "It is dark.") << "shown in full at once";
    room.Wait(9.9f);
    EXPECT_EQ(Shown(*room.line), "It is dark.");
    // Now 10.4 s after Reflesh: the 10 s hold plus 0.27 s for the nine letters of the new default.
    room.Wait(0.5f);
    EXPECT_EQ(Shown(*room.line), "Default 1");
}

TEST(ExMessageUITest, StartingTheLineAgainTypesTheDefaultAgain) {
    ScreenRoom room("en", "Room2Scene");
    room.Init();
    room.main->GetMessageMain()->ShowInitMessage();
    room.Wait(0.5f);
    room.main->GetMessageMain()->ShowInitMessage();  // emptied: the same default must come back
    room.Wait(0.5f);
    EXPECT_EQ(Shown(*room.line), "Default 3");
}

}  // namespace
