#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/tween/play.h"
#include "framework/tween/value_actions.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace tests {

using namespace ZAvedureve;
using namespace ZAvedureve::TweenAction;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class TweenFixture : public EngineTest {
 protected:
  /// A step's error goes no further than the log, where a test must have asked for it.
  void TearDown() override { EXPECT_THAT(log.Take(), IsEmpty()); }

  /// From 0 to 1, into `values`.
  STweenState& Recorded(float duration) {
    return STween::Play<ActionFloat>(0, 1, duration, [this](float at) { values.push_back(at); });
  }

  /// A tween of a minute, which notes its name at each step.
  STweenState& Named(const std::string& name) {
    return STween::PlayBase<ActionDelayCall>(60).SetOnUpdate(Note(name));
  }

  TweenHandler Note(const std::string& note) {
    return [this, note] { notes += note; };
  }

  std::string NotesOfFrame() {
    notes.clear();
    RunFrame();
    return notes;
  }

  LogCapture log;
  std::vector<float> values;
  std::string notes;
};

}  // namespace tests
