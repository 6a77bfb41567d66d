/*
 * Lets a class be given an easing by name in a chain of calls. The class passes itself as the
 * template argument and inherits the setters. Each hands its SEasingType to As, which calls the
 * class's own Ease and passes on the reference that this returns. Nothing is stored here, so the
 * effect of a setter is settled by that Ease. animationCurve has no setter among them.
 */
#pragma once

#include "framework/tween/s_easing.h"

namespace ZAvedureve {

/// Gives a class that has `Ease(SEasingType)` one setter for each kind.
template <class Derived>
class NamedEasings {
  using enum SEasingType;

 public:
  Derived& EaseLinear() { return As(linear); }
  Derived& EaseX2In() { return As(easeX2In); }
  Derived& EaseX2Out() { return As(easeX2Out); }
  Derived& EaseX2InOut() { return As(easeX2InOut); }
  Derived& EaseX3In() { return As(easeX3In); }
  Derived& EaseX3Out() { return As(easeX3Out); }
  Derived& EaseX3InOut() { return As(easeX3InOut); }
  Derived& EaseX4In() { return As(easeX4In); }
  Derived& EaseX4Out() { return As(easeX4Out); }
  Derived& EaseX4InOut() { return As(easeX4InOut); }
  Derived& EaseX5In() { return As(easeX5In); }
  Derived& EaseX5Out() { return As(easeX5Out); }
  Derived& EaseX5InOut() { return As(easeX5InOut); }
  Derived& EaseSineIn() { return As(easeSineIn); }
  Derived& EaseSineOut() { return As(easeSineOut); }
  Derived& EaseSineInOut() { return As(easeSineInOut); }
  Derived& EaseExpoIn() { return As(easeExpoIn); }
  Derived& EaseExpoOut() { return As(easeExpoOut); }
  Derived& EaseExpoInOut() { return As(easeExpoInOut); }
  Derived& EaseCircIn() { return As(easeCircIn); }
  Derived& EaseCircOut() { return As(easeCircOut); }
  Derived& EaseCircInOut() { return As(easeCircInOut); }
  Derived& EaseBounceIn() { return As(easeBounceIn); }
  Derived& EaseBounceOut() { return As(easeBounceOut); }
  Derived& EaseBounceInOut() { return As(easeBounceInOut); }
  Derived& EaseBackIn() { return As(easeBackIn); }
  Derived& EaseBackOut() { return As(easeBackOut); }
  Derived& EaseBackInOut() { return As(easeBackInOut); }
  Derived& EaseElasticIn() { return As(easeElasticIn); }
  Derived& EaseElasticOut() { return As(easeElasticOut); }
  Derived& EaseElasticInOut() { return As(easeElasticInOut); }
  Derived& EaseSpring() { return As(easeSpring); }

 private:
  // The friend and the private constructor belong together: a class that names some other class as
  // the argument cannot construct this base, so As never casts an object to a class that it is
  // not.
  friend Derived;

  NamedEasings() = default;

  Derived& As(SEasingType type) { return static_cast<Derived&>(*this).Ease(type); }
};

}  // namespace ZAvedureve
