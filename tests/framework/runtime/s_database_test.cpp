/*
 * Checks a component that fills its fields from JSON text and links engine objects by path. A test
 * makes a table whose text is loaded when its object becomes active, then looks at the fields, the
 * validation counts and the list of links. Loading again or exporting goes through the same mapper
 * and the same links. The remaining tests cover which table is current and how the mapper treats
 * dates.
 */
#include "framework/runtime/s_database.h"

#include <gmock/gmock.h>

#include "platform/math/vector.h"
#include "tests/support/engine_test.h"

namespace ZAvedureve {

using platform::DateTime;
using platform::EngineObject;
using platform::Error;
using platform::JsonError;
using platform::JsonIgnore;
using platform::NonPublic;
using platform::ParseJson;
using platform::Ref;
using platform::Saved;
using platform::SceneObject;
using platform::TypeBuilder;
using platform::TypeOf;
using platform::Vector3;

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Row : SDatabaseInfo {
  static void Describe(TypeBuilder<Row>& type) {
    // The validation count is left undescribed, so it changes only when OnValidate is called.
    type.Interface<SDatabaseInfo>().Field("id", &Row::id).Field("icon", &Row::icon);
  }
  void OnValidate() override { ++validations; }

  int id = 0, validations = 0;
  Ref<SceneObject> icon;
};

struct Table : SDatabase {
  static void Describe(TypeBuilder<Table>& type) {
    type.Base<SDatabase>()
        .Field("_rows", &Table::rows, NonPublic(), Saved())
        .Field("sparse", &Table::sparse)
        .Field("single", &Table::single)
        .Field("unsaved", &Table::unsaved, NonPublic())
        .Field("ignored", &Table::ignored, JsonIgnore())
        .Field("nested", &Table::nested)
        .Field("offset", &Table::offset);
  }
  using SDatabase::jsonMapper;

  std::vector<Row> rows;
  std::vector<std::shared_ptr<Row>> sparse;
  Row single, unsaved, ignored;
  std::vector<std::vector<int>> nested;
  // Starts away from zero to show whether reading a part of the vector keeps the rest.
  Vector3 offset{7, 7, 7};
};

class Tables : public tests::EngineTest {
 protected:
  Ref<Table> NewTable(std::string json) {
    const Ref<SceneObject> object = NewObject("Table");
    // Switched off before the component is added, because activation loads the text. The text and
    // the links must both be in place by then.
    object->SetActive(false);
    const Ref<Table> table = object->AddComponent<Table>();
    table->jsonData = std::move(json);
    table->linkedObjects = {{"icons/star", star}};
    object->SetActive(true);
    return table;
  }

  Ref<SceneObject> star = NewObject("Star");
};

TEST_F(Tables, FillWhatTheTextNamesAndValidateTheSavableRecords) {
  // "unsaved" is read but not validated, and "single" is validated although the text does not name
  // it. A vector with only x given becomes {1, 0, 0}, so its old sevens are gone. The unknown key
  // is passed over.
  const auto table = NewTable(R"({"_rows": [{"id": 1}, {"id": 2}], "sparse": [{}, null, {}],
                                  "unsaved": {"id": 3}, "offset": {"x": 1}, "unknown": [1]})");
  EXPECT_EQ(table->rows.at(1).id, 2);
  EXPECT_EQ(table->unsaved.id, 3);
  EXPECT_EQ(table->offset, (Vector3{1, 0, 0}));
  EXPECT_THAT((std::vector{table->rows[1].validations, table->sparse.at(2)->validations,
                           table->single.validations, table->unsaved.validations,
                           table->ignored.validations}),
              ElementsAre(1, 1, 1, 0, 0));

  std::vector<std::string> names;
  for (const auto* field : SDatabase::GetSavableFields(TypeOf<Table>()))
    names.push_back(field->Name());
  // A field that is not public needs the Saved mark. The ignored field and the list of lists are
  // left out.
  EXPECT_THAT(names, ElementsAre("_rows", "sparse", "single", "offset"));

  // With null as its first entry the list is not validated, whereas the null in the middle of the
  // list above did no harm.
  EXPECT_EQ(NewTable(R"({"sparse": [null, {}]})")->sparse.at(1)->validations, 0);
  EXPECT_EQ(NewTable("")->single.validations, 0);
}

TEST_F(Tables, LinkEngineObjectsByPath) {
  const auto table = NewTable(R"({"_rows": [{"icon": "icons/star"}, {"icon": "icons/none"},
                                            {"icon": ""}, {"icon": null}]})");
  // A second load must not add the missing path to the links again.
  table->Load();
  EXPECT_EQ(table->rows.at(0).icon, star);
  EXPECT_FALSE(table->rows.at(1).icon);
  ASSERT_EQ(table->linkedObjects.size(), 2);
  // A path without an object gets an entry of its own with no object in it, so searching for a
  // null reference finds that path.
  EXPECT_EQ(table->FindObject(Ref<EngineObject>())->path, "icons/none");

  // On export a linked object becomes its path, and an empty reference becomes null, not the path
  // "icons/none" that it was read from.
  table->rows.resize(2);
  EXPECT_EQ(ParseJson(table->jsonMapper.ToJson(table->rows)),
            ParseJson(R"([{"id": 0, "icon": "icons/star"}, {"id": 0, "icon": null}])"));
  // This object has no path among the links, so there is nothing to write for it and the export
  // raises.
  table->single.icon = NewObject("Unlinked");
  EXPECT_THAT(
      [&] { table->jsonMapper.ToJson(table->single); },
      testing::ThrowsMessage<Error>(HasSubstr("json object export only support in editor.")));
}

TEST_F(Tables, TheTextMayReplaceTheLinksThroughWhichItIsRead) {
  // Each "obj" is looked up by a path in the very list that the text replaces. The old links must
  // stay usable until the new list is complete, and the missing path must not slip into it as a
  // third entry.
  const auto table = NewTable(R"({"linkedObjects": [{"obj": "icons/none", "path": "a"},
                                                    {"obj": "icons/star", "path": "b"}]})");
  ASSERT_EQ(table->linkedObjects.size(), 2);
  EXPECT_EQ(table->linkedObjects[0].path, "a");
  EXPECT_EQ(table->FindObject("b")->obj, star);
}

TEST_F(Tables, AnErrorLeavesWhatWasReadBeforeIt) {
  // The id comes before the bad icon in the text and is therefore kept. Loading by activation logs
  // the error, while calling Load directly, as below, lets it out.
  const auto table = NewTable(R"({"single": {"id": 4, "icon": 5}})");
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("InvalidCastError")));
  EXPECT_EQ(table->single.id, 4);
  for (const char* json : {"{", "[]", R"({"offset": null})", R"({"single": {"id": "4"}})"}) {
    table->jsonData = json;
    EXPECT_THROW(table->Load(), JsonError) << json;
  }
}

TEST_F(Tables, TheLastOneCreatedIsCurrentUntilItGoes) {
  const auto first = NewTable(""), second = NewTable(""), third = NewTable("");
  // The second goes while the third is current, which changes nothing. When the third goes, the
  // first takes over, for the second is no longer there.
  DestroyImmediate(second);
  EXPECT_EQ(SDatabase::singletone(), third);
  DestroyImmediate(third);
  EXPECT_EQ(SDatabase::singletone(), first);
}

// Counts of milliseconds start at 1970-01-01 09:00, so -1000 gives 08:59:59. Written dates put the
// month first: 03/04 is the fourth of March.
TEST(JsonMapperInstance, ReadsMillisecondDatesFromNineOClock) {
  JsonMapperInstance mapper;
  EXPECT_THAT(mapper.ToObject<std::vector<DateTime>>(
                  R"j(["/Date(0)/", "/Date(-1000)/", "", "03/04/2020 05:06:07"])j"),
              ElementsAre(DateTime(1970, 1, 1, 9), DateTime(1970, 1, 1, 8, 59, 59), DateTime(),
                          DateTime(2020, 3, 4, 5, 6, 7)));
  EXPECT_EQ(ParseJson(mapper.ToJson(DateTime(2020, 3, 4))), "03/04/2020 00:00:00");
  // Refused are an unclosed form, a count that is not a number, the largest 64-bit number, a count
  // some 28,500 years after 1970, and plain words.
  for (const char* json : {R"("/Date(")", R"j("/Date(x)/")j", R"j("/Date(9223372036854775807)/")j",
                           R"j("/Date(900000000000000)/")j", R"("soon")"}) {
    EXPECT_THROW(mapper.ToObject<DateTime>(json), JsonError) << json;
  }
}

}  // namespace
}  // namespace ZAvedureve
