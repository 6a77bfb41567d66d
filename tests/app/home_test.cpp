/*
 * Checks the home page against a fake service: the profile, the level and rank tables, and the
 * rows of game records with their thumbnails. Tests of the list change what the service holds,
 * wait with AwaitRefresh and read the rows. Tests of a single row take a LooseRow and call its
 * Setup directly, so that no refresh overwrites what they set. Pictures are told apart by their
 * width.
 */
#include "app/home/database.h"
#include "app/home/game_info.h"
#include "app/home/home_page.h"
#include "app/navigation/page_controller.h"
#include "app_test.h"
#include "platform/scene/clone.h"

namespace Tavo::Vazodez {

using platform::DateTime;
using platform::Format;
using platform::InvalidOperationError;
using platform::OutOfRangeError;
using platform::Ref;
using platform::Sprite;
using platform::Text;
namespace {

using CVA::Document::RDocument;
using testing::_, testing::Contains, testing::ElementsAre, testing::IsEmpty;

// Has no SetUp that opens the page, since some tests must prepare the service first or see the
// page before its records arrive.
class HomeTest : public ScriptedAppTest {
 protected:
  static void UseSmallTables() {
    // A level begins at its totalExp and is exp long: 150 is in level 2, (150 - 100) / 200 = 0.25
    // of the way. The last level has a length of 0.
    Database::main()->jsonData = R"({
      "_exps": [{"level": 1, "exp": 100, "totalExp": 0}, {"level": 2, "exp": 200, "totalExp": 100},
                {"level": 3, "exp": 0, "totalExp": 300}],
      "_ranks": [{"id": 1, "name": "초보", "rating": 1000}, {"id": 2, "name": "고수", "rating": 2000}]
    })";
    Database::main()->Load();
  }

  static const std::vector<Ref<GameRecordView>>& Rows() { return The<GameRecordList>()->views(); }

  /// A row that the list's refreshes leave alone.
  Ref<GameRecordView> LooseRow() {
    // Must come before the hold, as it waits for records that the held service would not send.
    OpenHome();
    // Holds back the calls under /api/ and leaves the pictures free, so thumbnails still load into
    // the row.
    service.Hold("/api/");
    The<HomePage>()->SetEnabled(false);
    return Clone(The<GameRecordList>()->viewTemplate, The<GameRecordList>()->container);
  }

  static void Show(const Ref<GameRecordView>& row, RDocument document) {
    row->Setup(std::make_shared<RDocument>(std::move(document)));
  }

  static RDocument WithThumbnail(std::string address) {
    RDocument document;
    document.Thumbnail = std::move(address);
    return document;
  }

  /// The number in the name of the file that it shows, or -1 for the default sprite.
  static int PictureOf(const Ref<GameRecordView>& row) {
    const Ref<Sprite>& sprite = row->icon->GetSprite();
    // The fake's picture n is n + 1 pixels wide, so that 0 is a valid picture too: 41.png has a
    // width of 42.
    return sprite == row->defaultIconSprite ? -1 : sprite->texture->Width() - 1;
  }
};

TEST_F(HomeTest, ShowsASpinnerAndThenTheProfile) {
  service.attributes = {{"level", 2},        {"exp", 150},        {"total_game", 9},
                        {"success_game", 4}, {"rankRating", 999}, {"playtime", 3725}};
  service.user["photoUrl"] = "/images/41.png";
  // Written by hand because OpenHome would run on until the records are shown, past the state with
  // the spinner.
  secrets.Write("cva.cookie", std::string(tests::FakeService::kCookie) + ",");
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(The<HomePage>()); }));
  const Ref<HomePage> home = The<HomePage>();
  UseSmallTables();
  service.Hold();
  RunFor(2);
  EXPECT_TRUE(IsShown(home->loadingSpinner));
  EXPECT_FALSE(IsShown(home->view));

  service.Release();
  AwaitRefresh();
  RunFor(0.1);
  EXPECT_FALSE(IsShown(home->loadingSpinner));
  EXPECT_TRUE(IsShown(home->view));
  EXPECT_EQ(home->userName->GetText(), "Lv.2 하늘");
  // 3725 s are 1 h, 2 min and 5 s, and the seconds are dropped. A rating of 999 is one short of
  // leaving the first rank.
  EXPECT_EQ(home->userText->GetText(),
            "전체 : 9회\r\n성공 : 4회\r\n랭크 : 초보\r\n게임시간 : 01시간 02분");
  EXPECT_EQ(home->userExp->FillAmount(), 0.25f);
  EXPECT_EQ(home->userPhoto->GetTexture()->Width(), 42);
}

TEST_F(HomeTest, APhotoThatFailsIsTheDefaultAndNoAddressChangesNothing) {
  OpenHome();
  const Ref<HomePage> home = The<HomePage>();
  service.user["photoUrl"] = "";
  AwaitRefresh();
  // An empty address leaves the earlier photo in place; it is not treated as a failed download.
  EXPECT_NE(home->userPhoto->GetSprite(), home->defaultUserPhoto);

  service.user["photoUrl"] = "missing.png";
  ASSERT_TRUE(RunUntil([&] { return home->userPhoto->GetSprite() == home->defaultUserPhoto; }));
  EXPECT_THAT(
      log.Take(),
      Contains(
          "Error|NetworkManager|Download Failed https://localhost:43301/missing.png / Not there"));
}

TEST_F(HomeTest, DoesNotListenWhileAnotherPageIsShown) {
  OpenHome();
  PageController::main()->OpenNewGame();
  // Cleared after the page has changed, so requests that the home page made before do not count.
  service.urls.clear();
  RunFor(3);
  EXPECT_EQ(service.Count("/api/Document/List") + service.Count("photo"), 0);
}

TEST_F(HomeTest, LooksUpLevelsAndRanks) {
  OpenHome();
  UseSmallTables();
  const Ref<Database> tables = Database::main();
  // Values outside the table fall to its ends: -5 is level 1 and 9999 level 3. A boundary belongs
  // to the higher level, so 100 is level 2.
  for (const auto& [exp, level] :
       {std::pair{-5, 1}, {0, 1}, {99, 1}, {100, 2}, {300, 3}, {9999, 3}}) {
    EXPECT_TRUE(tables->FindExpFromCurrentExp(exp).IsMatch(level)) << exp;
  }
  // A rank's rating is where it ends, unlike a level's totalExp: 999 is rank 1 and 1000 already
  // rank 2. The last rank also takes what reaches its own end.
  for (const auto& [rating, id] : {std::pair{0, 1}, {999, 1}, {1000, 2}, {2000, 2}}) {
    EXPECT_TRUE(tables->FindRankFromScore(rating).IsMatch(id)) << rating;
  }
  // Level 3 has an exp of 0, so the share of 100 in it would be a division by zero; the result
  // must be 0.
  EXPECT_EQ(tables->FindExpFromCurrentExp(400).CalcExpPercent(400), 0);

  tables->_exps.clear();
  tables->_ranks.clear();
  EXPECT_THROW(tables->FindExpFromCurrentExp(0), InvalidOperationError);
  EXPECT_THROW(tables->FindRankFromScore(0), InvalidOperationError);
}

TEST_F(HomeTest, ReusesItsRowsAndDownloadsEachThumbnailOnce) {
  OpenHome();
  // Gives the pictures of the visible rows in order. The short run after the refresh leaves time
  // for the thumbnails, which come after the list.
  const auto showRecords = [&](int count) {
    service.SetRecords(tests::FakeService::SampleRecords(count));
    AwaitRefresh();
    RunFor(0.1);
    std::vector<int> pictures;
    for (const Ref<GameRecordView>& row : Rows()) {
      if (IsShown(row)) pictures.push_back(PictureOf(row));
    }
    return pictures;
  };
  EXPECT_THAT(showRecords(5), ElementsAre(0, 1, 2, 3, 4));
  const Ref<GameRecordView> fifth = Rows().back();
  EXPECT_THAT(showRecords(3), ElementsAre(0, 1, 2));
  EXPECT_THAT(showRecords(6), ElementsAre(0, 1, 2, 3, 4, 5));
  // The fifth row was hidden while there were three records and must come back as the same object;
  // one row is new.
  EXPECT_THAT(Rows(), ElementsAre(_, _, _, _, fifth, _));
  // One download has served three refreshed lists of different lengths.
  EXPECT_EQ(service.Count("/records/2.png"), 1);
  EXPECT_THAT(showRecords(0), IsEmpty());
}

TEST_F(HomeTest, DescribesARecordFromItsSummary) {
  const Ref<GameRecordView> row = LooseRow();
  const std::string summary =
      R"({"result": 2, "rank": 1, "playTime": 3725, "contribution": 33.333, "playerCount": 4,
          "location": "강남점"})";
  // Here 3725 s become "1:2", without the padding of the profile, and 33.333 is cut to one
  // decimal.
  const std::string described = "- 성공 (1)\r\n- 시간 : 1:2\r\n- 기여도 : 33.3%\r\n- 4인 게임";
  struct Case {
    std::string subject, summary;
    int day;
    std::string description, place;
  };
  // Each of the first differs from the one before it in one thing only.
  for (const Case& record :
       std::vector<Case>{{"달빛", summary, 1, described, "강남점"},
                         {"달빛", summary, 2, described, "강남점"},
                         {"", summary, 2, "- 정보 없음", "??"},
                         {"숲", R"({"result": 9})", 3,
                          "-  (0)\r\n- 시간 : 0:0\r\n- 기여도 : 0.0%\r\n- 0인 게임", ""},
                         {"숲", "", 3, "- 정보 없음", "??"},
                         {"숲", R"({"result": 99999999999})", 3, "- 정보 없음", "??"},
                         {"숲", "null", 3, "- 정보 없음", "??"},
                         {"숲", R"({"rank": "first"})", 3, "- 정보 없음", "??"},
                         {"숲", R"({"time": "some day"})", 3, "- 정보 없음", "??"}}) {
    // One row takes the cases in turn, so text left over from the record before would show. An
    // empty subject gives "no information" even with a readable summary, and so does a number too
    // large for 32 bits or a value of the wrong type.
    SCOPED_TRACE(record.summary);
    RDocument document;
    document.Subject = record.subject;
    document.Summary = record.summary;
    document.CreationTime = {2026, 3, record.day, 15, 7};
    Show(row, document);
    EXPECT_EQ(row->nameTxt->GetText(), record.subject);
    EXPECT_EQ(row->descrTxt->GetText(), record.description);
    // The literal 0 pads the day, which has one digit in these cases.
    EXPECT_EQ(row->timeTxt->GetText(),
              Format("- 2026년 03월 0{0}일 15시 07분 ({1}) -", record.day, record.place));
  }
}

TEST_F(HomeTest, TextFromTheServiceIsNeverReadAsMarkup) {
  const Ref<GameRecordView> row = LooseRow();
  for (const Ref<Text>& text : {The<HomePage>()->userName, row->nameTxt, row->timeTxt}) {
    // With rich text off, a tag inside a name or a place is shown as it was typed.
    EXPECT_FALSE(text->SupportRichText()) << text->Name();
  }
}

TEST_F(HomeTest, AThumbnailThatComesLateIsNotShownOnAnotherRecord) {
  const Ref<GameRecordView> row = LooseRow();
  service.Hold("/70.png");
  // Repeats what refreshes do while a download is under way; the same address must not be asked
  // for again.
  for (int refresh = 0; refresh < 3; ++refresh) Show(row, WithThumbnail("/70.png"));
  EXPECT_EQ(service.Count("/70.png"), 1);
  Show(row, WithThumbnail("/80.png"));
  RunFor(0.1);
  // Lets the answer for 70 arrive when the row already shows 80, so it has to be dropped.
  service.Release();
  RunFor(0.1);
  EXPECT_EQ(PictureOf(row), 80);

  Show(row, WithThumbnail("/90.png"));
  // Without a document the row returns to the default sprite, and the download of 90 that has just
  // begun must not change that.
  row->Setup(nullptr);
  RunFor(0.1);
  EXPECT_EQ(PictureOf(row), -1);
}

TEST_F(HomeTest, AThumbnailThatFailedIsAskedForAgain) {
  const Ref<GameRecordView> row = LooseRow();
  RunFor(0.1);
  service.health = Health::Down;
  Show(row, WithThumbnail("/70.png"));
  RunFor(0.1);
  EXPECT_EQ(PictureOf(row), -1);

  service.health = Health::Working;
  // The same address as before, so neither the row nor a cache may remember the failure as a
  // result.
  Show(row, WithThumbnail("/70.png"));
  RunFor(0.1);
  EXPECT_EQ(PictureOf(row), 70);
}

TEST(UtilsTest, TurnsMinutesIntoATimeOfDay) {
  // 1439 is 23 * 60 + 59, the last minute of a day. 1440 would be 24:00, which raises instead of
  // starting the next day.
  EXPECT_EQ(Utils::IntMinuteToDateTime(1439), DateTime(1, 1, 1, 23, 59));
  EXPECT_THROW(Utils::IntMinuteToDateTime(1440), OutOfRangeError);
}

}  // namespace
}  // namespace Tavo::Vazodez
