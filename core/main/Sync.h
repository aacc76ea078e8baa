#pragma once
// The sync pass: every ISyncable on an object and below it (inactive ones too, in
// hierarchy order) re-reads the state. Called by the stores on start, moves and
// obtains, and by gimmicks after they act. Not re-entrant: a pass requested while
// one runs (in either room) is dropped, not queued.
namespace Platform {
class SceneObject;
}

namespace EG {

class Sync {
public:
    static void EGSync(Platform::SceneObject* obj);

    // True while a pass runs.
    static inline bool onSync = false;
};

}  // namespace EG
