#pragma once
// The arithmetic a value needs to be tweened: blending two values and adding or
// subtracting them (for relative and incremental tweens). Overloads per value type.
#include <cmath>

#include "platform/scene/Math.h"

namespace Platform {

inline float TweenMix(float a, float b, float t) { return a + (b - a) * t; }
inline float TweenAdd(float a, float b) { return a + b; }
inline float TweenSubtract(float a, float b) { return a - b; }
inline float TweenScale(float a, float s) { return a * s; }

// Integers blend to the nearest whole number.
inline int TweenMix(int a, int b, float t) {
    return static_cast<int>(std::lround(a + static_cast<double>(b - a) * t));
}
inline int TweenAdd(int a, int b) { return a + b; }
inline int TweenSubtract(int a, int b) { return a - b; }
inline int TweenScale(int a, float s) { return static_cast<int>(std::lround(a * static_cast<double>(s))); }

inline Vec2 TweenMix(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec2 TweenAdd(Vec2 a, Vec2 b) { return a + b; }
inline Vec2 TweenSubtract(Vec2 a, Vec2 b) { return a - b; }
inline Vec2 TweenScale(Vec2 a, float s) { return a * s; }

inline Vec3 TweenMix(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
inline Vec3 TweenAdd(Vec3 a, Vec3 b) { return a + b; }
inline Vec3 TweenSubtract(Vec3 a, Vec3 b) { return a - b; }
inline Vec3 TweenScale(Vec3 a, float s) { return a * s; }

inline Color TweenMix(Color a, Color b, float t) {
    return {TweenMix(a.r, b.r, t), TweenMix(a.g, b.g, t), TweenMix(a.b, b.b, t), TweenMix(a.a, b.a, t)};
}
inline Color TweenAdd(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
inline Color TweenSubtract(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
inline Color TweenScale(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

}  // namespace Platform
