#pragma once
// The pair of language objects a localise item works on: filling one with its text
// and showing one of the two.
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Text.h"

namespace Ember::LanguageObjects {

// Puts the text into the object's text element (nothing when either is missing).
inline void Fill(Platform::SceneObject* object, const std::string& text) {
    if (!object) return;
    if (auto* shown = object->GetComponent<Platform::Text>()) shown->text = text;
}

// Hides `off` and shows `on` (each only when set).
inline void Switch(Platform::SceneObject* on, Platform::SceneObject* off) {
    if (off) off->SetActive(false);
    if (on) on->SetActive(true);
}

}  // namespace Ember::LanguageObjects
