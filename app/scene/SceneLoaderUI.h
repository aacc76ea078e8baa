#pragma once
// Progress as a whole percentage in a text and a bar scaled along x.
#include "app/scene/BaseSceneLoaderUI.h"

namespace Platform {
class SceneObject;
class Text;
template <class T> class TypeBuilder;
}  // namespace Platform

namespace Ember {

class SceneLoaderUI : public BaseSceneLoaderUI {
public:
    static void Describe(Platform::TypeBuilder<SceneLoaderUI>& type);
    void UpdateProgress(float per) override;

    Platform::Text* perTxt = nullptr;
    Platform::SceneObject* bar = nullptr;
};

}  // namespace Ember
