#pragma once
// Registers the app layer's content types, back-key handlers and content checks. The programs
// call it once, after RegisterMotionTypes and before the layer above.

namespace Ember {

// Registers every type of the layer; later calls do nothing.
void RegisterAppTypes();

// The layer's back-key handlers and content checks.
void RegisterViewerBackKey();
void RegisterAppContentCheckRules();
void RegisterTextTableRules();

}  // namespace Ember
