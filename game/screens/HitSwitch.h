#pragma once
// Lets taps pass through an object that is animating away (a view sliding out, a
// detail shrinking), and makes it catch them again. Used by the animated screens.
namespace Platform {
class SceneObject;
}

namespace Quince {

// Switches the hit group of the object (added when it has none): pass true lets
// every tap on the object and its children through to what lies beneath.
void SetHitsPass(Platform::SceneObject& object, bool pass);

}  // namespace Quince
