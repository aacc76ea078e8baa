#pragma once
// The platform's part of the test kit: its scenario commands, registered by explicit
// calls like the content types. The programs that run scenarios (the game, the
// solver, the tests) call Quince::RegisterTestkit, which calls this first.
namespace Platform {

// Registers every scenario command of the platform's part (a later call registers the
// same commands again, which changes nothing).
void RegisterPlatformTestkit();

// One function per file that defines commands.
void RegisterDeviceScenarioCommands();
void RegisterBackKeyCommand();
void RegisterQuitSweepCommand();
void RegisterDiskScenarioCommands();
void RegisterAdScenarioCommands();
void RegisterRecordFaultCommands();
void RegisterAliasCommand();

}  // namespace Platform
