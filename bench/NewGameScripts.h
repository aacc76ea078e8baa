#pragma once
// The taps of a new game as the benches play it, from a session that starts on the
// title (no consent scene): to the opening's skip question, then into both rooms.
// A bench that times the way into the rooms runs the two parts apart.

namespace Bench {

// From the start of the session to the opening's skip question on screen.
constexpr const char* kToTheSkip = R"(start
wait 0.5
expect-scene TitleScene
wait 3.1
tap TitleScene:/Title/Canvas/Mask/Buttons/NewGame
wait 1.6
expect-scene TitleMovieScene
wait 3.1
tap TitleMovieScene:/Movie/Canvas/Mask/Skip
)";

// From the skip question to both rooms shown (the first entry's tips still open).
constexpr const char* kIntoTheRooms = R"(tap TitleMovieScene:/Movie/Canvas/Mask/SkipModal/Box/Yes
wait 1.6
expect-scene GameScene
wait 0.5
expect-scene Room1Scene
expect-scene Room2Scene
wait 1
)";

}  // namespace Bench
