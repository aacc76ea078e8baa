// Two Rooms: the game program.
#include "game/GameRegistration.h"
#include "platform/program/Program.h"
#include "platform/program/Session.h"
#include "testkit/game/GameTestkit.h"
#include "testkit/platform/KitScenarioHost.h"

namespace {
// The scene every run starts with: the consent flow, which goes on to the title.
constexpr const char* kFirstScene = "ATTScene";
}  // namespace

int main(int argc, char** argv) {
    Quince::RegisterEveryLayer();
    Quince::RegisterTestkit();
    Platform::Session::SetFirstScene(kFirstScene);
    Platform::KitScenarioHost scenarios;
    return Platform::Program::Main(argc, argv, scenarios);
}
