/*
 * Checks the path of a log line from the static SLog functions and the ILog objects, through level
 * filtering and formatting, to the subscribed handlers. The default logger is shared state: its
 * tag, context and handlers are seen by whatever logs through it, so subscriptions are scoped and
 * the fixture resets the context. Expected lines read level, tag and message, separated by bars.
 */
#include <thread>

#include <gmock/gmock.h>

#include "framework/core/s_log.h"
#include "framework/core/s_logger_utils.h"
#include "platform/base/console.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"

namespace ZAvedureve {

using platform::Console;
using platform::Format;
using platform::FormatError;
using platform::IoError;
using platform::LineKind;
using platform::NullReferenceError;
using platform::Ref;
using platform::SceneObject;
using platform::ScopedSubscription;
using platform::Transform;
using platform::TypeOf;
using platform::Vector2;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Logging : public tests::EngineTest {
 protected:
  // The default logger outlives the test, so without this a context set here would carry over into
  // the next one.
  ~Logging() override { SLog::Default().SetContext(nullptr); }

  tests::LogCapture log;
};

TEST_F(Logging, FiltersByLevelAndFillsInWhatIsMissing) {
  SLog::Develog("hidden");
  SLog::Debug("hidden");
  SLog::Info(7);
  SLog::Warn(nullptr);
  SLog::Warn(static_cast<const char*>(nullptr), "m");
  // With a tag given, the first argument may be an enum value, whose name becomes the tag: the
  // line has level Error and tag Info. The forms with NT take no tag and use "SLog".
  SLog::ErrorFormat(SLogType::Info, "{0:D2} {1}", 3, "x");
  SLog::InfoFormatNT("{0}", true);
  EXPECT_THAT(log.Take(), ElementsAre("Info|SLog|7", "Warning|SLog| ", "Warning|SLog|m",
                                      "Error|Info|03 x", "Info|SLog|True"));
  EXPECT_TRUE(SLogger::IsInfo() && SLogger::IsWarning());
  EXPECT_FALSE(SLogger::IsDebug() || SLogger::IsDevelopment());

  // Lowering the level lets through the development lines that were dropped above.
  SLogger::logType = SLogType::Development;
  SLog::DevelogFormat("T", "{0}", 7);
  SLog::Default().DevelogFormat("{0}", 8);
  SLog::DevelogFormatNTCtx(nullptr, "{0}", 9);
  SLog::Default().InfoFormat("{0}", 10);
  SLog::Default().ErrorFormat("{0}", 11);
  EXPECT_THAT(log.Take(), ElementsAre("Development|T|7", "Development|SLog|8", "Development|SLog|9",
                                      "Info|SLog|10", "Error|SLog|11"));
}

TEST_F(Logging, OnlyTheFacadeFormatsALineThatIsDropped) {
  // Debug lines are dropped at this level, yet the static function formats first and fails on the
  // missing argument 1. The logger object checks the level first, so it fails just for the
  // warning, which is enabled.
  EXPECT_THROW(SLog::DebugFormatNT("{1}", 1), FormatError);
  ILog& logger = SLog::Default();
  EXPECT_NO_THROW(logger.DebugFormat("{1}", 1));
  EXPECT_THROW(logger.WarnFormat("{1}", 1), FormatError);
}

TEST_F(Logging, ErrorsAndExceptionsReachTheirOwnHandlersAfterTheLoggers) {
  const IoError failure("disk");
  std::vector<std::string> heard;
  const ScopedSubscription subscriptions[] = {
      SLogger::onError.Subscribe(
          [&](auto tag, auto text) { heard.push_back(Format("{0} {1}", tag, text)); }),
      SLogger::onException.Subscribe(
          [&](auto tag, auto& error) { heard.push_back(Format("{0}! {1}", tag, error.what())); }),
      SLog::Default().onLogging.Subscribe([&](auto, auto, const LogValue& message) {
        heard.push_back(message.AsException() ? "exception" : "line");
      })};
  SLog::Error("T", "m");
  SLog::Exception("T", failure);
  SLog::PrintStackTrace(std::make_exception_ptr(failure));
  // Handlers of onLogging hear a line before onError or onException does. The exception pointer
  // takes the same path as the exception itself, under the default tag.
  EXPECT_THAT(heard, ElementsAre("line", "T m", "exception", "T! disk", "exception", "SLog! disk"));
  EXPECT_THROW(SLog::Exception(std::exception_ptr()), NullReferenceError);
}

TEST_F(Logging, AHandlersErrorReachesWhoeverLoggedAndTheContextIsStillCleared) {
  const ScopedSubscription failing =
      SLog::Default().onLogging.Subscribe([](auto&&...) { throw IoError("full"); });
  EXPECT_THROW(SLog::InfoCtx(NewObject("Thing"), "m"), IoError);
  // The context must be cleared even when a handler throws, or later lines would be reported
  // against the wrong object.
  EXPECT_FALSE(SLog::Default().Context());
}

TEST_F(Logging, CtxFormsClearTheContextAndTheOthersLeaveIt) {
  const Ref<SceneObject> object = NewObject("Thing");
  int linesAboutIt = 0;
  // Counts the lines during which the context is the object. All three clearing forms and all five
  // leaving forms set it while handlers run, hence 8.
  const ScopedSubscription subscription = SLog::Default().onLogging.Subscribe(
      [&](auto&&...) { linesAboutIt += SLog::Default().Context() == object; });
  const std::pair<std::function<void()>, std::string> clearing[] = {
      {[&] { SLog::InfoCtx(object, "m"); }, "Info|SLog|m"},
      {[&] { SLog::WarnFormatCtx(object, "T", "{0}", 1); }, "Warning|T|1"},
      {[&] { SLog::ExceptionCtx(object, IoError("e")); }, "Error|SLog|IoError: e"}};
  const std::pair<std::function<void()>, std::string> leaving[] = {
      {[&] { SLog::Info(object, "m"); }, "Info|SLog|m"},
      {[&] { SLog::Info(object.Get(), "T", "m"); }, "Info|T|m"},
      {[&] { SLog::InfoFormat(object, "{0}", 1); }, "Info|SLog|1"},
      {[&] { SLog::InfoFormat(object, "T", "{0}", "x"); }, "Info|T|x"},
      {[&] { SLog::Exception(object, IoError("e")); }, "Error|SLog|IoError: e"}};
  const auto check = [&](const auto& forms, bool staysSet) {
    for (const auto& [write, line] : forms) {
      // Resetting before each form keeps a context left by one from passing as the work of the
      // next.
      SLog::Default().SetContext(nullptr);
      write();
      EXPECT_THAT(log.Take(), ElementsAre(line));
      EXPECT_EQ(SLog::Default().Context() == object, staysSet) << line;
    }
  };
  check(clearing, false);
  check(leaving, true);
  EXPECT_EQ(linesAboutIt, 8);
}

TEST_F(Logging, LoggersAreNamedAfterTheirSource) {
  const Ref<SceneObject> object = NewObject("Thing");
  EXPECT_EQ(SLogger(object).Context(), object);
  EXPECT_EQ(SLog::GetLogger(object)->Tag(), "Thing");
  // GetLogger takes just the name from an object, whereas a logger constructed from it also keeps
  // it as context.
  EXPECT_FALSE(SLog::GetLogger(object)->Context());
  EXPECT_EQ(SLog::GetLogger("text")->Tag(), "text");
  EXPECT_EQ(SLog::GetLogger(TypeOf<Transform>())->Tag(), "Transform");
  EXPECT_EQ(SLog::GetLogger(Vector2())->Tag(), "Vector2");
  // GetLogger refuses null sources, while the constructor accepts null text as an empty tag.
  EXPECT_THROW(SLog::GetLogger(Ref<SceneObject>()), NullReferenceError);
  EXPECT_THROW(SLog::GetLogger(static_cast<const char*>(nullptr)), NullReferenceError);
  EXPECT_EQ(SLogger(static_cast<const char*>(nullptr)).Tag(), "");
}

TEST_F(Logging, RawLinesGoToTheConsoleWithoutAStackTrace) {
  Console::SetHasStackTrace(LineKind::Information, true);
  SLogger::RawLog("T", "m");
  // The setting was on before the call and is on again after it, although the raw line carries no
  // trace.
  EXPECT_TRUE(Console::HasStackTrace(LineKind::Information));
  Console::SetHasStackTrace(LineKind::Information, false);
  EXPECT_THAT(console.Lines(), ElementsAre("[T] m"));
  EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(Logging, AStackTraceBeginsOutsideTheLoggingClasses) {
  using SLoggerUtils::WithoutLoggingFrames;
  // The cut comes after the last logging frame, so A goes too, as it lies between two of them.
  EXPECT_EQ(WithoutLoggingFrames("at SLogger\nat A\nat SLog.Warn\nat B\n"), "at B\n");
  EXPECT_EQ(WithoutLoggingFrames("at A\nat B"), "at A\nat B");
  // Here nothing would remain after the cut, so the trace is returned whole.
  EXPECT_EQ(WithoutLoggingFrames("at A\nat SLog"), "at A\nat SLog");
  EXPECT_THAT(SLoggerUtils::GetStackTrace(),
              testing::AllOf(HasSubstr("at testing::"), Not(HasSubstr("SLoggerUtils"))));
}

TEST_F(Logging, NoLineIsLostAmongThreads) {
  const Ref<SceneObject> object = NewObject("Thing");
  std::vector<std::jthread> threads;
  for (int thread = 0; thread < 4; ++thread) {
    threads.emplace_back([&] {
      for (int line = 0; line < 200; ++line) {
        // Handlers come and go while other threads are logging, which must neither lose nor repeat
        // a line for the capture.
        const ScopedSubscription passing = SLog::Default().onLogging.Subscribe([](auto&&...) {});
        SLog::Default().SetTag("SLog");
        SLog::InfoCtx(object, "m");
      }
    });
  }
  // Destroying the threads joins them, so the 4 * 200 = 800 lines are complete before they are
  // taken.
  threads.clear();
  EXPECT_EQ(log.Take(), std::vector<std::string>(800, "Info|SLog|m"));
}

}  // namespace
}  // namespace ZAvedureve
