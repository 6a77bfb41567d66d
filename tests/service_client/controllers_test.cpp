/*
 * Checks how the user, attribute, licence and document controllers turn answers into results,
 * cached data and change reports. A test typically fixes a body, awaits an update, then looks at
 * the controller, its key in the preferences and what subscribers were told. NewApp plays the part
 * of a restart: it builds another object from the stores, so what that object shows must have been
 * cached. A fixed answer stays in force until the next one replaces it, even across several
 * updates.
 */
#include "client_test.h"
#include "platform/base/format.h"
#include "service_client/r_time.h"

namespace tests {
namespace {

using namespace platform;
using namespace CVA;
using namespace testing;
using enum CvCommonResult;

using ControllersTest = ClientTest;

TEST_F(ControllersTest, TheUserIsMergedCachedAndLostWithAFailedRefresh) {
  int changes = 0;
  app->User().onChanged.Subscribe([&](RUserController&) { ++changes; });
  // Member names match in whatever case, an unknown member is skipped, and the gender may come as
  // a word although the cache writes it as a number.
  AnswerOk(R"({"DISPLAYNAME":"Z","photoUrl":"/p.png","gender":"male","other":[]})");
  EXPECT_EQ(Await(app->User().UpdateAsync()), Ok);
  // This answer has only a name, so the photo and the gender must survive from the one before.
  AnswerOk(R"({"displayName":"A"})");
  EXPECT_EQ(Await(app->User().UpdateAsync()), Ok);
  EXPECT_EQ(Preferences().GetString("cva.user"),
            R"({"displayName":"A","photoUrl":"/p.png","gender":1})");

  // Keeps the first object, which the subscription above belongs to, while NewApp replaces `app`.
  const auto first = app;
  NewApp();
  EXPECT_TRUE(app->User().IsAuthenticated());
  EXPECT_EQ(app->User().CurrentUser(), (RUser{"A", "/p.png", GenderType::Male}));

  // Even a refusal has its cookies stored. The user's cache is left as an empty string rather than
  // removed.
  AnswerWith({.status = 401, .headers = {{"Set-Cookie", "a=1"}}});
  EXPECT_EQ(Await(first->User().UpdateAsync()), NotAuthentication);
  EXPECT_FALSE(first->User().IsAuthenticated());
  EXPECT_FALSE(first->User().CurrentUser());
  EXPECT_EQ(Preferences().GetString("cva.user"), "");
  EXPECT_EQ(Secrets().Read("cva.cookie"), "a=1,");
  // Three refreshes, the last one refused, lead to two reports.
  EXPECT_EQ(changes, 2);
}

TEST_F(ControllersTest, SigningOutEmptiesTheCachesAndTheJar) {
  const std::string cookie = SignIn();
  ASSERT_TRUE(Await(app->InitAsync()));
  service.Stop();
  // While the service cannot be reached, signing out fails and the user stays signed in locally.
  EXPECT_EQ(Await(app->User().SignOutAsync()), Unknown);
  EXPECT_TRUE(app->User().IsAuthenticated());
  console.TakeErrors();

  service.Start();
  bool wasTold = false;
  // Records whether the user is already gone at the moment of the report, not merely afterwards.
  app->User().onChanged.Subscribe([&](RUserController& user) { wasTold = !user.CurrentUser(); });
  EXPECT_EQ(Await(app->User().SignOutAsync()), Ok);
  EXPECT_TRUE(wasTold);
  for (const char* key : {"cva.user", "cva.attrs", "cva.license"}) {
    EXPECT_EQ(Preferences().GetString(key), "") << key;
  }
  EXPECT_EQ(Secrets().Read("cva.cookie"), "");
  // Signing out empties the stored caches, while the attributes in memory stay.
  EXPECT_THAT(app->UserAttributes().Attributes(), Not(IsEmpty()));

  app->Client().Cookie().Store(cookie);
  EXPECT_EQ(Await(app->User().UpdateAsync()), NotAuthentication) << "The service forgot it too";
}

TEST_F(ControllersTest, WhatNeedsAUserIsNotSentWithoutOne) {
  for (const auto& task :
       {app->User().SignOutAsync(), app->User().AuthenticateRemoteAsync("token"),
        app->UserAttributes().UpdateAsync(false), app->Licenses().UpdateAsync(false, false)}) {
    // Reads the result without running a frame, so these tasks must already be finished when they
    // are returned.
    EXPECT_EQ(task.Result(), NotAuthentication);
  }
  EXPECT_THAT(console.TakeErrors(), AllOf(SizeIs(4), Each("Not authenticated.")));
  EXPECT_THAT(TakeRequests(), IsEmpty());

  SignIn();
  EXPECT_EQ(Await(app->User().AuthenticateRemoteAsync("a b/c")), NotFound);
  EXPECT_EQ(TakeRequests().back().target, "//api/RemoteAuth/AuthenticateRemote?token=a%20b%2Fc");
}

TEST_F(ControllersTest, AttributeChangesAreReportedInOrder) {
  SignIn();
  RAttributeController& attributes = app->UserAttributes();
  std::vector<std::string> reports;
  attributes.onChanged.Subscribe([&](auto&, ChangedType type, auto& key, auto& value) {
    reports.push_back(Format("{0} {1} {2}", type, key, value));
  });
  // This first update, called with true, adds three attributes without a report, although the
  // subscriber is already there.
  AnswerOk(R"({"gone":"0","a":"1","b":"2"})");
  EXPECT_EQ(Await(attributes.UpdateAsync(true)), Ok);
  AnswerOk(R"({"c":4.5,"b":3,"a":"1"})");
  EXPECT_EQ(Await(attributes.UpdateAsync(false)), Ok);
  // What was removed or changed is reported first, then what the answer adds, in the answer's
  // order. The changed b appears in both parts and the unchanged a in neither. Numbers are kept as
  // text.
  EXPECT_THAT(reports, ElementsAre("Removed gone 0", "Updated b 3", "Added c 4.5", "Added b 3"));

  NewApp();
  // The order is that of the latest answer, and the cache preserves it.
  EXPECT_THAT(app->UserAttributes().Attributes(),
              ElementsAre(Pair("c", "4.5"), Pair("b", "3"), Pair("a", "1")));
}

TEST_F(ControllersTest, LicencesAreMergedAndCached) {
  SignIn();
  RLicenseController& licenses = app->Licenses();
  AnswerOk(R"([{"id":1,"code":"one"},{"id":2,"code":"two"},{"id":3,"code":"old","enable":true,
                  "tickets":[{"name":"a","value":1},{"name":"b","value":2}]}])");
  EXPECT_EQ(Await(licenses.UpdateAsync(false, false)), Ok);

  std::vector<std::string> reports;
  licenses.onChanged.Subscribe([&](auto&, ChangedType type, const RLicense& license) {
    reports.push_back(Format("{0} {1}", type, license.Code));
  });
  // Covers the kinds of entry a merge meets: id 1 brings nothing new, id 0 and the codeless id 9
  // lead to no report, id 4 is new and id 3 changes. Id 2 is absent and gets removed.
  AnswerOk(R"([{"id":1},{"id":0,"code":"two"},{"id":9},{"id":4,"code":"four"},
      {"id":3,"code":"new","modified":"2024-03-01T09:00:00Z","tickets":[{"name":"b","value":5}]}])");
  EXPECT_EQ(Await(licenses.UpdateAsync(false, true)), Ok);
  EXPECT_THAT(reports, ElementsAre("Added four", "Updated new", "Removed two"));
  // After the merge the list holds ids 1, 3 and 4.
  EXPECT_EQ(licenses.IndexOfById(4), 2);
  // Tickets merge by name: a keeps its 1 and b goes from 2 to 5. The flag `enable` is not merged;
  // left out of the answer, it falls back to false.
  EXPECT_THAT(*Preferences().GetString("cva.license"),
              HasSubstr(R"({"id":3,"code":"new","enable":false,"modifed":"2024-03-01T09:00:00Z",)"
                        R"("Tickets":{"a":{"name":"a","value":1},"b":{"name":"b","value":5}}})"));

  const std::vector<RLicense> merged = licenses.Licenses();
  NewApp();
  EXPECT_EQ(app->Licenses().Licenses(), merged);
}

TEST_F(ControllersTest, LicencesAreAskedForSinceTheStartOfTheLastSuccess) {
  SignIn();
  // Sets the service's clock to noon on 1 June of the year, updates, and returns the time from
  // which the request asked for licences.
  const auto updateIn = [&](int year, bool forceAll) {
    Utils::RTime::SetServerTime(DateTime(year, 6, 1, 12, 0, 0, DateTimeKind::Utc));
    Await(app->Licenses().UpdateAsync(forceAll, false));
    return TakeRequests().back().Field("last");
  };
  EXPECT_EQ(updateIn(2090, false), "00010101000000000");
  // A forced update asks from the earliest date again. It does not set the mark back either: the
  // next request still names 2090, not 2080.
  EXPECT_EQ(updateIn(2080, true), "00010101000000000");
  EXPECT_THAT(updateIn(2091, false), StartsWith("2090060112"));
  EXPECT_THAT(app->Licenses().Licenses(), ElementsAre(Field(&RLicense::Code, "SEASON-PASS"), _));

  // The first entry is usable and the second is not, so the update fails halfway. Id 7 stays in
  // memory, making three licences, but is not cached, and the next request still asks from 2091,
  // the last success.
  AnswerOk(R"([{"id":7,"code":"half"},3])");
  updateIn(2092, false);
  EXPECT_THAT(updateIn(2093, false), StartsWith("2091060112"));
  EXPECT_THAT(app->Licenses().Licenses(), SizeIs(3));
  EXPECT_THAT(*Preferences().GetString("cva.license"), Not(HasSubstr("half")));
  console.TakeErrors();
}

TEST_F(ControllersTest, DocumentsAreListedByThePage) {
  EXPECT_EQ(Await(app->Documents().GetListAsync("TavoRec", 0, 10)).status, NotAuthentication);
  SignIn();
  const DocumentListing last = Await(app->Documents().GetListAsync("TavoRec", 2, 10));
  // With 24 documents at 10 to a page, page 2, counted from 0, holds the last 4.
  EXPECT_THAT(last, FieldsAre(Ok, 24, 2, 10, Pointee(SizeIs(4))));
  EXPECT_THAT(Await(app->Documents().GetListAsync("TavoRec", 3, 10)).result, Pointee(IsEmpty()));

  // A failure gives zero counts and a null result, whereas a page past the end gives an empty
  // list.
  EXPECT_THAT(Await(app->Documents().GetListAsync("a b&c", 0, 99999)),
              FieldsAre(NotFound, 0, 0, 0, IsNull()));
  EXPECT_EQ(TakeRequests().back().target,
            "//api/Document/List?category=a%20b&c&page=0&viewCount=99999");
}

TEST_F(ControllersTest, EveryMemberOfADocumentIsRead) {
  // The id exceeds 32 bits. The second document has only null and unknown members and must equal a
  // default one.
  AnswerOk(R"({"result":[{"id":5000000000,"categoryId":"c","userId":"u","userName":"n",
      "subject":"s","content":"t","summary":"m","creationTime":"2024-01-02T03:04:05",
      "modifiedTime":"2025-01-02T00:00:00Z","thumbnail":"/t","commentCount":1,"hitCount":2,
      "goodCount":3,"badCount":4,"groupDocumentId":5,"parentDocumentId":6,
      "files":[{"id":7,"fileName":"f","url":"/f","size":8,"width":9,"height":10,"downloaded":11,
                "createTime":"2023-01-02T00:00:00"}]},
      {"summary":null,"files":null,"groupDocumentId":null,"unknown":{}}]})");
  // The numbers differ from each other, so two members read in the wrong place would show.
  const Document::DocumentFile file{7, "f", "/f", 8, 9, 10, 11, DateTime(2023, 1, 2)};
  EXPECT_THAT(Await(app->Documents().GetListAsync("c", 0, 2)).result,
              Pointee(ElementsAre(Document::RDocument{5000000000,
                                                      "c",
                                                      "u",
                                                      "n",
                                                      "s",
                                                      "t",
                                                      "m",
                                                      DateTime(2024, 1, 2, 3, 4, 5),
                                                      DateTime(2025, 1, 2),
                                                      "/t",
                                                      1,
                                                      2,
                                                      3,
                                                      4,
                                                      {file},
                                                      5,
                                                      6},
                                  Document::RDocument())));
}

TEST_F(ControllersTest, UnusableAnswersEndAsUnknownAndChangeNoData) {
  SignIn();
  ASSERT_TRUE(Await(app->InitAsync()));
  const auto attributes = app->UserAttributes().Attributes();
  const auto licenses = app->Licenses().Licenses();
  const std::string cachedUser = *Preferences().GetString("cva.user");

  // Each body goes to all four controllers. Among them are invalid UTF-8, very deep nesting, a
  // month 13, numbers out of range, and valid counts ahead of a bad list, which must not show in
  // the listing.
  for (const std::string& body : std::initializer_list<std::string>{
           "", "null", R"({"displayName":"A","result":[{"id":1)", std::string(100'000, '['),
           "{\"displayName\":\"\xFF\",\"result\":[]}", dev_service::DevService::Rubbish({})->body,
           R"({"displayName":[],"totalCount":1})", R"([{"id":1e30}])",
           R"({"gender":{},"page":1,"result":[{"creationTime":"2024-13-01"}]})",
           R"({"gender":"other","result":[{"hitCount":3000000000}]})"}) {
    SCOPED_TRACE(body.substr(0, 80));
    AnswerOk(body);
    EXPECT_EQ(Await(app->UserAttributes().UpdateAsync(false)), Unknown);
    EXPECT_EQ(Await(app->Licenses().UpdateAsync(false, false)), Unknown);
    EXPECT_THAT(Await(app->Documents().GetListAsync("c", 0, 1)),
                FieldsAre(Unknown, 0, 0, 0, IsNull()));
    EXPECT_EQ(Await(app->User().UpdateAsync()), Unknown);
    EXPECT_FALSE(app->User().IsAuthenticated());
    // Four failed updates log two errors each.
    EXPECT_THAT(console.TakeErrors(), SizeIs(8));

    // The failed refresh has just dropped the user. Without restoring the cache, the next round
    // would end as not authenticated before its body was ever read.
    Preferences().SetString("cva.user", cachedUser);
    app->User().LoadCache();
  }
  EXPECT_EQ(app->UserAttributes().Attributes(), attributes);
  EXPECT_EQ(app->Licenses().Licenses(), licenses);
}

TEST_F(ControllersTest, DamagedCachesAreLoggedAndLeftOut) {
  for (const char* key : {"cva.user", "cva.attrs", "cva.license"}) {
    // An object that is never closed; each of the three caches logs one error and starts empty.
    Preferences().SetString(key, "{");
  }
  NewApp();
  EXPECT_THAT(console.TakeErrors(), SizeIs(3));
  EXPECT_FALSE(app->User().IsAuthenticated());
  EXPECT_THAT(app->UserAttributes().Attributes(), IsEmpty());
  EXPECT_THAT(app->Licenses().Licenses(), IsEmpty());
}

TEST_F(ControllersTest, AttributesReadBeforeADamagedEntryOfTheCacheStay) {
  using Attributes = std::vector<std::pair<std::string, std::string>>;
  // Reading stops at the damage and keeps what came before it, so c is lost in the first case,
  // while a missing closing brace loses no entry. A repeated key is no error: the later value
  // wins, at the place of the first.
  for (const auto& [cached, kept, errors] :
       std::initializer_list<std::tuple<const char*, Attributes, int>>{
           {R"({"a":"1","b":{},"c":"3"})", {{"a", "1"}}, 1},
           {R"({"a":"1","b":"2")", {{"a", "1"}, {"b", "2"}}, 1},
           {R"({"a":"1","b":2,"a":"3"})", {{"a", "3"}, {"b", "2"}}, 0}}) {
    SCOPED_TRACE(cached);
    Preferences().SetString("cva.attrs", cached);
    NewApp();
    EXPECT_EQ(app->UserAttributes().Attributes(), kept);
    EXPECT_THAT(console.TakeErrors(), SizeIs(errors));
  }
}

}  // namespace
}  // namespace tests
