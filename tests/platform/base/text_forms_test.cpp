#include <limits>

#include <gmock/gmock.h>

#include "platform/base/date_time.h"
#include "platform/base/format.h"
#include "platform/base/json.h"
#include "platform/base/parse.h"
#include "platform/base/service.h"
#include "platform/base/uri.h"
#include "platform/picture/picture.h"
#include "tests/support/time_zone.h"

namespace platform {

using platform::DateTime;
using platform::EnumNames;
using platform::Format;
using platform::IoError;
using platform::OutOfRangeError;
using platform::Parse;
using platform::ShortTypeName;
using platform::ToText;
using platform::TryParse;
using platform::Uri;
using platform::WriteJson;
namespace {

using namespace std::chrono_literals;

enum class Side { Left = -1, Right = 1 };
constexpr auto NamesOf(Side) { return EnumNames({{Side::Left, "Left"}, {Side::Right, "Right"}}); }

constexpr Culture kDecimalComma{',', '.'};

class TextForms : public testing::Test {
 protected:
  tests::TimeZoneScope zone{"KST-9"};
  ServiceScope<const Culture> culture{Culture::Invariant()};
};

TEST_F(TextForms, FormatComposesItemsOfEveryKind) {
  EXPECT_EQ(Format("{1}{0:D2} {{{2:X4}}} {3:f1}%", 7, "Lv.", 255, 33.333f), "Lv.07 {00FF} 33.3%");
  EXPECT_EQ(Format("{0:D3} {1:X} {2:N1} {3:f0}", -5, std::int8_t{-1}, 1234567.89, -0.2),
            "-005 FF 1,234,567.9 0");
  EXPECT_EQ(Format("{0} {1} {2} {3} [{4}]", true, Side::Left, Side{3}, 0.1f, std::optional<int>()),
            "True Left 3 0.1 []");
  EXPECT_EQ(Format("[{0,4}|{0,-4}]", "한글"), "[  한글|한글  ]");
  const char unended[3] = {'a', 'b', 'c'};
  const char cut[5] = "d\0ef";
  EXPECT_EQ(Format("{0}|{1}", unended, cut), "abc|d");
  EXPECT_EQ(Format("{0:yyyy년 MM월 dd일 HH시 mm분}", DateTime(2024, 3, 9, 17, 5)),
            "2024년 03월 09일 17시 05분");
  EXPECT_EQ(Format(kDecimalComma, "{0:N2}", 1234.5), "1.234,50");
  for (const char* malformed : {"{", "}", "{0", "{1}", "{-1}", "{a}", "{0:Q}", "{0:D100}"}) {
    EXPECT_THROW(Format(malformed, 1), FormatError) << malformed;
  }
}

TEST_F(TextForms, ErrorsTellTheirKindAndCause) {
  EXPECT_EQ(ToText(IoError("outer", std::make_exception_ptr(FormatError("inner")))),
            "IoError: outer ---> FormatError: inner");
  EXPECT_EQ(ShortTypeName(typeid(std::pair<Side, DateTime::Fields>)), "pair<Side, Fields>");
}

TEST_F(TextForms, ParsersTakeWholeTextsOnly) {
  EXPECT_EQ(TryParse<int>(" +42\n"), 42);
  for (const char* bad : {"", "+", "+-1", "1 2", "1.0", "0x1", "2147483648"}) {
    EXPECT_FALSE(TryParse<int>(bad)) << bad;
  }
  EXPECT_EQ(TryParse<double>("-1,234.5e1"), -12345);
  EXPECT_EQ(TryParse<float>("1.234,5", kDecimalComma), 1234.5f);
  EXPECT_FALSE(TryParse<float>("1.5,3"));
  EXPECT_EQ(TryParse<bool>(" tRUE "), true);
  EXPECT_THROW(Parse<bool>("1"), FormatError);
  EXPECT_THROW(Parse<std::uint8_t>("256"), OverflowError);
}

TEST_F(TextForms, InvalidUtf8BecomesReplacementMarks) {
  EXPECT_EQ(utf8::Encode(utf8::Decode("aé한😀")), "aé한😀");
  EXPECT_EQ(utf8::Decode("\xC0\xAF-\xED\xA0\x80-\xEA\xB0"),
            U"\uFFFD\uFFFD-\uFFFD\uFFFD\uFFFD-\uFFFD\uFFFD");
}

TEST_F(TextForms, DateTimesAreReadInEveryFormAndKeepTheirKind) {
  const std::pair<const char*, const char*> cases[] = {
      {"2024-02-29", "2024-02-29T00:00:00"},
      {"2024-02-29T23:59:58.123456789Z", "2024-02-29T23:59:58.1234567Z"},
      {"2024-02-29T20:00:00.50-03:30", "2024-03-01T08:30:00.5+09:00"},
      {"0001-01-01T14:00:00+14:00", "0001-01-01T09:00:00+09:00"},
      {"12/31/9999 23:59:59", "9999-12-31T23:59:59"},
      {"Sun, 06 Nov 1994 08:49:37 GMT", "1994-11-06T08:49:37Z"},
      {"Sunday, 06-Nov-94 08:49:37 GMT", "1994-11-06T08:49:37Z"},
      {"Sun Nov  6 08:49:37 1994", "1994-11-06T08:49:37Z"},
      {"Wed Nov 16 08:49:37 1994", "1994-11-16T08:49:37Z"}};
  for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::Parse(text).ToIso8601(), written);
  for (const char* bad : {"", "2023-02-29", "0000-01-01", "2024-01-01T24:00", "2024-01-01T10:00+9",
                          "0001-01-01T00:00:00+01:00", "9999-12-31T23:59:59-00:01",
                          "Sun, 06 Foo 1994 08:49:37 GMT", "Sun Nov  6 08:49:37"}) {
    EXPECT_FALSE(DateTime::TryParse(bad)) << bad;
    EXPECT_FALSE(OffsetDateTime::TryParse(bad)) << bad;
  }
}

TEST_F(TextForms, AnOffsetDateWhoseLocalReadingLeavesTheRangeIsRefused) {
  struct Case {
    const char* zone;
    const char* text;
    const char* local;  // Null when the device's reading of the instant lies outside the range.
  };
  const Case cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", "9999-12-31T23:00:00+00:00", nullptr},
      {"CET-1CEST,M3.5.0,M10.5.0/3", "9999-12-31T22:59:59.9999999+00:00",
       "9999-12-31T23:59:59.9999999+01:00"},
      {"EST5EDT,M3.2.0,M11.1.0", "0001-01-01T00:00:00+00:00", nullptr},
      {"EST5EDT,M3.2.0,M11.1.0", "0001-01-01T05:00:00+00:00", "0001-01-01T00:00:00-05:00"}};
  for (const auto& [zoneName, text, local] : cases) {
    const tests::TimeZoneScope caseZone(zoneName);
    const auto time = DateTime::TryParse(text);
    if (local == nullptr) {
      EXPECT_FALSE(time) << zoneName << " " << text << " read as " << time->ToIso8601();
    } else {
      ASSERT_TRUE(time) << zoneName << " " << text;
      EXPECT_EQ(time->ToIso8601(), local);
    }
    // The text keeps its own offset there, so the instant is read whatever the device's zone.
    EXPECT_TRUE(OffsetDateTime::TryParse(text)) << text;
  }
}

TEST_F(TextForms, ALocalReadingTakesTheZonesOffsetOrIsRefusedWhenItsInstantLeavesTheRange) {
  struct Case {
    const char* zone;
    const char* reading;
    const char* written;  // Null when the instant lies outside the range.
  };
  const Case cases[] = {// Local mean time, 8:27:52 ahead; offsets are written in whole minutes.
                        {"LMT-8:27:52", "0001-01-01T00:00:00", nullptr},
                        {"LMT-8:27:52", "0001-01-01T08:26:59", nullptr},
                        {"LMT-8:27:52", "0001-01-01T08:27:00", "0001-01-01T08:27:00+08:27"},
                        {"EST5EDT,M3.2.0,M11.1.0", "9999-12-31T19:00:00", nullptr},
                        {"EST5EDT,M3.2.0,M11.1.0", "9999-12-31T23:00:00", nullptr},
                        {"EST5EDT,M3.2.0,M11.1.0", "9999-12-31T18:59:59.9999999",
                         "9999-12-31T18:59:59.9999999-05:00"}};
  for (const auto& [zoneName, text, written] : cases) {
    const tests::TimeZoneScope caseZone(zoneName);
    const auto read = OffsetDateTime::TryParse(text);
    const DateTime local = DateTime::FromTicks(DateTime::Parse(text).Ticks(), DateTimeKind::Local);
    if (written == nullptr) {
      EXPECT_FALSE(read) << zoneName << " " << text << " read as " << read->ToString();
      EXPECT_THROW(local.ToIso8601(), OutOfRangeError) << zoneName << " " << text;
    } else {
      ASSERT_TRUE(read) << zoneName << " " << text;
      EXPECT_EQ(read->ToString(), written);
      EXPECT_EQ(local.ToIso8601(), written);
      EXPECT_EQ(DateTime::Parse(written), local) << "the written text stands for another instant";
    }
  }
}

TEST_F(TextForms, HttpDatesAreReadInAllThreeFormsAsUtc) {
  for (const char* text : {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT",
                           "Sun Nov  6 08:49:37 1994"}) {
    const auto time = DateTime::TryParseHttp(text);
    ASSERT_TRUE(time) << text;
    EXPECT_EQ(time->ToIso8601(), "1994-11-06T08:49:37Z") << text;
  }
}

TEST_F(TextForms, DateTimesCountTicksWithinTheirRange) {
  const DateTime epoch(1970, 1, 1);
  EXPECT_EQ(epoch.Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ((epoch + 1500ms).ToString("ddd, dd MMM yyyyMMddHHmmssfff"),
            "Thu, 01 Jan 19700101000001500");
  EXPECT_EQ(epoch.ToUniversalTime(), epoch - 9h);
  EXPECT_THROW(DateTime() - TimeSpan(1), OutOfRangeError);
  EXPECT_THROW(epoch + TimeSpan::max(), OutOfRangeError);
}

TEST_F(TextForms, UrisAreNormalisedButKeepTheirPath) {
  const Uri uri("HTTPS://Host.Example:443//api/한 x?a=%41&b=[%#top");
  EXPECT_EQ(uri.ToString(), "https://host.example//api/%ED%95%9C%20x?a=%41&b=%5B%25#top");
  EXPECT_EQ(uri.Port(), 443);
  EXPECT_EQ(Uri("http://user@[::1]:81").Authority(), "[::1]:81");
  EXPECT_FALSE(Uri("https://a.example@evil.example/").HasSameOrigin(Uri("https://a.example/")));
  for (const char* bad : {"", "/path", "http://", "http://a b/", "http://a:99999/", "http://a:x/",
                          "http://a:80.evil.example/", "http://u@h@h/", "http://u@H@H/",
                          "https://a.example@@evil.example/"}) {
    EXPECT_FALSE(Uri::TryParse(bad)) << bad;
  }
}

TEST_F(TextForms, AUriGivesBackATextThatReadsAsTheSameUri) {
  for (const char* text :
       {"HTTP://User:Pass@Host.Example:8080/A//b?C=%41#D", "http://%40u@H/", "https://@H",
        "http://[::1]:81/a@b?c@d#e@f", "mailto:Someone@Example.com", "http://h:80/%7e"}) {
    const Uri uri(text);
    EXPECT_EQ(Uri(uri.ToString()), uri) << text;
  }
  EXPECT_EQ(Uri("http://u%40h@H/").Host(), "h");
}

TEST_F(TextForms, EachEscapingKeepsItsOwnCharacters) {
  EXPECT_EQ(EscapeData("a b/c&é~"), "a%20b%2Fc%26%C3%A9~");
  EXPECT_EQ(EscapeUri("a b/c&%"), "a%20b/c&%25");
  EXPECT_EQ(EscapeForm("a b+"), "a+b%2B");
  EXPECT_EQ(Unescape("%C3%a9+%zz%4"), "é+%zz%4");
}

TEST_F(TextForms, JsonKeepsKeyOrderAndRefusesWhatIsMalformed) {
  EXPECT_EQ(WriteJson(ParseJson(R"({"b": [1, "한"], "a": null})")), R"({"b":[1,"한"],"a":null})");
  EXPECT_THAT([] { ParseJson("{\n\n  oops}"); },
              testing::ThrowsMessage<JsonError>(testing::HasSubstr("line 3")));
  for (const std::string& bad : {std::string(), std::string("[1,]"), std::string("{} x"),
                                 std::string("\"\xFF\""), std::string(100'000, '[')}) {
    EXPECT_THROW(ParseJson(bad), JsonError);
  }
}

TEST_F(TextForms, JsonMembersAreGivenOneByOneUpToAFault) {
  const std::initializer_list<std::tuple<std::string, std::string, bool>> cases{
      {R"({"a": {"b": [1, {"c": null}]}, "d": "1", "a": 2.5})", R"({"a":2.5E0,"d":"1"})", false},
      {R"({"a": {"b": [1, {"c": null}]}, "d": "1")", R"({"a":{"b":[1,{"c":null}]},"d":"1"})", true},
      {R"({"a":"1","b":[)", R"({"a":"1"})", true},
      {R"({"level":"3","exp":12)", R"({"level":"3"})", true},
      {R"({"a":"1","b":1.5)", R"({"a":"1"})", true},
      {R"({"a":"1","b":1e5)", R"({"a":"1"})", true},
      {R"({"a":"1","b":-1)", R"({"a":"1"})", true},
      {R"({"a":"1","b":1e400})", R"({"a":"1"})", true},
      {"{\"a\":12}\n", R"({"a":12})", false},
      {R"({"a":"1"} x)", R"({"a":"1"})", true},
      {R"({"a":"1","b":)" + std::string(100'000, '['), R"({"a":"1"})", true},
      {"[1]", "{}", true},
      {R"("a")", "{}", true},
      {"", "{}", true}};
  for (const auto& [text, given, isFaulty] : cases) {
    SCOPED_TRACE(text.substr(0, 60));
    JsonObject members;
    const auto read = [&] {
      ReadMembers(text, [&](std::string_view key, const Json& value) { members[key] = value; });
    };
    if (isFaulty) {
      EXPECT_THROW(read(), JsonError);
    } else {
      read();
    }
    EXPECT_EQ(WriteJson(members), given);
  }
}

TEST_F(TextForms, JsonNumbersAreTheNearestDoubleWhereverTheyStand) {
  const std::initializer_list<std::pair<std::string, double>> cases{
      {"-33.6626666666666666e+2", -3366.266666666667},
      {"-99383731.737076895e-1", -9938373.17370769},
      {"2.02957376611318429628831044069e-6", 2.0295737661131843e-06},
      {"167228.94211722876914376524859e-2", 1672.2894211722878},
      {"1.7976931348623158e308", std::numeric_limits<double>::max()},
      {"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
      {"18446744073709551616", 1.8446744073709552e+19},
      {"0e309", 0.0},
      {"1e-400", 0.0},
      {"-1e-400", -0.0}};
  for (const auto& [text, nearest] : cases) {
    SCOPED_TRACE(text);
    const Json alone = ParseJson(text);
    const Json followed = AsObject(ParseJson(R"({"a": )" + text + R"(, "b": -1})")).at("a");
    Json member;
    ReadMembers(R"({"a": )" + text + "}",
                [&](std::string_view, const Json& value) { member = value; });
    for (const Json* read : std::initializer_list<const Json*>{&alone, &followed, &member}) {
      // The shortest text of a double tells it from every other, and 0 from -0.
      ASSERT_TRUE(read->is_double());
      EXPECT_EQ(WriteJson(*read), WriteJson(Json(nearest)));
      EXPECT_EQ(ParseJson(WriteJson(*read)), *read);
    }
  }
}

TEST_F(TextForms, JsonNumbersBeyondTheRangeOfADoubleAreRefused) {
  for (const std::string& text : {std::string("1e400"), std::string("[-1.7976931348623159e308]"),
                                  "1" + std::string(400, '0')}) {
    SCOPED_TRACE(text.substr(0, 40));
    EXPECT_THAT([&] { ParseJson(text); },
                testing::ThrowsMessage<JsonError>(testing::HasSubstr("beyond the range")));
  }
}

TEST(Picture, SurvivesPngAndIsRefusedWhenDamagedOrAbsurd) {
  const Picture picture{2, 1, {1, 2, 3, 4, 250, 251, 252, 253}};
  const std::string png = EncodePng(picture);
  EXPECT_EQ(DecodePicture(png), picture);
  EXPECT_THROW(DecodePicture(png.substr(0, png.size() - 20)), FormatError);
  EXPECT_THROW(DecodePicture("\xFF\xD8\xFF\xE0 not really"), FormatError);
  EXPECT_THROW(DecodePicture(EncodePng({9000, 1, std::vector<std::uint8_t>(36000)})), FormatError);
}

}  // namespace
}  // namespace platform
