/*
 * Runs the curl-based HTTP facility against a real local service over HTTPS. Tests intercept the
 * service's requests to echo them, to redirect, or to hold back answers, and then judge what the
 * facility returned. Failures arrive as a response with the status kNoAnswer and a reason, not as
 * exceptions. The service works on other threads, so the tests share atomics with it and wait for
 * conditions instead of sleeping.
 */
#include <atomic>
#include <cstdlib>

#include <gmock/gmock.h>

#include "dev_service/dev_service.h"
#include "platform/base/format.h"
#include "platform/base/scope_exit.h"
#include "platform/net/curl_http_facility.h"
#include "tests/support/console_capture.h"
#include "tests/support/loopback_listener.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"

namespace tests {
namespace {

using namespace platform;
using namespace std::chrono_literals;
using dev_service::DevService;
using dev_service::Request;
using dev_service::Response;
using testing::ElementsAre;
using testing::HasSubstr;

template <class T>
T Await(const Task<T>& task) {
  // A task that does not finish in time is recorded as a failure here, and its result is still
  // asked for.
  EXPECT_TRUE(WaitUntil([&] { return task.IsCompleted(); }));
  return task.Result();
}

std::vector<std::string> CookiesSetBy(const HttpResponse& response) {
  std::vector<std::string> cookies;
  for (const HttpHeader& header : response.headers) {
    // The service writes "Set-Cookie", so the comparison has to ignore case.
    if (header.Is("set-cookie")) cookies.push_back(header.value);
  }
  return cookies;
}

/// Tells what it was sent, after the redirect that the query asks for.
std::optional<Response> Echo(const Request& request) {
  // The body shows method, target, cookie and body as they arrived, and the client's port tells
  // connections apart.
  Response response{.body = Format("{0} {1} [{2}] [{3}]", request.method, request.target,
                                   request.Header("cookie"), request.body),
                    .headers = {{"Set-Cookie", "from=" + request.path},
                                {"Client-Port", ToText(request.clientPort)}}};
  // A query with `to` must bring a `status` too, since its text is turned into a number.
  if (request.fields.contains("to")) {
    response.status = std::stoi(request.Field("status"));
    response.headers.emplace_back("Location", request.Field("to"));
  }
  return response;
}

class HttpFacilityTest : public testing::Test {
 protected:
  // Runs before any member is destroyed, so handlers that are still held can return and the
  // service can end, even after a failed assertion.
  ~HttpFacilityTest() override { isHolding = false; }

  HttpResponse Get(const std::string& url) { return *Await(http->Send({url})); }

  HttpResponse Post(const std::string& url) {
    HttpRequest request{.url = url, .method = HttpMethod::Post, .body = "a=1"};
    request.headers.Set("Cookie", "secret=1");
    return *Await(http->Send(request));
  }

  /// Has the service keep back its answers under `prefix` until `isHolding` is cleared.
  void Hold(const std::string& prefix) {
    service.Intercept([this, prefix](const Request& request) {
      if (request.path.starts_with(prefix)) {
        // Counted before the wait, so a test can tell how many requests are being held at this
        // moment.
        ++heldCount;
        EXPECT_TRUE(WaitUntil([&] { return !isHolding; }));
      }
      // No answer from here means that the service gives its usual one.
      return std::nullopt;
    });
  }

  ConsoleCapture console;
  TemporaryFolder folder;
  // Declared before the service, so that both atomics outlive the handlers that use them.
  std::atomic<bool> isHolding = true;
  std::atomic<int> heldCount = 0;
  DevService service{{folder.Path()}};
  const std::string url = service.Url();
  HttpSettings settings{service.CertificateFile()};
  // Optional, so that a test can build it again with other settings or end it early.
  std::optional<CurlHttpFacility> http{settings};
};

TEST_F(HttpFacilityTest, SendsRequestsAsBuiltOverOneConnection) {
  service.Intercept(Echo);
  const HttpResponse first = Get(url + "/a/../b?c=%20"), second = Post(url + "d");
  EXPECT_EQ(first.status, 200);
  // `url` ends in a slash, hence the two here. The dots and the escape arrive untouched.
  EXPECT_EQ(first.body, "GET //a/../b?c=%20 [] []");
  EXPECT_EQ(second.body, "POST /d [secret=1] [a=1]");
  // Equal client ports prove that both requests used one connection.
  EXPECT_EQ(first.headers.Find("client-port").value(), second.headers.Find("Client-Port"));
  EXPECT_EQ(Get(url).body, "GET / [] []") << "It keeps no cookies";
  // A line break inside a value would start a header of its own, so Set refuses it.
  EXPECT_THROW(HttpHeaders().Set("Cookie", "a=1\r\nHost: elsewhere"), ArgumentError);
}

TEST_F(HttpFacilityTest, CookiesStayWithTheirOriginAcrossRedirects) {
  DevService other({folder.Path()});
  other.Intercept(Echo);
  service.Intercept(Echo);

  const HttpResponse within = Post(url + "first?status=302&to=/second");
  // A 302 turns the POST into a GET without a body. The cookie goes along because the origin is
  // the same.
  EXPECT_EQ(within.body, "GET /second [secret=1] []");
  EXPECT_THAT(CookiesSetBy(within), ElementsAre("from=/first", "from=/second"));

  // A 307 keeps method and body, but another port is another origin: the cookie stays behind, and
  // cookies set over there are left out of the response.
  const HttpResponse away = Post(url + "first?status=307&to=" + other.Url() + "second");
  EXPECT_EQ(away.body, "POST /second [] [a=1]");
  EXPECT_THAT(CookiesSetBy(away), ElementsAre("from=/first"));
}

TEST_F(HttpFacilityTest, WhatMustNotBeFetchedEndsAsNoAnswer) {
  service.Intercept([](const Request& request) {
    if (request.path == "/loop") return Response{.status = 302, .headers = {{"Location", "/loop"}}};
    return request.path == "/large" ? Response{.body = std::string(100'000, 'x')} : *Echo(request);
  });
  // The facility is built again after the change, with a limit that "/large" exceeds twice over.
  settings.sizeLimit = 50'000;
  http.emplace(settings);
  const std::string file = "file://" + service.CertificateFile().string();
  const std::pair<std::string, std::string> cases[] = {
      {file, "protocol"},
      {url + "?status=302&to=" + file, "protocol"},
      {url + "loop", "redirects"},
      {url + "large", "too large"},
      {"https://", "URL"},
      {Format("https://other.localhost:{0}/", service.Port()), "certificate"}};
  for (const auto& [address, reason] : cases) {
    const HttpResponse response = Get(address);
    EXPECT_EQ(response.status, HttpResponse::kNoAnswer) << address;
    // Not even the part that fitted the size limit is handed out.
    EXPECT_EQ(response.body, "");
    EXPECT_THAT(response.error, HasSubstr(reason));
  }
}

TEST_F(HttpFacilityTest, TrustsOnlyTheSystemsCertificatesOrThoseOfTheEnvironment) {
  // Default settings do not name the service's own certificate, so the connection is refused.
  http.emplace();
  EXPECT_THAT(Get(url).error, HasSubstr("certificate"));

  setenv("SSL_CERT_FILE", service.CertificateFile().c_str(), 1);
  // The environment belongs to the whole process; without this, later tests would accept the
  // certificate as well.
  const ScopeExit restorer([] { unsetenv("SSL_CERT_FILE"); });
  http.emplace();
  EXPECT_EQ(Get(url).status, 200);
}

TEST_F(HttpFacilityTest, RecoversFromAServiceThatWasDownOrSilent) {
  EXPECT_EQ(Get(url).status, 200);
  service.Stop();
  EXPECT_EQ(Get(url).status, HttpResponse::kNoAnswer);
  service.Start();
  // The connection from the first request is dead by now, so this one has to open another. `url`
  // is still the old one, so the service must return on the same port.
  EXPECT_EQ(Get(url).status, 200);

  Hold("/");
  settings.silenceLimit = 100ms;
  http.emplace(settings);
  EXPECT_THAT(Get(url).error, HasSubstr("Timeout"));
}

TEST_F(HttpFacilityTest, AHandshakeThatNeverEndsMeetsTheConnectLimit) {
  const LoopbackListener mute;
  // An hour of allowed silence leaves the connect limit as the only one that can end this.
  http.emplace(HttpSettings{.connectLimit = 100ms, .silenceLimit = 1h});
  EXPECT_THAT(Get(Format("https://127.0.0.1:{0}/", mute.Port())).error, HasSubstr("Timeout"));
}

TEST_F(HttpFacilityTest, PicturesAreSharedAndNeverHoldUpARequest) {
  Hold("/images/");
  std::vector<Task<PictureDownload>> downloads;
  for (int index = 0; index < 400; ++index) {
    // Each of the 200 addresses is asked for twice, 200 places apart.
    downloads.push_back(
        http->DownloadPicture(Format("{0}images/records/{1}.png", url, index % 200)));
  }
  // Four downloads run at a time and the rest wait, yet an ordinary request gets through beside
  // them.
  ASSERT_TRUE(WaitUntil([&] { return heldCount == 4; }));
  EXPECT_EQ(Get(url).status, 200);
  EXPECT_EQ(heldCount, 4);

  isHolding = false;
  for (int index = 0; index < 200; ++index) {
    const auto picture = Await(downloads[index]).picture;
    ASSERT_TRUE(picture);
    // Both callers get the same picture object, not merely equal ones, which is why 400 calls cost
    // 200 requests.
    EXPECT_EQ(picture, Await(downloads[index + 200]).picture);
  }
  EXPECT_EQ(heldCount, 200);
  EXPECT_EQ(Await(http->DownloadPicture(url + "images/records/0.png")).picture->width, 96);
  // Sharing lasts only while a download is under way; asking afterwards fetches the picture anew.
  EXPECT_EQ(heldCount, 201) << "A finished download is not kept";
}

TEST_F(HttpFacilityTest, AFailedPictureTellsWhy) {
  const std::pair<std::string, std::string> cases[] = {{url + "images/none.png", "404 NotFound"},
                                                       {url + "Kiosk", "Neither a PNG"},
                                                       {"ftp://localhost/a.png", "protocol"}};
  for (const auto& [address, reason] : cases) {
    const PictureDownload download = Await(http->DownloadPicture(address));
    EXPECT_FALSE(download.picture);
    EXPECT_THAT(download.error, HasSubstr(reason));
  }
}

TEST_F(HttpFacilityTest, ItsEndAbandonsWhatIsUnderWay) {
  Hold("/");
  const auto request = http->Send({url});
  std::vector<Task<PictureDownload>> downloads;
  for (int index = 0; index < 8; ++index) {
    downloads.push_back(http->DownloadPicture(url + ToText(index)));
  }
  // One request and four pictures have reached the service; the other four pictures are still
  // waiting in line.
  ASSERT_TRUE(WaitUntil([&] { return heldCount == 5; }));
  http.reset();
  // Read without Await: once the facility is gone, running and waiting tasks alike must already be
  // settled.
  EXPECT_THROW(request.Result(), TaskAbandonedError);
  for (const auto& download : downloads) EXPECT_THROW(download.Result(), TaskAbandonedError);
}

}  // namespace
}  // namespace tests
