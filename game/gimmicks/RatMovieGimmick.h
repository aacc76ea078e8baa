#pragma once
// The rat by its hole, frame by frame: nibbling, startled by the surprise mark and
// its sound, then running off. A gimmick movie: content calls EnterRoom, which plays
// it with the room paused and the view controls hidden.
#include <memory>
#include <string>
#include <vector>

#include "app/audio/AudioID.h"
#include "core/gimmicks/BaseMovieGimmick.h"

namespace Platform {
class Image;
class SceneObject;
class Sequence;
}  // namespace Platform

namespace Quince {

class RatMovieGimmick : public EG::BaseMovieGimmick {
public:
    static void Describe(Platform::TypeBuilder<RatMovieGimmick>& type);

    static constexpr int kNibbleFrames = 13;   // frames 0 and 1 by turns, starting and ending on 0
    static constexpr float kFrameTime = 0.1f;
    static constexpr float kStartledHold = 0.8f;
    static constexpr int kStartledFrame = 2;
    static constexpr int kFirstClosingFrame = 3;
    static constexpr int kClosingFrames = 3;
    // 2.4 s in all.
    static constexpr float kDuration = (kNibbleFrames + kClosingFrames) * kFrameTime + kStartledHold;

    void EnterRoom() { StartPlayMovie(true, true, {}); }
    void PlayMovie(Ember::Action then) override;

    // Content fields.
    Platform::Image* image = nullptr;
    std::vector<std::string> sprites;  // 6 frames
    Platform::SceneObject* bikkuri = nullptr;
    Ember::AudioID bikkuriAudio;
    Ember::AudioID mouseAudio;
    std::shared_ptr<const Ember::ScriptableTextData> message;

    std::shared_ptr<Platform::Sequence> seq;

protected:
    void DoInit() override;

private:
    void ShowFrame(int frame);
    void SetImageShown(bool shown) const;

    bool reportedFrames_ = false;
};

}  // namespace Quince
