#pragma once
// Registers the core layer's content types, back-key handlers and content checks. The programs
// call it once, after RegisterAppTypes and before the layer above.

namespace EG {

// Registers every type of the layer; later calls do nothing.
void RegisterCoreTypes();

// The layer's back-key handlers and content checks.
void RegisterGimmickContentCheckRules();
void RegisterConfigurationRules();
void RegisterReferenceRules();

}  // namespace EG
