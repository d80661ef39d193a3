#pragma once

#include <cmath>

#include "engine/base/enum.h"

namespace zenth {

/// The curves that shape a tween's progress. Data names them ("OutBack").
ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InBack,
     OutBack, InOutBack, InExpo, OutExpo, InOutExpo, InCirc, OutCirc, InOutCirc, InBounce, OutBounce, InOutBounce,
     InElastic, OutElastic, InOutElastic, Flash);

/// How a tween repeats: from the start again, or back and forth.
ENUM(LoopType, Restart, Yoyo);

/// The shaped progress at `t` (0..1): 0 at the start and 1 at the end, with overshoot between for back and elastic.
/// `parameter` is the overshoot of back (1.70158), the amplitude of elastic (1) and the number of flashes of flash
/// (3; an even number ends where it began); `period` is elastic's (0.3). NaN takes these defaults.
float Evaluate(Ease ease, float t, float parameter = NAN, float period = NAN);

}  // namespace zenth
