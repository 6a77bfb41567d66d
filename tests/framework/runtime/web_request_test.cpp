/*
 * Runs web requests against loopback servers that play back prepared bytes, then compares what the
 * server received with what the request reports. A transfer runs in the background, so tests poll
 * until it ends, wait for its callback, or let a fiber wait frame by frame. Servers are declared
 * before the requests that use them and stay up until those are gone. Failures surface as an error
 * text on the request, and some also as log entries.
 */
#include <cmath>
#include <latch>
#include <list>

#include <gmock/gmock.h>

#include "framework/runtime/web/s_web_request.h"
#include "platform/base/file.h"
#include "platform/scene/script_component.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/scripted_server.h"
#include "tests/support/wait_until.h"

namespace ZAvedureve::Web {

using platform::ArgumentError;
using platform::FiberHandle;
using platform::Format;
using platform::InvalidOperationError;
using platform::ReadFile;
using platform::ScriptComponent;

namespace {

using namespace testing;
using tests::ScriptedServer;
using tests::WaitUntil;

// Promises four bytes and delivers two, so a transfer either fails or hangs here, depending on
// whether the server then closes or stalls.
constexpr std::string_view kCutShort = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\nbo";

// The status is inserted verbatim, so a caller can append header lines to it after a line break,
// as RedirectTo does. The lower-case length header also requires names to match regardless of
// case.
std::string Answer(std::string_view body, std::string_view status = "200 OK") {
  return Format("HTTP/1.1 {0}\r\ncontent-length: {1}\r\n\r\n{2}", status, body.size(), body);
}

std::string RedirectTo(std::string_view location) {
  return Answer("", Format("302 Found\r\nLocation: {0}", location));
}

// Answers are served in the order given, and the last one serves further requests too: a single
// redirect below answers twice.
ScriptedServer Answering(const auto&... answers) {
  return ScriptedServer(std::vector{std::string(answers)...});
}

// The handler keeps only a view, so the bytes must outlive the server; literals and constants do.
ScriptedServer StallingAfter(std::string_view bytes) {
  return ScriptedServer([bytes](const ScriptedServer::Peer& peer) {
    peer.Send(bytes);
    peer.Stall();
  });
}

// A failed assertion here leaves just this helper, and the calling test goes on.
void Transfer(SWebRequest& request, bool downloadBody = true) {
  request.Download(downloadBody);
  ASSERT_TRUE(WaitUntil([&] { return !request.IsProc(); }));
}

// No value means that no body was read, an empty view that the body has zero bytes. The view
// points into the request's data and must not be used after the request is gone.
std::optional<std::string_view> Body(SWebRequest& request) {
  return request.data() ? std::optional(AsChars(*request.data())) : std::nullopt;
}

class WebRequest : public tests::EngineTest {
 protected:
  tests::LogCapture log;
};

TEST_F(WebRequest, SendsItsHeadersInOrderAndReadsTheAnswer) {
  // Packs several oddities into one answer: a bare line feed after the status line, a space before
  // the colon, a colon inside the value, and a stray carriage return and space to be trimmed from
  // its end.
  const auto server = Answering(Answer("body", "200 Quite all right\nX-Time : 1:2\r "));
  SWebRequest request(server.Url("/a?b=1"), "http://from/");
  request.SetMethod(SWebRequest::METHOD_POST);
  // Names match regardless of case and go out in their usual spelling. The default "Connection:
  // close" is already present, so the IfNot variant leaves it alone.
  request.SetRequestHeader("ACCEPT", "text/plain");
  request.SetRequestHeaderIfNot("connection", "keep-alive");
  request.SetRequestHeader("X-Gone", "1");
  request.RemoveRequestHeader("x-gone");
  Transfer(request);

  EXPECT_THAT(server.Requests(),
              ElementsAre("POST /a?b=1 HTTP/1.1\r\nAccept: text/plain\r\nConnection: close\r\n"
                          "Host: 127.0.0.1\r\nAccept-Encoding: UTF-8\r\n"
                          "User-Agent: ZAvedureveWebRequest\r\nReferer: http://from/\r\n\r\n"));
  EXPECT_EQ(request.Error(), std::nullopt);
  EXPECT_EQ(request.ResponseDescription(), "Quite all right");
  EXPECT_EQ(request.GetResponseHeader("x-time"), "1:2");
  EXPECT_EQ(Body(request), "body");
  EXPECT_EQ(request.percent(), 1);
}

TEST_F(WebRequest, AnotherStatusIsAnErrorWhoseBodyCanBeReadLater) {
  const auto server = Answering(Answer("gone", "404 Not Found"));
  SWebRequest request(server.Url());
  Transfer(request, /*downloadBody=*/false);
  EXPECT_EQ(request.ResponseCode(), SHttpStatusCode::NotFound);
  EXPECT_EQ(Body(request), std::nullopt);

  // Picks up the body of the answer already begun instead of asking again, which is why the server
  // sees a single request.
  Transfer(request);
  EXPECT_EQ(request.Error(), "Not Found");
  EXPECT_EQ(Body(request), "gone");
  EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(WebRequest, AnAnswerWithoutABodyGivesEmptyData) {
  // The second answer meets the HEAD request: it announces 9 bytes, but no body follows a HEAD, so
  // waiting for them would be wrong. It also lacks a reason phrase.
  const auto server = Answering(Answer(""), "HTTP/1.1 200\r\nContent-Length: 9\r\n\r\n");
  for (const std::string_view method : {SWebRequest::METHOD_GET, SWebRequest::METHOD_HEAD}) {
    SWebRequest request(server.Url());
    // Before a transfer there is no length to divide by, so progress is not a number.
    EXPECT_TRUE(std::isnan(request.percent()));
    request.SetMethod(method);
    Transfer(request);
    EXPECT_EQ(request.Error(), std::nullopt);
    EXPECT_EQ(Body(request), "");
  }
}

TEST_F(WebRequest, SavesNoMoreThanTheLengthToAFile) {
  const std::string body(20'000, 'x');
  // Bytes beyond the announced length must reach neither the file nor the data.
  const auto server = Answering(Answer(body) + "surplus");
  SWebRequest request(server.Url());
  // The parent folder "new" is created on the way.
  request.SavePath = folder.Path() / "new/file";
  Transfer(request);
  EXPECT_EQ(ReadFile(request.SavePath), body);
  EXPECT_EQ(Body(request), body);

  SWebRequest unwritable(server.Url());
  // This Linux device opens normally but fails writes as if the disk were full, so the error comes
  // from writing, not from opening.
  unwritable.SavePath = "/dev/full";
  Transfer(unwritable);
  EXPECT_THAT(unwritable.Error(), Optional(HasSubstr("Cannot write")));
}

TEST_F(WebRequest, FollowsARedirectAndRetriesFromTheStart) {
  const auto target = Answering(kCutShort, Answer("body"));
  const auto origin = Answering(RedirectTo(Format("http://localhost:{0}/x", target.Port())));
  SWebRequest request(origin.Url());
  request.ReconnectLimit = 1;
  Transfer(request);

  EXPECT_EQ(request.Error(), std::nullopt);
  EXPECT_EQ(Body(request), "body");
  EXPECT_THAT(origin.Requests(), AllOf(SizeIs(2), Each(HasSubstr("Host: 127.0.0.1\r\n"))));
  EXPECT_THAT(target.Requests(), Each(AllOf(StartsWith("GET /x "), HasSubstr("Host: localhost\r\n"),
                                            HasSubstr("Referer: " + origin.Url("\r\n")))));
  // Only the failed first attempt is logged, since the second succeeds.
  EXPECT_THAT(log.Take(), ElementsAre(StartsWith("Error|SWebRequest|DownloadFailed ")));
}

TEST_F(WebRequest, TheEleventhRedirectIsTheAnswer) {
  // The port is known once the server listens, after its handler was made, so the handler reads it
  // from here. It is stored before the first request goes out.
  std::atomic<int> port = 0;
  const ScriptedServer server([&port](const ScriptedServer::Peer& peer) {
    peer.Send(RedirectTo(Format("http://127.0.0.1:{0}/", port.load())));
  });
  port = server.Port();
  SWebRequest request(server.Url());
  Transfer(request);
  EXPECT_EQ(request.Error(), "Found");
  // Ten redirects are followed; the eleventh answer is final and counts as an error because its
  // status is not a success.
  EXPECT_THAT(server.Requests(), SizeIs(11));
}

TEST_F(WebRequest, ARelativeRedirectFailsTheWholeTransfer) {
  const auto server = Answering(RedirectTo("/elsewhere"));
  SWebRequest request(server.Url());
  Transfer(request);
  // A location without scheme and host cannot be parsed as a URL, so the failure is an error of
  // the transfer and not an answer from the server.
  EXPECT_TRUE(request.IsError());
  EXPECT_FALSE(request.responseDone());
  EXPECT_THAT(log.Take(), ElementsAre("Error|SWebRequest|Url:" + server.Url() + " / Save:",
                                      StartsWith("Error|SWebRequest|FormatError")));
}

TEST_F(WebRequest, AFaultyAnswerIsAnErrorWithoutData) {
  const std::string ok = "HTTP/1.1 200 OK\r\n";
  // Pairs what the server sends with a piece of the expected error. 99999999999 is rejected as a
  // length, being too large for 32 bits, while 500000000 is accepted and fails only when the
  // connection ends after 4 bytes. A repeated header name is refused even if its case differs.
  const std::pair<std::string, const char*> cases[] = {
      {"", "ended before"},
      {ok + "Content-Le", "ended before"},
      {"HTTP/1.1 fine\r\n\r\n", "status line"},
      {ok + "no colon\r\n\r\n", "no colon"},
      {ok + "A: 1\r\na: 2\r\nA: 3\r\n\r\n", "'A' occurs twice"},
      {ok + "A: " + std::string(100'000, 'a'), "too long"},
      {ok + "\r\nbody", "Content-Length"},
      {ok + "Content-Length: -1\r\n\r\n", "Content-Length"},
      {ok + "Content-Length: 99999999999\r\n\r\n", "Content-Length"},
      {ok + "Content-Length: 500000000\r\n\r\nbody", "after 4 of 500000000 bytes"},
      {std::string(kCutShort), "after 2 of 4 bytes"},
      {RedirectTo("https://127.0.0.1:1/"), "not https"}};
  for (const auto& [answer, error] : cases) {
    const auto server = Answering(answer);
    SWebRequest request(server.Url());
    Transfer(request);
    EXPECT_THAT(request.Error(), Optional(HasSubstr(error)));
    EXPECT_EQ(Body(request), std::nullopt) << error;
    // One request per case shows that these failures are not retried while ReconnectLimit keeps
    // its default.
    EXPECT_THAT(server.Requests(), SizeIs(1));
  }
}

TEST_F(WebRequest, ASilentOrAbsentServerIsAnError) {
  const auto server = StallingAfter("");
  SWebRequest request(server.Url());
  // A zero limit expires at once, so the test need not sit out a real timeout.
  request.ResponseTimeout = 0;
  Transfer(request);
  EXPECT_EQ(request.Error(), "Request Timeout");

  SWebRequest refused("http://127.0.0.1:1/");
  Transfer(refused);
  EXPECT_THAT(refused.Error(), Optional(HasSubstr("Cannot connect")));
}

TEST_F(WebRequest, AConnectionThatIsNeverAcceptedTimesOut) {
  const tests::LoopbackListener listener(/*backlog=*/1);
  // Holds the unaccepted connections open, which keeps the listener's queue full. Connections are
  // added until one fails; from then on a new attempt hangs instead of being refused.
  std::list<TcpConnection> backlog;
  ASSERT_TRUE(WaitUntil([&] {
    return !backlog.emplace_back([] { return false; }).Connect("127.0.0.1", listener.Port(), {});
  }));

  SWebRequest request(Format("http://127.0.0.1:{0}/", listener.Port()));
  request.ConnectionTimeout = 0;
  Transfer(request);
  EXPECT_EQ(request.Error(), "Connection Timeout");
  EXPECT_FALSE(request.requestDone());
}

TEST_F(WebRequest, SendsNothingUnsafe) {
  const auto server = Answering(Answer(""));
  SWebRequest request(Format("https://127.0.0.1:{0}/", server.Port()));
  // A line break in the method, a header name, a value or the referer would start a new line in
  // the request text, so each is refused when set.
  EXPECT_THROW(request.SetMethod("GET / HTTP/1.1\r\n\r\nGET"), ArgumentError);
  EXPECT_THROW(request.SetRequestHeader("Accept", "a\nB: c"), ArgumentError);
  EXPECT_THROW(request.SetRequestHeaderIfNot("A\rB", "c"), ArgumentError);
  EXPECT_THROW(SWebRequest(server.Url(), "a\r\nB: c"), ArgumentError);

  Transfer(request);
  EXPECT_TRUE(request.IsError());
  // The https transfer fails before the plain server has received any request.
  EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(WebRequest, ARunningTransferCanBeDisposedOfOrDestroyed) {
  const auto server = StallingAfter(kCutShort);
  std::atomic<int> callbacks = 0;
  std::optional<SWebRequest> request(server.Url());
  const auto startAndStall = [&] {
    request->DownloadCallback([&callbacks](SWebRequest&) { ++callbacks; }, true);
    // Two bytes received means the transfer is now waiting for the rest, so what follows hits it
    // while running.
    return WaitUntil([&] { return request->downloadBytes() == 2; });
  };

  ASSERT_TRUE(startAndStall());
  EXPECT_THAT([&] { request->Download(true); },
              ThrowsMessage<InvalidOperationError>(StrEq("Already sending.")));
  request->Dispose();
  EXPECT_THAT(request->Error(), Optional(HasSubstr("aborted")));
  // Checked without waiting: when Dispose returns, the callback has already run. Destroying the
  // request, in contrast, drops the callback, and the count stays at 1.
  EXPECT_EQ(callbacks, 1);

  ASSERT_TRUE(startAndStall());
  request.reset();
  // Requests destroyed right after starting end the transfer at varying early moments, before or
  // during the connection.
  for (int round = 0; round < 50; ++round) SWebRequest(server.Url()).Download(true);
  EXPECT_EQ(callbacks, 1);
}

TEST_F(WebRequest, TheCallbackMayDestroyTheRequest) {
  const auto server = Answering(Answer("body"));
  auto request = std::make_unique<SWebRequest>(server.Url());
  std::latch done(1);
  request->DownloadCallback(
      [&](SWebRequest& ended) {
        EXPECT_FALSE(ended.IsProc());
        EXPECT_EQ(Body(ended), "body");
        // From here on the reference "ended" dangles, so the callback touches only the test's own
        // variables. The latch comes last to keep those alive until then.
        request.reset();
        done.count_down();
      },
      true);
  done.wait();
}

// Fibers are started on a component; this one exists just to host them.
class Downloader final : public ScriptComponent {};

TEST_F(WebRequest, DownloadWaitEndsWithTheTransferOrTheRequest) {
  const auto downloader = NewObject("Downloader")->AddComponent<Downloader>();
  const auto server = Answering(Answer("body"));
  SWebRequest request(server.Url());
  FiberHandle fiber = downloader->StartFiber(request.DownloadWait(true));
  ASSERT_TRUE(RunUntil([&] { return !fiber.IsRunning(); }));
  EXPECT_FALSE(request.IsProc());
  EXPECT_EQ(Body(request), "body");

  const auto silent = StallingAfter("");
  std::optional<SWebRequest> doomed(silent.Url());
  fiber = downloader->StartFiber(doomed->DownloadWait(true));
  // The silent server keeps the fiber waiting. Once the request is destroyed, the fiber has to
  // notice at its next frame without touching it.
  RunFrame();
  EXPECT_TRUE(fiber.IsRunning());
  doomed.reset();
  RunFrame();
  EXPECT_FALSE(fiber.IsRunning());
}

}  // namespace
}  // namespace ZAvedureve::Web
