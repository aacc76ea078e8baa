#pragma once
// The game's part of the test kit: the scenario commands that know this game (its
// scene names, rooms and settings) and the monkey. Nothing below game/ names a scene
// of the game; the commands that must, live here.
namespace Quince {

// Registers the test kit's commands of every layer in order: RegisterPlatformTestkit,
// RegisterAppTestkit, RegisterGameTestkit. The programs that run scenarios (the game,
// the solver, the tests, the benchmarks) call it after RegisterEveryLayer.
void RegisterTestkit();
// Registers every scenario command of the game's part (a later call registers the
// same commands again, which changes nothing).
void RegisterGameTestkit();

// One function per file that defines commands.
void RegisterRoomScenarioCommands();
void RegisterGameScenarioCommands();
void RegisterTextScenarioCommands();
void RegisterDebugContinueCommand();
void RegisterMonkeyCommand();
void RegisterSettingsScenarioCommands();

}  // namespace Quince
