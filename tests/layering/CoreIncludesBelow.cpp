// For the layering check: a core file that includes headers of its own layer and of
// every layer below. Compiled against the core library, it must compile.
#include "app/save/FlagData.h"
#include "core/main/EscGameMain.h"
#include "motion/MotionSequence.h"
#include "platform/log/Log.h"
