#pragma once
// Small builders for interface panels made in code (the simulated ads, the share
// sheet): a rect object, a filled image on it, a label.
#include <string>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Platform::UiBuilder {

// A child object with a rect of the size at the position.
inline SceneObject* Box(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    SceneObject* object = parent->CreateChild(name);
    object->hasRect = true;
    object->localPosition = {pos.x, pos.y, 0};
    object->rectSize = size;
    return object;
}

// An image filling the object's rect; `hit` decides whether pointers stop at it.
inline Image* Fill(SceneObject* object, Color color, bool hit, std::string picture = {}) {
    Image* image = object->AddComponent<Image>();
    image->color = color;
    image->hitTarget = hit;
    image->picture = std::move(picture);
    return image;
}

// A text on a new child object; labels never take pointers.
inline Text* Label(SceneObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& text,
                   float fontSize, Color color, bool bold = false) {
    Text* label = Box(parent, name, pos, size)->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->bold = bold;
    label->hitTarget = false;
    return label;
}

}  // namespace Platform::UiBuilder
