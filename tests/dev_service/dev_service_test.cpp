#include "dev_service/dev_service.h"

#include <gmock/gmock.h>

#include "platform/base/file.h"
#include "platform/net/curl_http_facility.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/wait_until.h"

namespace tests {
namespace {

using namespace platform;
using dev_service::DevService;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class DevServiceTest : public testing::Test {
 protected:
  /// A POST when there is a form.
  HttpResponse Send(const std::string& path, const std::string& cookie = "",
                    const std::string& form = "") {
    HttpRequest request{.url = service->Url() + path,
                        .method = form.empty() ? HttpMethod::Get : HttpMethod::Post,
                        .body = form};
    request.headers.Set("Cookie", cookie);
    const auto task = http.Send(request);
    EXPECT_TRUE(WaitUntil([&] { return task.IsCompleted(); }));
    return *task.Result();
  }

  /// "name=value".
  static std::string CookieOf(const HttpResponse& response) {
    const std::string_view header = response.headers.Find("Set-Cookie").value_or("");
    return std::string(header.substr(0, header.find(';')));
  }

  TemporaryFolder folder;
  std::optional<DevService> service{dev_service::Options{folder.Path()}};
  CurlHttpFacility http{{service->CertificateFile()}};
};

TEST_F(DevServiceTest, TheSignInFormChecksItsInputAndTheSignInSurvivesARestart) {
  const std::string path = "Identity/Account/Login?ReturnUrl=%2FCloseWindow";
  const HttpResponse page = Send(path);
  const std::string guard = CookieOf(page), value = guard.substr(guard.find('=') + 1);
  EXPECT_THAT(page.body, HasSubstr("name=\"antiforgery\" value=\"" + value));

  EXPECT_EQ(Send(path, "", "displayName=A").status, 400);
  EXPECT_EQ(Send(path, guard, "displayName=A&antiforgery=forged").status, 400);
  EXPECT_THAT(Send(path, guard, "displayName=+&antiforgery=" + value).body,
              HasSubstr("이름을 입력해 주세요."));

  const HttpResponse done = Send(path, guard, "displayName=%ED%95%9C%FF&antiforgery=" + value);
  EXPECT_THAT(done.body, HasSubstr("로그인되었습니다"));
  EXPECT_THAT(CookieOf(done), StartsWith(".AspNetCore.Identity.Application="));

  service.emplace(dev_service::Options{folder.Path()});
  EXPECT_THAT(Send("api/Auth/Me", CookieOf(done)).body, HasSubstr("\"한\uFFFD\""));
  EXPECT_EQ(Send("api/Auth/Me", CookieOf(done) + "0").status, 401);
}

TEST_F(DevServiceTest, TheKioskShowsANewCodeOnceItsTokenIsUsed) {
  const dev_service::Kiosk before = service->CurrentKiosk();
  const std::string picture = ReadFile(before.PictureFile()), cookie = service->SignIn("<b>");
  const std::string path = "api/RemoteAuth/AuthenticateRemote?token=" + before.Token();
  EXPECT_EQ(Send(path).status, 401);
  EXPECT_THAT(Send("Kiosk").body, Not(HasSubstr("환영합니다")));

  EXPECT_EQ(Send(path, cookie).status, 200);
  EXPECT_EQ(Send(path, cookie).status, 409);
  EXPECT_THAT(Send("Kiosk").body, HasSubstr("&lt;b>님, 환영합니다"));
  EXPECT_EQ(Send("Kiosk/Count").body, "1");
  EXPECT_NE(ReadFile(before.PictureFile()), picture);
  EXPECT_EQ(Send("Kiosk/Code.png").body, ReadFile(before.PictureFile()));
}

TEST_F(DevServiceTest, ItsDataCanBeChangedWhileItRuns) {
  const std::string cookie = service->SignIn("A");
  const std::string list = "api/Document/List?category=TavoRec&page=0&viewCount=1";
  EXPECT_THAT(Send(list, cookie).body, HasSubstr("\"totalCount\":24"));
  service->SetRecordCount(0);
  service->SetAttribute("level", "13");
  EXPECT_THAT(Send(list, cookie).body, HasSubstr("\"result\":[]"));
  EXPECT_THAT(Send("api/Auth/Attributes", cookie, "appId=a").body, HasSubstr("\"level\":\"13\""));
}

TEST_F(DevServiceTest, APortInUseIsRefused) {
  EXPECT_THROW(DevService({folder.Path(), service->Port()}), IoError);
}

}  // namespace
}  // namespace tests
