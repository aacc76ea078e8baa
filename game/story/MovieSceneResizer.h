#pragma once
// The layout of the opening and ending scenes for tall screens (height / width of
// 2.0 or more): the talk box moves down and the skip button up. Their scene
// initialisers call Resize once when the scene starts.
#include "platform/scene/Component.h"

namespace Platform {
class SceneObject;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Quince {

class MovieSceneResizer : public Platform::Component {
public:
    static void Describe(Platform::TypeBuilder<MovieSceneResizer>& type);

    // Shifts each object once; nothing on other screens.
    void Resize();

    static constexpr float kTalkBoxDown = 100;
    static constexpr float kSkipBtnUp = 150;

    Platform::SceneObject* talkBox = nullptr;
    Platform::SceneObject* skipBtn = nullptr;

private:
    bool resized_ = false;
};

}  // namespace Quince
