#pragma once
// Builds scenes from their files under content/scenes/ (one YAML file per scene):
// the object tree, each object's components with their field values, templates
// instantiated with parameters, and references bound once the tree is whole.
// Every problem is reported with file, line and the offending name; a scene with
// problems is not built.
#include <memory>
#include <string>
#include <vector>

#include "platform/content/LoadContext.h"
#include "platform/scene/Scene.h"

namespace Platform {

class SceneFile {
public:
    // content/scenes/<name>.yaml; null (problems logged) when it cannot be built.
    static std::unique_ptr<Scene> Build(const std::string& sceneName);
    // Builds from YAML text (tests and tools); problems are added to `context`.
    static std::unique_ptr<Scene> BuildFromText(const std::string& text, LoadContext& context);
    static std::unique_ptr<Scene> BuildFromFile(const std::string& path, LoadContext& context);

    // A new copy of an object that the loader built, under `parent` (at the end),
    // with references inside the copy bound to the copy. Null when the object has
    // no blueprint.
    static SceneObject* Instantiate(const SceneObject& original, SceneObject* parent);

    // Finds an object by reference path from `from`: "/A/B" from the scene roots,
    // "./x" and "../x" relative, otherwise below `from`, then below each of its
    // parents in turn, then from the scene roots.
    static SceneObject* ResolvePath(SceneObject* from, const Scene* scene, const std::string& path);

    // Every text value the object's components were given in content, after template
    // parameters were put in, with the name of the field or record key that holds it
    // (for the content checker). Empty for an object not built from content.
    struct ComponentValue {
        std::string key;
        std::string value;
    };
    static std::vector<ComponentValue> ComponentValues(const SceneObject& object);
};

}  // namespace Platform
