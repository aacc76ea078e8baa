// The main of every test program: registers the layers' content types and scenario
// commands, as the game does, then runs the tests.
#include <gtest/gtest.h>

#include "game/GameRegistration.h"
#include "testkit/game/GameTestkit.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Quince::RegisterEveryLayer();
    Quince::RegisterTestkit();
    return RUN_ALL_TESTS();
}
