#pragma once
// The app layer's part of the test kit: its scenario commands, registered after the
// platform's (Quince::RegisterTestkit calls them in order).
namespace Ember {

// Registers every scenario command of the app's part (a later call registers the
// same commands again, which changes nothing).
void RegisterAppTestkit();

// One function per file that defines commands.
void RegisterAudioScenarioCommands();
void RegisterAdScenarioChecks();

}  // namespace Ember
