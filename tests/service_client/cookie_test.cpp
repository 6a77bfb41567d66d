/*
 * Checks how cookie texts are split, read, stored, sent, saved and masked in the log. Many tests
 * fill a fresh SimpleCookieManager, through Store with the text of a Set-Cookie header or through
 * SetCookie with a saved text, and compare what it would send to kHost. The logging tests capture
 * the console and look for cookie values in it. They switch on the debug log, which is shared by
 * the whole process, so each has to switch it off again.
 */
#include <random>
#include <regex>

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

// Ties the static switch to a scope, so that a test left early by an exception cannot leave debug
// logging on for the next one. It ends with the log off, whatever it was before.
struct DebugLog {
  DebugLog() { Logger::SetEnableDebugLog(true); }
  ~DebugLog() { Logger::SetEnableDebugLog(false); }
};

// A comma inside an expiry belongs to its date up to the next semicolon, which is why ",b=2" right
// after "GMT" stays in the first entry. A blank before the equals sign ends that exemption: the
// comma splits again, and a rest without a name of its own is joined back on with a semicolon.
TEST(Cookie, OnlyAnExpiryBehindASemicolonHoldsCommas) {
  const std::initializer_list<std::pair<std::string, std::vector<std::string>>> cases{
      {"tokenexpires=1, sid=2; path=/", {"tokenexpires=1", "sid=2; path=/"}},
      {"a=1; expires=Thu, 31 Dec 2099 00:00:00 GMT,b=2",
       {"a=1; expires=Thu, 31 Dec 2099 00:00:00 GMT,b=2"}},
      {"a=1;\tExpires=Thu, 31 Dec 2099 00:00:00 GMT; path=/, b=2",
       {"a=1; \tExpires=Thu, 31 Dec 2099 00:00:00 GMT; path=/", "b=2"}},
      {"a=1; expires =x, b=2", {"a=1; expires =x", "b=2"}},
      {"a=1; expires =Thu, 31 Dec 2099 00:00:00 GMT",
       {"a=1; expires =Thu; 31 Dec 2099 00:00:00 GMT"}},
      {"a=1, expires=x, b=2", {"a=1; expires=x", "b=2"}},
      // Blanks around the name of an attribute count for nothing.
      {"a=1;  Path=/p, b=2;\tdomain=d; secure =", {"a=1;  Path=/p", "b=2; \tdomain=d; secure ="}}};
  for (const auto& [text, entries] : cases) EXPECT_EQ(SplitCookies(text), entries) << text;
}

TEST(Cookie, AttributesAreReadExceptAFlagInFrontOfAPair) {
  const auto entries = SplitCookies(
      "a = x=y ; expires=Thu, 31 Dec 2099 12:00:00 GMT; Domain=host; path=/p; secure; "
      "samesite=lax; httponly");
  // Stops the test here on a wrong count, since entries[0] below needs an entry to exist.
  ASSERT_EQ(entries.size(), 1U);
  const Cookie cookie = CreateCookie(entries[0]);
  EXPECT_EQ(cookie.Name, "a");
  EXPECT_EQ(cookie.Value, "x=y");
  // The text gives noon GMT and the cookie holds local time, so the expected date is converted too
  // and the test passes in any time zone.
  EXPECT_EQ(cookie.Expires, DateTime(2099, 12, 31, 12).ToLocalTime());
  EXPECT_EQ(cookie.Domain, "host");
  EXPECT_EQ(cookie.Path, "/p");
  EXPECT_TRUE(cookie.HttpOnly);
  // The flag stands in front of the pair "samesite=lax" and is not read there, whereas httponly at
  // the end is. The next line shows that secure is read once it comes last.
  EXPECT_FALSE(cookie.Secure);
  EXPECT_TRUE(CreateCookie("a=1; Secure").Secure);

  // An expiry that is no date counts as two days from now. Rounding to hours absorbs the moment
  // between the two clock readings, so 47:59:59.9 still gives 48.
  const TimeSpan left = CreateCookie("a=1; expires=soon").Expires - RTime::Now();
  EXPECT_EQ(std::chrono::round<std::chrono::hours>(left).count(), 48);
}

TEST(CookieJar, StoresReplacesAndRemoves) {
  // A replaced cookie moves to the end, so "a=1" gives "z=0; a=1;". An expiry in the past removes
  // the cookie, with or without a value, and does nothing if there is none of that name. An
  // unknown attribute with a value, such as d=4, becomes a cookie itself, while max-age=0 neither
  // removes b nor becomes one.
  for (const auto& [text, header] :
       Cases{{"b=2,c=3; d=4", "a=0; z=0; b=2; c=3; d=4;"},
             {"a=1", "z=0; a=1;"},
             {"a=; expires=Thu, 01 Jan 1970 00:00:00 GMT; path=/", "z=0;"},
             {"a=1; expires=Wed, 01 Jan 2020 00:00:00 GMT", "z=0;"},
             {"b=; expires=Thu, 01 Jan 1970 00:00:00 GMT", "a=0; z=0;"},
             {"b=1; expires=Thu, 31 Dec 2099 00:00:00 GMT,c=2", "a=0; z=0; b=1;"},
             {"bexpires=1, c=2; path=/", "a=0; z=0; bexpires=1; c=2;"},
             {"b=1;  Path=/api", "a=0; z=0;"},
             {"expires=soon; b=1; max-age=0", "a=0; z=0; b=1;"}}) {
    SimpleCookieManager jar;
    jar.Store("a=0,z=0");
    jar.Store(text);
    EXPECT_EQ(jar.GetCookieHeader(kHost), header) << text;
  }
}

TEST(CookieJar, ANamelessCookieEndsTheStoring) {
  SimpleCookieManager jar;
  // Entries are stored one after the other, so a=1 is already in the jar when the second entry
  // throws, and c=3 is never reached.
  EXPECT_THROW(jar.Store("a=1,=2,c=3"), FormatError);
  EXPECT_EQ(jar.GetCookieHeader(kHost), "a=1;");
  jar.ClearCookies();
  HttpRequest request{kHost.ToString()};
  jar.Setup(request);
  // An empty jar adds no header at all, rather than one with an empty value.
  EXPECT_EQ(request.headers.Find("Cookie"), std::nullopt);
}

TEST(CookieJar, RefusesACookieThatCannotGoIntoAHeader) {
  using namespace std::string_literals;
  using enum MaskedCookies::Form;
  // The third item is the name as the error line prints it, with a line break in it escaped. The
  // saved row holds its line break as %0A, which the mark "escaped" turns back into the real
  // character.
  for (const auto& [form, text, name] :
       std::initializer_list<std::tuple<MaskedCookies::Form, std::string, std::string>>{
           {SetCookieHeader, "b=S1\nX,c=2", "b"},
           {SetCookieHeader, "b=S1\rX; path=/,c=2", "b"},
           {SetCookieHeader, "b=S1\0X,c=2"s, "b"},
           {SetCookieHeader, "b\nx=S1X,c=2", "b%0Ax"},
           {Saved, "b=S1%0AX; escaped,c=2,", "b"}}) {
    ConsoleCapture console;
    const DebugLog debugLog;
    SimpleCookieManager jar;
    jar.Store("a=0,b=0");
    if (form == Saved) {
      jar.SetCookie(kHost, text);
    } else {
      jar.Store(text);
    }
    HttpRequest request{kHost.ToString()};
    jar.Setup(request);
    // A refused cookie leaves the earlier b=0 in place, and the entry after it is still stored.
    EXPECT_EQ(request.headers.Find("Cookie"), "a=0; b=0; c=2;") << text;
    // Taking the errors is needed as well as checking them, because the capture fails the test for
    // any that are left.
    EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("Refuse " + name + ":"))) << text;
    EXPECT_THAT(console.Lines(), Each(Not(HasSubstr("S1")))) << text;
  }

  // A removal goes into no header, so it removes whatever its value holds.
  SimpleCookieManager jar;
  jar.Store("a=0,b=0");
  jar.Store("b=1\n2; expires=Thu, 01 Jan 1970 00:00:00 GMT");
  EXPECT_EQ(jar.GetCookieHeader(kHost), "a=0;");
}

TEST(CookieJar, APathHasToBeAPrefix) {
  SimpleCookieManager jar;
  jar.Store("a=1; path=/api");
  // The path is unescaped before it is compared: %61 is "a", so "/%61pi/x" lies under "/api".
  // Doubled slashes are not merged, so "//api/x" does not.
  EXPECT_EQ(jar.GetCookieHeader(Uri("https://host/%61pi/x")), "a=1;");
  EXPECT_EQ(jar.GetCookieHeader(Uri("https://host//api/x")), "");
  // The path also limits what is saved, and kHost asks for "/".
  EXPECT_EQ(jar.GetSavableCookie(kHost), "");
}

TEST(CookieJar, WhateverWasSavedComesBack) {
  SimpleCookieManager jar;
  jar.Store("a=1,b=2; expires=2099-12-31 12:00:00");
  // Each saved entry ends in a comma, and an expiry keeps its date but loses its time of day.
  EXPECT_EQ(jar.GetSavableCookie(kHost), "a=1,b=2; expires=2099-12-31,");

  // Each text holds something that the saved form could mistake for its own syntax: a separator,
  // an equals sign, an escape or an attribute's name.
  for (const char* text : {".AspNetCore.Identity.Application=x", "c=ends-", "d=x|y",
                           "e=", "f=YQ==", "g=%2C", "h=expires=1,i=2, %41", "-j=한글", "%2Fk=1"}) {
    jar.Store(text);
  }
  // Names alike once their escaping is undone, and names and values that come back only escaped.
  jar.SetCookie(kHost, "/k=2, x,%3Dl%20=%20; escaped,");
  SimpleCookieManager restored;
  restored.SetCookie(kHost, jar.GetSavableCookie(kHost));
  EXPECT_EQ(restored.GetCookieHeader(kHost), jar.GetCookieHeader(kHost));
  // The header carries no expiry, so only the saved text would show that b had lost its date.
  EXPECT_EQ(restored.GetSavableCookie(kHost), jar.GetSavableCookie(kHost));
}

TEST(CookieJar, ReadsTheOlderSavedForms) {
  // Cookies may be separated by a semicolon, a bar, both or a comma, and the date may have several
  // formats. A path in a saved text is passed over, so a=1 still goes to "/", and old=3 is dropped
  // because it has expired.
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
  // Unlike Store, SetCookie reports an entry without a name and goes on, so b=3 is still read.
  jar.SetCookie(kHost, "a=1,damaged,=2,b=3,");
  EXPECT_EQ(jar.GetCookieHeader(kHost), "a=1; b=3;");
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("no name"), HasSubstr("no name")));
}

TEST(CookieJar, LogsNoValueOfACookieNamedLikeAnAttribute) {
  ConsoleCapture console;
  Logger::SetEnableDebugLog(true);
  SimpleCookieManager jar;
  // With no cookie in front of them, these two names are cookies and their values are secret, not
  // attributes that may be shown.
  jar.SetCookie(kHost, "path=secret; domain=secret");
  HttpRequest request{kHost.ToString()};
  jar.Setup(request);
  Logger::SetEnableDebugLog(false);
  EXPECT_EQ(request.headers.Find("Cookie"), "path=secret; domain=secret;");
  // Proves that the line was logged at all; without it, the check below would also pass on an
  // empty console.
  EXPECT_THAT(console.Lines(), Contains("[CookieMng] Setup path=***; domain=***;"));
  EXPECT_THAT(console.Lines(), Each(Not(HasSubstr("secret"))));
}

TEST(Cookie, MaskingHidesWhatTheReaderTakesForAValue) {
  using enum MaskedCookies::Form;
  // In a header, the attributes behind a cookie stay readable. In the saved form a path or domain
  // may be a cookie, so its value is masked, and "a=b, c=d," becomes "a=***," because the blank
  // makes the rest part of a's value.
  const std::initializer_list<std::tuple<MaskedCookies::Form, std::string, std::string>> cases{
      // Before a cookie, an attribute belongs to none.
      {SetCookieHeader, "path=x; a=1; b=x=y;", "path=x; a=***; b=***;"},
      {SetCookieHeader, "a=1; expires=Thu, 01 Jan 1970 00:00:00 GMT; path=/; secure,b=2,",
       "a=***; expires=Thu, 01 Jan 1970 00:00:00 GMT; path=/; secure,b=***,"},
      {SetCookieHeader, "a=1, domain=x;  path =/|b", "a=***, domain=x;  path =/|b"},
      {SetCookieHeader, "tokenexpires=1, sid=2; path=/", "tokenexpires=***, sid=***; path=/"},
      // An expiry that is no date may hold other cookies, and a name no attribute's a value.
      {SetCookieHeader, "a=1; expires=Thu, 31 Dec 2099 00:00:00 GMT,b=2", "a=***; expires=***"},
      {Entry, "a=; b=2; secure; x=y", "a=***; b=***; secure; x=***"},
      {Saved, "a=x|y=z; expires=2026-12-31,path=/,", "a=***; expires=2026-12-31,path=***,"},
      {Saved, "a=x|path=/; domain=y", "a=***|path=***; domain=***"},
      {Saved, "a=1|b=2; expires=2026-12-31,c", "a=***|b=***; expires=2026-12-31,c"},
      {Saved, "a; path=x,", "a; path=***,"},
      {Saved, "a=b, c=d,", "a=***,"},
      {Saved, "a=1;; b=2", "a=***;; b=***"}};
  for (const auto& [form, text, masked] : cases) {
    // The extra parentheses keep the macro from taking the comma inside the braces for one between
    // its arguments.
    EXPECT_EQ((MaskedCookies{text, form}.ToString()), masked) << text;
  }
}

/// Reads a text as the jar reads its form, saves what it read and restores that, and checks that
/// no word "S123X" of a value read from the text or from the saved one is in anything logged.
void ExpectNoValueLogged(const std::string& text, MaskedCookies::Form form) {
  ConsoleCapture console;
  const DebugLog debugLog;
  std::vector<std::string> values;
  // Uses the same functions that read entries elsewhere, so the reader decides what counts as a
  // value, not a second parser in the test.
  const auto readValue = [&](Cookie (&create)(std::string_view), std::string_view entry) {
    try {
      values.push_back(create(entry).Value);
      // NOLINTNEXTLINE(bugprone-empty-catch): an entry that cannot be read has no value to hide.
    } catch (const FormatError&) {
    }
  };

  SimpleCookieManager jar, restored;
  if (form == MaskedCookies::Form::Saved) {
    Logger::Trace("[RClient] SetCookie {0}", MaskedCookies{text, form});
    jar.SetCookie(kHost, text);
    for (const std::string& entry : SplitSavedCookies(text)) readValue(CreateSavedCookie, entry);
  } else {
    try {
      jar.Store(text);
      // NOLINTNEXTLINE(bugprone-empty-catch): the jar keeps what it read before the fault.
    } catch (const FormatError&) {
    }
    // Goes through all entries, even those behind the one at which Store threw, so their values
    // are looked for as well.
    for (const std::string& entry : SplitCookies(text)) readValue(CreateCookie, entry);
  }
  const std::string saved = jar.GetSavableCookie(kHost);
  Logger::Trace("[RClient] SetCookie {0}", MaskedCookies{saved, MaskedCookies::Form::Saved});
  restored.SetCookie(kHost, saved);
  for (const std::string& entry : SplitSavedCookies(saved)) readValue(CreateSavedCookie, entry);
  for (const SimpleCookieManager* filled : {&jar, &restored}) {
    HttpRequest request{kHost.ToString()};
    filled->Setup(request);
  }
  // Random texts may well cause errors, which must not fail the test. This empties only the list
  // of errors; Lines still returns them for the search below.
  console.TakeErrors();

  // Looks for the marker words instead of whole values, since a value such as "=" would be found
  // in nearly every line.
  const std::regex word("S[0-9]+X");
  for (const std::string& value : values) {
    for (std::sregex_iterator found(value.begin(), value.end(), word), end; found != end; ++found) {
      EXPECT_THAT(console.Lines(), Each(Not(HasSubstr(found->str())))) << text;
    }
  }
}

TEST(CookieLog, ShowsNoValueOfTheTextsFoundByFuzzing) {
  using enum MaskedCookies::Form;
  for (const auto& [form, text] :
       std::initializer_list<std::pair<MaskedCookies::Form, std::string>>{
           {SetCookieHeader, "a=S1X;  path=S2X"},
           {SetCookieHeader, "a=S1X;\tpath=S2X"},
           {SetCookieHeader, "a=S1X; path =S2X"},
           {Saved, "a; path=S1X,"},
           {Saved, "tok=S1X, S2X=S3X,"}}) {
    ExpectNoValueLogged(text, form);
  }
}

TEST(CookieLog, ShowsNoValueOfAnyText) {
  const std::vector<std::string> pieces{
      "=",          ";",          ",",          " ",
      "\t",         "|",          "expires",    "path",
      "Domain",     "secure",     "httponly",   "samesite",
      "max-age",    "; escaped",  "%2C",        "%2F",
      "%3B",        "%3D",        "%7C",        "%20",
      "; escaped,", "2099-12-31", "1970-01-01", "Thu, 31 Dec 2099 00:00:00 GMT"};
  // The fixed seed repeats the same texts in every run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 random(24);
  // Stops after the first round that fails, so that the output shows that text and not thousands
  // more.
  for (int round = 0; round < 3000 && !testing::Test::HasFailure(); ++round) {
    std::string text;
    const int count = std::uniform_int_distribution(1, 14)(random);
    for (int index = 0; index < count; ++index) {
      if (random() % 3 == 0) {
        // The index makes each word unique in its text. In "S0X=S2X" the name S0X may be logged
        // and S2X may not, which could not be told apart if both were the same word.
        text += "S" + std::to_string(index) + "X";
      } else {
        text += pieces[random() % pieces.size()];
      }
    }
    ExpectNoValueLogged(text, MaskedCookies::Form::SetCookieHeader);
    ExpectNoValueLogged(text, MaskedCookies::Form::Saved);
  }
}

}  // namespace
}  // namespace tests
