#pragma once
// Registers the app layer's content types and scenario commands. The programs
// call it once, after RegisterMotionTypes and before the layer above.

namespace Ember {

// Registers every type and command of the layer; later calls do nothing.
void RegisterAppTypes();

// The scenario commands of the layer, one function per file that defines them.
void RegisterAudioScenarioCommands();

// The layer's back-key handlers and content checks.
void RegisterViewerBackKey();
void RegisterAppContentCheckRules();
void RegisterTextTableRules();
void RegisterAdScenarioChecks();

}  // namespace Ember
