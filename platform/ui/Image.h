#pragma once
// A picture (SVG or PNG by content path) drawn into the object's rect, or a plain
// coloured rect when no picture is set. Fill draws only part of it (radial or horizontal).
#include <string>

#include "platform/ui/Graphic.h"

namespace Platform {

template <class T> class TypeBuilder;

enum class FillMethod { None, Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);
    std::string picture;  // content path, e.g. "pictures/room1/key1.svg"; empty: plain rect
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;   // 0..1
    bool fillClockwise = true;
    bool preserveAspect = false;
};

}  // namespace Platform
