#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "framework/tween/play.h"
#include "framework/tween/value_actions.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace tests {

class TweenFixture : public EngineTest {
 protected:
  /// A step's error goes no further than the log, where a test must have asked for it.
  void TearDown() override { EXPECT_THAT(log.Take(), testing::IsEmpty()); }

  /// From 0 to 1, into `values`.
  ZAvedureve::STweenState& Recorded(float duration) {
    return ZAvedureve::STween::Play<ZAvedureve::TweenAction::ActionFloat>(
        0, 1, duration, [this](float at) { values.push_back(at); });
  }

  /// A tween of a minute, which notes its name at each step.
  ZAvedureve::STweenState& Named(const std::string& name) {
    return ZAvedureve::STween::PlayBase<ZAvedureve::TweenAction::ActionDelayCall>(60).SetOnUpdate(
        Note(name));
  }

  ZAvedureve::TweenHandler Note(const std::string& note) {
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
