// Random sequences through the tween engine's public API, with every target value, setter value,
// callback, key state and log line written out frame by frame, so that two builds of the engine
// can be compared: where they behave alike, they write the same. Handlers and setters start, stop
// and write to tweens, and fields are written directly, also in the middle of a leg.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/core/s_log.h"
#include "framework/tween/play.h"
#include "framework/tween/s_tween.h"
#include "framework/tween/transform_actions.h"
#include "framework/tween/value_actions.h"
#include "platform/base/clock.h"
#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/script_component.h"
#include "platform/scene/time.h"

using namespace ZAvedureve;
using namespace ZAvedureve::TweenAction;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

struct Script : platform::ScriptComponent {};

// Nine significant digits tell any two different floats apart, so even a difference in the last
// bit shows in the text: 0.1f is written as 0.100000001.
std::string Text(float value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.9g", value);
  return buffer;
}
std::string Text(Vector3 v) { return "(" + Text(v.x) + "," + Text(v.y) + "," + Text(v.z) + ")"; }

// One seed's run. The choices come from random_ or from generators seeded out of it, and what is
// observed goes into `out` in the order in which it happens, so the text depends on the seed and
// the engine's behaviour.
class Sequence {
 public:
  explicit Sequence(unsigned seed) : random_(seed) {
    for (int i = 0; i < 6; ++i) {
      objects_.push_back(SceneObject::Create("O" + std::to_string(i)));
      scripts_.push_back(objects_.back()->AddComponent<Script>());
    }
    // Log lines land in the same text as the callbacks, so a message that comes earlier or later
    // than a neighbouring callback counts as a difference too.
    subscription_ =
        SLog::Default().onLogging.Subscribe([this](auto level, auto tag, const auto& m) {
          out += platform::Format("  log {0}|{1}|{2}\n", level, tag, m);
        });
  }

  // Each frame makes one to four changes at depth 0, moves the clock by 0 to 150 ms in steps of
  // 30, then runs the engine and reports. A step of 0 gives a frame in which no time passes.
  void Run(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      out += "frame " + std::to_string(frame) + "\n";
      const int ops = 1 + Pick(4);
      for (int i = 0; i < ops; ++i) Operate(random_, 0);
      clock_.Advance(std::chrono::milliseconds(Pick(6) * 30));
      engine_.RunFrame();
      Report();
    }
    // Handlers and setters hold `this`, so tweens have to be stopped while the Sequence still
    // exists. The report after it shows what stopping left behind.
    STween::StopAll(false);
    Report();
  }

  std::string out;

 private:
  // A plain remainder, because the standard fixes the numbers of mt19937 but not those of
  // uniform_int_distribution, which may differ between standard libraries. `n` must be above zero.
  int Pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  static int Pick(std::mt19937& r, int n) {
    return static_cast<int>(r() % static_cast<unsigned>(n));
  }
  // From -0.08 to 0.68 in steps of 0.04, so negative times turn up as well. A pick of 2 gives
  // exactly 0, as 0.04f doubled is 0.08f.
  static float Seconds(std::mt19937& r) { return 0.04f * static_cast<float>(Pick(r, 20)) - 0.08f; }

  // The key line has one digit for each key in the order of keys_, which does not shrink, so a
  // tween keeps its column from frame to frame.
  void Report() {
    for (std::size_t i = 0; i < objects_.size(); ++i) {
      if (!objects_[i]) continue;
      const Ref<Transform> t = objects_[i]->GetTransform();
      out +=
          "  o" + std::to_string(i) + " " + Text(t->LocalPosition()) + Text(t->LocalScale()) + "\n";
    }
    out += "  count " + std::to_string(STween::PlayCount()) + " keys ";
    for (const STweenCK& key : keys_) out += key.IsPlaying() ? '1' : '0';
    out += " value " + Text(value_) + " int " + std::to_string(integer_) + "\n";
  }

  Ref<Transform> AnyTransform(std::mt19937& r) {
    const Ref<SceneObject>& object = objects_[Pick(r, static_cast<int>(objects_.size()))];
    return object ? object->GetTransform() : Ref<Transform>();
  }

  /// What a handler or a setter may do, now and then.
  std::function<void()> Reentry(const std::string& name, unsigned seed, int depth) {
    // Each call seeds a generator of its own from the handler's seed and the shared call counter,
    // so repeated calls choose differently yet repeatably. One call more or less in a build shifts
    // the choices of the handlers called after it. The depth is the one the handler was made with:
    // handlers from depth 0 and 1 may operate, those made at depth 2 just write their name.
    return [this, name, seed, depth]() mutable {
      out += "  " + name + "\n";
      std::mt19937 r(seed + static_cast<unsigned>(calls_++));
      if (depth < 2 && Pick(r, 4) == 0) Operate(r, depth + 1);
    };
  }

  // An option's values are drawn only if the option is chosen, so a draw that is added, removed or
  // moved changes the rest of the sequence for the same seed. Two builds compare only if both
  // drive the engine with the same draws. The number in the handlers' names is the place that the
  // key takes in keys_ at the end, provided nothing called in between starts another tween.
  void Configure(std::mt19937& r, STweenState& s, int depth) {
    const int id = static_cast<int>(keys_.size());
    const std::string n = std::to_string(id);
    if (Pick(r, 3) == 0) s.Delay(Seconds(r));
    if (Pick(r, 2) == 0) s.Ease(static_cast<SEasingType>(Pick(r, 33)));
    if (Pick(r, 3) == 0) {
      // Drawn before the call, since C++ leaves open which argument is evaluated first, and two
      // draws inside one call could swap between compilers.
      const int kind = Pick(r, 3);
      s.Loop(static_cast<SLoopType>(kind), Pick(r, 4));
    }
    if (Pick(r, 6) == 0) s.EaseReverse();
    if (Pick(r, 6) == 0) s.EasePow(static_cast<float>(Pick(r, 3)));
    if (Pick(r, 6) == 0) s.UseLateUpdate();
    if (Pick(r, 8) == 0) s.UseUnscaledTime();
    if (Pick(r, 6) == 0) s.BeginApplying();
    if (Pick(r, 8) == 0) s.Check(objects_[Pick(r, 6)]);
    if (Pick(r, 8) == 0) s.Check(Ref<platform::Behaviour>(scripts_[Pick(r, 6)]));
    if (Pick(r, 8) == 0) s.Ease([](float t) { return t * t * t; });
    if (Pick(r, 8) == 0) s.Ease(platform::Curve::Linear(0, 0, 1, 2));
    if (Pick(r, 4) == 0) s.SetOnStart(Reentry("start " + n, r(), depth));
    if (Pick(r, 5) == 0) s.SetOnUpdate(Reentry("update " + n, r(), depth));
    if (Pick(r, 3) == 0) s.SetOnComplete(Reentry("complete " + n, r(), depth));
    if (Pick(r, 3) == 0) s.SetOnCancel(Reentry("cancel " + n, r(), depth));
    if (Pick(r, 10) == 0) {
      // The handler answers true `left` times and false from then on: with 2 it says true, true,
      // false. With 0 the first answer is already false.
      int left = Pick(r, 5);
      s.SetOnUpdate([this, n, left]() mutable {
        out += "  asks " + n + "\n";
        return left-- > 0;
      });
    }
    if (Pick(r, 8) == 0) s.DontRelease(static_cast<STweenReleasable>(Pick(r, 4)));
    if (Pick(r, 5) == 0) s.SetTag("t" + std::to_string(Pick(r, 3)));
    keys_.push_back(s);
  }

  // Starts one tween of a random kind, or none if the chosen transform is empty. The limit is
  // needed because handlers start tweens as well; with 201 keys nothing more is started.
  void Start(std::mt19937& r, int depth) {
    if (keys_.size() > 200) return;
    const float duration = Seconds(r) + 0.04f * static_cast<float>(Pick(r, 3));
    const Ref<Transform> t = AnyTransform(r);
    const std::string n = std::to_string(keys_.size());
    // Drawn for every kind of tween, also for those without a setter, so the draws before the
    // switch are the same in number.
    const unsigned seed = r();
    // Setters that run the caller's code as they go.
    auto told = Reentry("set " + n, seed, depth);
    // In a quarter of the cases the setter runs `told`, which may stop or change tweens, its own
    // among them, while the engine is in the middle of applying a value.
    const bool tells = Pick(r, 4) == 0;
    STweenState* s = nullptr;
    switch (Pick(r, 9)) {
      case 0:
        if (t) s = &STween::Play<ActionMoveLocal>(t, {}, {1, 2, 3}, duration);
        break;
      case 1:
        if (t) s = &STween::Play<ActionMoveLocal>(t, {1, 1, 1}, duration);
        break;
      case 2:
        if (t) s = &STween::Play<ActionMoveLocalY>(t, 0.f, 5.f, duration);
        break;
      case 3:
        if (t) s = &STween::Play<ActionScale>(t, {2, 2, 2}, duration);
        break;
      case 4:
        s = &STween::Play<ActionFloat>(0, 1, duration, [this, told, tells](float v) {
          value_ = v;
          out += "  f " + Text(v) + "\n";
          if (tells) told();
        });
        break;
      case 5:
        s = &STween::Play<ActionVector3>({}, {3, 2, 1}, duration, [this, told, tells](Vector3 v) {
          out += "  v " + Text(v) + "\n";
          if (tells) told();
        });
        break;
      case 6:
        s = &STween::Play<ActionInt>(0, 7, duration, [this, told, tells](int v) {
          integer_ = v;
          out += "  i " + std::to_string(v) + "\n";
          if (tells) told();
        });
        break;
      case 7:
        s = &STween::Play<ActionFloatObject<int>>(
            Pick(r, 5), 1, 0, duration, [this, told, tells](const int& a, float v) {
              out += "  a " + std::to_string(a) + " " + Text(v) + "\n";
              if (tells) told();
            });
        break;
      // Just an exact zero is replaced, as when -0.08 and 0.08 add up to 0; negative durations go
      // through as they are.
      default: s = &STween::PlayBase<ActionDelayCall>(duration == 0 ? 0.1f : duration); break;
    }
    // Told by its address. It is reported and left unconfigured, and no key is kept for it.
    if (s == &STween::DUMMY()) {
      out += "  dummy\n";
      return;
    }
    if (s) Configure(r, *s, depth);
  }

  // Gives null if there are no keys or the one picked has ended, and the operation then does
  // nothing. The pointer is meant for immediate use, since a handler that runs later may end the
  // tween.
  STweenState* AnyPlaying(std::mt19937& r) {
    if (keys_.empty()) return nullptr;
    const STweenCK& key = keys_[Pick(r, static_cast<int>(keys_.size()))];
    return key.IsPlaying() ? &key.State() : nullptr;
  }

  // Writes past the fluent setters, straight into the state of a playing tween. Fifteen of the 24
  // numbers change the state itself, the other nine go on to its action.
  void WriteField(std::mt19937& r, STweenState& s) {
    switch (Pick(r, 24)) {
      case 0: s._duration = Seconds(r); break;
      case 1: s._delay = Seconds(r); break;
      case 2: s._easePow = static_cast<float>(Pick(r, 3)); break;
      case 3: s._easeType = static_cast<SEasingType>(Pick(r, 33)); break;
      case 4: s._lateUpdate = Pick(r, 2) == 0; break;
      case 5: s._unscaledTime = Pick(r, 2) == 0; break;
      case 6: s._easeReverse = Pick(r, 2) == 0; break;
      case 7: s._beginApply = Pick(r, 2) == 0; break;
      case 8: s._loopType = static_cast<SLoopType>(Pick(r, 3)); break;
      case 9: s._loopCount = Pick(r, 4); break;
      case 10: s._checkSceneObject = objects_[Pick(r, 6)]; break;
      case 11: s._checkBehaviour = Ref<platform::Behaviour>(scripts_[Pick(r, 6)]); break;
      case 12: s._easeCurve = platform::Curve::Linear(0, 1, 1, 0); break;
      case 13: s._tag = "w"; break;
      case 14: s._checkSceneObject = nullptr; break;
      default: WriteActionField(r, s); break;
    }
  }

  /// Through the action's most derived type, or a base of it.
  void WriteActionField(std::mt19937& r, STweenState& s) {
    BaseTweenAction* const action = s._action;
    if (!action) return;
    // Both values are drawn before the type is known, so each kind of action uses up these draws.
    // Numbers without a line in a branch, and actions that match no branch, change nothing.
    const int field = Pick(r, 6);
    const float x = Seconds(r) * 10;
    if (auto* move = dynamic_cast<ComponentAction<Ref<Transform>, Vector3, Vector3>*>(action)) {
      if (field == 0) move->from = Vector3{x, 0, 1};
      if (field == 1) move->to = Vector3{x, 1, 0};
      if (field == 2) move->diff = Vector3{0, x, 0};
      if (field == 3) move->_current = Vector3{x, x, x};
      if (field == 4) move->_target = AnyTransform(r);
      if (field == 5) move->SetTo({x, 0, 0});
    } else if (auto* axis =
                   dynamic_cast<ComponentAction<Ref<Transform>, float, Vector3>*>(action)) {
      if (field == 0) axis->from = x;
      if (field == 1) axis->to = x;
      if (field == 2) axis->diff = x;
      if (field == 3) axis->_current = Vector3{x, x, x};
      if (field == 4) axis->_target = AnyTransform(r);
      if (field == 5) s.SetActionUpdateVariableAlways(true);
    } else if (auto* number = dynamic_cast<VariableAction<float>*>(action)) {
      if (field == 0) number->from = x;
      if (field == 1) number->to = x;
      if (field == 2) number->diff = x;
      if (field == 3) {
        // Start passes arguments from 0 to 4, so a 9 in the setter's output can only come from
        // this write.
        if (auto* object = dynamic_cast<ActionFloatObject<int>*>(action)) object->argument = 9;
      }
      if (field == 4) number->SetFrom(x);
    } else if (auto* vector = dynamic_cast<VariableAction<Vector3>*>(action)) {
      if (field == 0) vector->from = Vector3{x, 0, 0};
      if (field == 2) vector->diff = Vector3{0, x, 0};
    } else if (auto* integer = dynamic_cast<ActionInt*>(action)) {
      if (field == 0) integer->from = Pick(r, 5);
      if (field == 2) integer->diff = Pick(r, 9) - 4;
      if (field == 3) integer->bef = std::nullopt;
    }
  }

  // The tween is picked before the operation, even for operations that don't use it. An exception
  // is written out like any other behaviour and the sequence goes on; for an operation inside a
  // handler this also keeps it from passing through the engine's update.
  void Operate(std::mt19937& r, int depth) {
    try {
      STweenState* const s = AnyPlaying(r);
      switch (Pick(r, 19)) {
        case 0:
        case 1:
        case 2:
        case 15: Start(r, depth); break;
        case 3:
          // Unlike the other operations this one doesn't ask whether the tween is playing, so
          // stopping one that has already ended is tried as well.
          if (!keys_.empty()) keys_[Pick(r, static_cast<int>(keys_.size()))].Stop(Pick(r, 2) == 0);
          break;
        case 4:
          if (s) s->Pause();
          break;
        case 5:
          if (s) STween::Resume(*s);
          break;
        case 6:
          if (s) s->Replay();
          break;
        case 7:
        case 8:
        case 9:
          if (s) WriteField(r, *s);
          break;
        case 10:
          if (s) s->Duration(Seconds(r)).EaseX2InOut();
          break;
        case 11:
          if (s) s->SetOnUpdate(Reentry("listener", r(), depth));
          break;
        case 12: {
          const int i = Pick(r, 6);
          if (Pick(r, 3) == 0) {
            // Tweens may still be moving or checking the destroyed object. Its successor gets no
            // Script, and scripts_[i] keeps referring to the old one, so later checks can meet a
            // destroyed behaviour.
            platform::DestroyImmediate(objects_[i]);
            objects_[i] = SceneObject::Create("N" + std::to_string(i));
          } else {
            objects_[i]->SetActive(!objects_[i]->IsActiveSelf());
          }
          break;
        }
        case 13:
          if (s) out += STween::UpdateTween(*s) ? "  ended\n" : "  goes on\n";
          break;
        case 14:
          // Depth is above zero only inside a handler or setter, so this is an update of all
          // tweens started from within another call of the engine.
          if (depth > 0) STween::UpdateAll(Pick(r, 2) == 0);
          break;
        case 16:
        case 17:
          if (s) WriteField(r, *s);
          break;
        default:
          // The scale becomes 0, 0.5 or 1.
          if (Pick(r, 4) == 0) platform::Time::SetScale(static_cast<float>(Pick(r, 3)) / 2);
          if (Pick(r, 3) == 0) scripts_[Pick(r, 6)]->SetEnabled(Pick(r, 2) == 0);
          break;
      }
    } catch (const std::exception& error) {
      out += std::string("  raised ") + error.what() + "\n";
    }
  }

  std::mt19937 random_;
  platform::ManualClock clock_;
  // Built from clock_, so it has to be declared after it. Members are destroyed in reverse: first
  // the log subscription, which writes to `out`, then the keys and objects, and the engine after
  // them.
  platform::Engine engine_{{}, clock_};
  std::vector<Ref<SceneObject>> objects_;
  std::vector<Ref<Script>> scripts_;
  std::vector<STweenCK> keys_;
  float value_ = 0;
  int integer_ = 0;
  std::uint64_t calls_ = 0;
  platform::ScopedSubscription subscription_;
};

}  // namespace

// Takes the first seed, the number of seeds and, as a third argument of any content, the wish for
// the full text. "40 10" prints a hash for each of the seeds 40 to 49; a seed whose hashes differ
// can then be run with "full" to compare the lines. The hashes come from std::hash, so they
// compare only between builds with the same standard library.
int main(int argc, char** argv) {
  const unsigned first = argc > 1 ? static_cast<unsigned>(std::atoi(argv[1])) : 0;
  const unsigned count = argc > 2 ? static_cast<unsigned>(std::atoi(argv[2])) : 1;
  const bool full = argc > 3;
  SLogger::logType = SLogType::Development;
  for (unsigned seed = first; seed < first + count; ++seed) {
    std::string out;
    {
      Sequence sequence(seed);
      sequence.Run(60);
      out = std::move(sequence.out);
    }
    if (full) {
      std::fputs(out.c_str(), stdout);
    } else {
      std::printf("%u %zx\n", seed, std::hash<std::string>()(out));
    }
  }
}
