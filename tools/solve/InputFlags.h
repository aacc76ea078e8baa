#pragma once
// The flags that inputs write (dials, keypads, flag inputs), and how much of their
// value the search has to tell apart.
//
// A dial (PagerGimmick, and the wall racks' winders) steps through its values; the search sees its flag only as
// "one of the values a lock compares it with" or "another value" (·wrong), and moves
// it with two kinds of move: one step, and stepping on until the next compared value.
// From any value every other one can be reached, so nothing reachable is lost.
// A keypad, a flag input or the drawer cabinet keeps the last symbols typed; what decides the future is
// only the longest end of the input that begins a compared code, so that is what
// the search keeps (exact, and at most the code's length + 1 values).
// Values are "compared" by locks (UnlockerGimmick), by what flags show or hide
// (FlagActiveGimmick) and by the cabinet itself (its word, until it is open). Once every lock that compares an input is open, and every part
// shown by it holds no live gimmick any more (see LiveGimmicks), its value no longer
// matters (·).
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Platform {
class Engine;
}
namespace EG {
class FlagActiveGimmick;
class UnlockerGimmick;
struct FlagEqualGroup;
}
namespace Quince {
class GridDrawerGimmick;
}

namespace Solve {

class LiveGimmicks;

class InputFlags {
public:
    // What decides whether a part shown by an input still matters (none: it always does).
    void UseLiveness(const LiveGimmicks* live) { live_ = live; }
    // Finds the inputs and the locks of the loaded rooms.
    void Gather(Platform::Engine& engine);

    bool IsDial(const std::string& key) const { return dials_.count(key) != 0; }
    bool IsInput(const std::string& key) const { return dials_.count(key) || queues_.count(key); }
    // The value as the search tells it apart (the value itself for other flags).
    std::string Abstract(const std::string& key, const std::string& value) const;
    // Whether a dial's value is one that some closed lock compares it with.
    bool IsComparedValue(const std::string& key, const std::string& value) const;
    std::string Describe() const;
    // The longest end of a keypad's input that begins one of the codes.
    static std::string CodeStart(const std::string& input, const std::set<std::string>& codes);

private:
    struct Compared {
        std::set<std::string> values;
        std::vector<EG::UnlockerGimmick*> locks;
        std::vector<const EG::FlagActiveGimmick*> shown;  // parts shown or hidden by it
        std::vector<Quince::GridDrawerGimmick*> cabinets;  // open once their flag says so
    };
    bool AllOpen(const Compared& compared) const;
    // The comparison a group makes of an input, added to what is compared (null: none).
    Compared* ComparedBy(const EG::FlagEqualGroup& group);

    std::set<std::string> dials_;
    std::set<std::string> queues_;
    std::map<std::string, Compared> compared_;
    const LiveGimmicks* live_ = nullptr;
};

}  // namespace Solve
