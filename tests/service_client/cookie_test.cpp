#include <gmock/gmock.h>

#include "platform/base/error.h"
#include "service_client/logger.h"
#include "service_client/r_time.h"
#include "service_client/simple_cookie_manager.h"
#include "tests/support/console_capture.h"

namespace tests {
namespace {

using namespace platform;
using namespace CVA::Utils;
using testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::Not;

using Cases = std::initializer_list<std::pair<std::string, std::string>>;

const Uri kHost("https://host:1/");

TEST(Cookie, AttributesAreReadExceptAFlagInFrontOfAPair) {
  const auto entries = SplitCookies(
      "a = x=y ; expires=Thu, 31 Dec 2099 12:00:00 GMT; Domain=host; path=/p; secure; "
      "samesite=lax; httponly");
  ASSERT_EQ(entries.size(), 1U);
  const Cookie cookie = CreateCookie(entries[0]);
  EXPECT_EQ(cookie.Name, "a");
  EXPECT_EQ(cookie.Value, "x=y");
  EXPECT_EQ(cookie.Expires, DateTime(2099, 12, 31, 12).ToLocalTime());
  EXPECT_EQ(cookie.Domain, "host");
  EXPECT_EQ(cookie.Path, "/p");
  EXPECT_TRUE(cookie.HttpOnly);
  EXPECT_FALSE(cookie.Secure);
  EXPECT_TRUE(CreateCookie("a=1; Secure").Secure);

  const TimeSpan left = CreateCookie("a=1; expires=soon").Expires - RTime::Now();
  EXPECT_EQ(std::chrono::round<std::chrono::hours>(left).count(), 48);
}

TEST(CookieJar, StoresReplacesAndRemoves) {
  for (const auto& [text, header] :
       Cases{{"b=2,c=3; d=4", "a=0; z=0; b=2; c=3; d=4;"},
             {"a=1", "z=0; a=1;"},
             {"a=; expires=Thu, 01 Jan 1970 00:00:00 GMT; path=/", "z=0;"},
             {"a=1; expires=Wed, 01 Jan 2020 00:00:00 GMT", "z=0;"},
             {"b=; expires=Thu, 01 Jan 1970 00:00:00 GMT", "a=0; z=0;"},
             {"b=1; expires=Thu, 31 Dec 2099 00:00:00 GMT,c=2", "a=0; z=0; b=1;"},
             {"expires=soon; b=1; max-age=0", "a=0; z=0; b=1;"}}) {
    SimpleCookieManager jar;
    jar.Store("a=0,z=0");
    jar.Store(text);
    EXPECT_EQ(jar.GetCookieHeader(kHost), header) << text;
  }
}

TEST(CookieJar, ANamelessCookieEndsTheStoring) {
  SimpleCookieManager jar;
  EXPECT_THROW(jar.Store("a=1,=2,c=3"), FormatError);
  EXPECT_EQ(jar.GetCookieHeader(kHost), "a=1;");
  jar.ClearCookies();
  HttpRequest request{kHost.ToString()};
  jar.Setup(request);
  EXPECT_EQ(request.headers.Find("Cookie"), std::nullopt);
}

TEST(CookieJar, APathHasToBeAPrefix) {
  SimpleCookieManager jar;
  jar.Store("a=1; path=/api");
  EXPECT_EQ(jar.GetCookieHeader(Uri("https://host/%61pi/x")), "a=1;");
  EXPECT_EQ(jar.GetCookieHeader(Uri("https://host//api/x")), "");
  EXPECT_EQ(jar.GetSavableCookie(kHost), "");
}

TEST(CookieJar, WhateverWasSavedComesBack) {
  SimpleCookieManager jar;
  jar.Store("a=1,b=2; expires=2099-12-31 12:00:00");
  EXPECT_EQ(jar.GetSavableCookie(kHost), "a=1,b=2; expires=2099-12-31,");

  for (const char* text : {".AspNetCore.Identity.Application=x", "c=ends-", "d=x|y",
                           "e=", "f=YQ==", "g=%2C", "h=expires=1,i=2, %41", "-j=한글"}) {
    jar.Store(text);
  }
  SimpleCookieManager restored;
  restored.SetCookie(kHost, jar.GetSavableCookie(kHost));
  EXPECT_EQ(restored.GetCookieHeader(kHost), jar.GetCookieHeader(kHost));
  EXPECT_EQ(restored.GetSavableCookie(kHost), jar.GetSavableCookie(kHost));
}

TEST(CookieJar, ReadsTheOlderSavedForms) {
  for (const char* text :
       {"a=1; .b=2", "a=1; .b=2;", "a=1|.b=2", "a=1;|.b=2;|", "a=1; path=/api,.b=2",
        "a=1; expires=12/31/2099,.b=2,", "a=1; expires=Thu, 31 Dec 2099 00:00:00 GMT; |.b=2",
        "a=1,old=3; expires=2020-01-01,.b=2,"}) {
    SimpleCookieManager jar;
    jar.SetCookie(kHost, text);
    EXPECT_EQ(jar.GetCookieHeader(kHost), "a=1; .b=2;") << text;
  }
}

TEST(CookieJar, KeepsWhatItCanReadOfADamagedText) {
  ConsoleCapture console;
  SimpleCookieManager jar;
  jar.SetCookie(kHost, " ");
  jar.SetCookie(kHost, "a=1,damaged,=2,b=3,");
  EXPECT_EQ(jar.GetCookieHeader(kHost), "a=1; b=3;");
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("no name"), HasSubstr("no name")));
}

TEST(CookieJar, LogsNoValueOfACookieNamedLikeAnAttribute) {
  ConsoleCapture console;
  Logger::SetEnableDebugLog(true);
  SimpleCookieManager jar;
  jar.SetCookie(kHost, "path=secret; domain=secret");
  HttpRequest request{kHost.ToString()};
  jar.Setup(request);
  Logger::SetEnableDebugLog(false);
  EXPECT_EQ(request.headers.Find("Cookie"), "path=secret; domain=secret;");
  EXPECT_THAT(console.Lines(), Contains("[CookieMng] Setup path=***; domain=***;"));
  EXPECT_THAT(console.Lines(), Each(Not(HasSubstr("secret"))));
}

TEST(Cookie, MaskingLeavesOnlyNamesAndAttributes) {
  using enum MaskedCookies::Form;
  const std::initializer_list<std::tuple<MaskedCookies::Form, std::string, std::string>> cases{
      // Behind a cookie, a name is an attribute only where the form has attributes.
      {CookieHeader, "path=secret; a=1; expires=x;", "path=***; a=***; expires=***;"},
      {SetCookieHeader, "path=secret; a=1; b=x=y;", "path=***; a=***; b=***;"},
      {SetCookieHeader, "a=1; expires=Thu, 01 Jan 1970 00:00:00 GMT; path=/; secure,b=2,",
       "a=***; expires=Thu, 01 Jan 1970 00:00:00 GMT; path=/; secure,b=***,"},
      {SetCookieHeader, "a=1, domain=x; path=/|b", "a=***, domain=***; path=/|b"},
      {SetCookieHeader, "a=x|y=z,y; samesite", "a=***,***; samesite"},
      {Saved, "a=x|y=z; expires=2026-12-31,path=/,", "a=***; expires=2026-12-31,path=***,"},
      {Saved, "a=x|path=/; domain=y", "a=***|path=***; domain=***"},
      {Saved, "a=1|b=2; expires=2026-12-31,c", "a=***|b=***; expires=2026-12-31,***"}};
  for (const auto& [form, text, masked] : cases) {
    EXPECT_EQ((MaskedCookies{text, form}.ToString()), masked) << text;
  }
}

}  // namespace
}  // namespace tests
