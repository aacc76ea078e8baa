#pragma once
// Registers the platform's content types and scenario commands. The programs call
// it once, first of the layers' Register...Types functions.

namespace Platform {

// Registers every type and command of the layer; later calls do nothing.
void RegisterPlatformTypes();

// The scenario commands of the layer, one function per file that defines them.
void RegisterDeviceScenarioCommands();
void RegisterBackKeyCommand();
void RegisterQuitSweepCommand();
void RegisterDiskScenarioCommands();
void RegisterAdScenarioCommands();
void RegisterAliasCommand();

// The layer's back-key handlers and content checks.
void RegisterAssetPathRule();
void RegisterFullScreenAdBackKey();
void RegisterRecordFaultCommands();

}  // namespace Platform
