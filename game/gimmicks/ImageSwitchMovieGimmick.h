#pragma once
// A flip-book gimmick movie: shows its pictures one after another in one picture
// element at a fixed frame rate, the whole row loops times over.
#include <memory>
#include <string>
#include <vector>

#include "core/gimmicks/BaseMovieGimmick.h"

namespace Platform {
class Image;
class Sequence;
}  // namespace Platform

namespace Quince {

class ImageSwitchMovieGimmick : public EG::BaseMovieGimmick {
public:
    static void Describe(Platform::TypeBuilder<ImageSwitchMovieGimmick>& type);

    static constexpr float kDefaultFps = 10;

    void PlayMovie(Ember::Action then) override;

    // Content fields.
    Platform::Image* targetImage = nullptr;
    std::vector<std::string> sprites;
    float fps = kDefaultFps;  // 0 or less plays at kDefaultFps
    int loops = 1;

    std::shared_ptr<Platform::Sequence> seq;

private:
    bool reportedFps_ = false;
};

}  // namespace Quince
