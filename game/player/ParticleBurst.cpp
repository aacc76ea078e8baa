/*
 * Builds a burst out of child objects, one Image per spark, and drives them with a single
 * sequence. Play clears what an earlier burst left, creates the sparks and inserts their move,
 * fade and shrink tweens at time 0. Finish runs when the sequence completes and removes the
 * sparks, then the object itself if destroyOnEnd is set.
 */
#include "game/player/ParticleBurst.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"

namespace Quince {

namespace {
constexpr int kMostSparks = 64;
// Play and Finish find the sparks by this name, so another child called the same would be
// destroyed with them.
constexpr const char* kSparkName = "Spark";
}  // namespace

bool ParticleBurst::IsPlaying() const { return seq_ && seq_->IsActive(); }

void ParticleBurst::Play() {
    Platform::Engine* engine = Platform::Engine::Get();
    if (!engine) return;
    // The old sparks are removed directly and not through Finish, which could destroy the object
    // that is about to play again.
    if (seq_) seq_->Kill();
    for (Platform::SceneObject* child : GetObject()->Children())
        if (child->Name() == kSparkName) Platform::SceneLifecycle::Destroy(child);

    Platform::Random& random = engine->GetRandom();
    // A count of 0 gives 1 spark and 500 gives 64; the lower bound also keeps the angle's divisor
    // above zero.
    const int sparks = std::clamp(count, 1, kMostSparks);
    seq_ = engine->Tweens().NewSequence();
    for (int i = 0; i < sparks; ++i) {
        Platform::SceneObject* spark = GetObject()->CreateChild(kSparkName);
        spark->hasRect = true;
        spark->rectSize = {size, size};
        auto* image = spark->AddComponent<Platform::Image>();
        image->picture = picture;
        image->color = color;
        image->hitTarget = false;
        // Evenly round, each a little off its line and at its own reach.
        const double angle = 2 * std::numbers::pi * (i + random.Range(0, 100) / 200.0) / sparks;
        // A roll of 20 gives 0.6 + 0.2 = 0.8 of the distance, 120 units of 150.
        const float reach = distance * (0.6f + random.Range(0, 41) / 100.0f);
        const Platform::Vec3 to{static_cast<float>(std::cos(angle)) * reach,
                                static_cast<float>(std::sin(angle)) * reach, 0};
        auto fly = engine->Tweens().Move(*spark, to, lifetime);
        fly->SetEase(Platform::Ease::OutQuad);
        auto fade = engine->Tweens().Fade(*image, 0, lifetime);
        // InQuad fades slowly at first, so a spark stays visible through the fast early part of
        // its OutQuad flight.
        fade->SetEase(Platform::Ease::InQuad);
        auto shrink = engine->Tweens().Scale(*spark, {0.3f, 0.3f, 1}, lifetime);
        seq_->Insert(0, fly).Insert(0, fade).Insert(0, shrink);
    }
    seq_->SetLink(*GetObject()).OnComplete([this] { Finish(); });
}

void ParticleBurst::Finish() {
    for (Platform::SceneObject* child : GetObject()->Children())
        if (child->Name() == kSparkName) Platform::SceneLifecycle::Destroy(child);
    if (destroyOnEnd) Platform::SceneLifecycle::Destroy(GetObject());
}

}  // namespace Quince
