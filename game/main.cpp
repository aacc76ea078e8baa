// Two Rooms: the game program.
#include "platform/program/Program.h"
#include "platform/program/Session.h"

namespace {
// The scene every run starts with. The story scenes replace the development pair
// as they are built.
constexpr const char* kFirstScene = "TitleScene";
}  // namespace

int main(int argc, char** argv) {
    Platform::Session::SetFirstScene(kFirstScene);
    return Platform::Program::Main(argc, argv);
}
