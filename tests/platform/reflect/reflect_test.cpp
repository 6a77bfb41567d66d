/*
 * Checks run-time type descriptions and the JSON mapping that builds on them. Small classes list
 * their members in static Describe functions, and the Registry tests use those lists to construct
 * objects by type name and to read, write or call members through untyped Instance handles. The
 * JsonMapper tests take the same classes to and from JSON. Expected values follow from the
 * defaults below, such as four legs, so a changed default changes the tests.
 */
#include <gmock/gmock.h>

#include "platform/base/date_time.h"
#include "platform/math/vector.h"
#include "platform/reflect/json_mapper.h"

namespace platform {

using platform::ConsecutiveNames;
using platform::DataMember;
using platform::DateTime;
using platform::Instance;
using platform::InvalidOperationError;
using platform::JsonMapper;
using platform::NullReferenceError;
using platform::Type;
using platform::TypeBuilder;
using platform::TypeOf;
using platform::Value;
using platform::Vector2;
namespace {

enum class Mood : std::uint8_t { Calm, Wild };
constexpr auto NamesOf(Mood) { return ConsecutiveNames("Calm", "Wild"); }

struct Tooltip {
  std::string text;
};

// Comes first among Cat's bases and takes up room, so the Animal part starts at another address
// than the Cat, and member access through the registry has to adjust the pointer.
struct Padding {
  virtual ~Padding() = default;
  double unused = 0;
};

class Animal {
 public:
  // The casts choose between the two Feed overloads, whose plain address would be ambiguous. A
  // null setter makes readOnly refuse writes, and count is static, so it is reached without an
  // instance.
  static void Describe(TypeBuilder<Animal>& type) {
    type.Field("legs", &Animal::legs, Tooltip{"How many"})
        .Field("secret", &Animal::secret_, NonPublic())
        .Field("count", &Animal::count)
        .Property("double", &Animal::Double, &Animal::SetDouble)
        .Property("readOnly", &Animal::Double, nullptr)
        .Method("Feed", static_cast<void (Animal::*)(int)>(&Animal::Feed))
        .Method("Feed", static_cast<void (Animal::*)(std::string_view)>(&Animal::Feed))
        .Method("Reset", &Animal::Reset);
  }

  virtual ~Animal() = default;
  int Double() const { return legs * 2; }
  void SetDouble(int value) { legs = value / 2; }
  void Feed(int times) { eaten += std::string(times, '*'); }
  void Feed(std::string_view food) { eaten += food; }
  static void Reset() { count = 0; }

  static inline int count = 0;
  int legs = 4;
  std::string eaten;

 private:
  float secret_ = 0.5f;
};

/// Its described base does not lie at its start.
struct Cat : Padding, Animal {
  static void Describe(TypeBuilder<Cat>& type) {
    type.Base<Animal>()
        .Field("mood", &Cat::mood)
        .Field("path", &Cat::path)
        .Field("born", &Cat::born)
        .Field("kitten", &Cat::kitten);
  }

  Mood mood = Mood::Calm;
  std::vector<Vector2> path;
  std::optional<DateTime> born;
  std::shared_ptr<Cat> kitten;
};

struct Lion : Cat {};

TEST(Registry, ConstructsByNameAndKnowsBasesAndMarks) {
  RegisterTypes<Lion>();
  const Type* type = FindType("Lion");
  ASSERT_EQ(type, &TypeOf<Lion>());
  EXPECT_EQ(type->Base(), &TypeOf<Cat>());
  // Released as its Animal part, the object must still report Lion, the type of the whole.
  const auto animal = Value(*type).ReleaseAs<Animal>();
  EXPECT_EQ(&Instance::Of(*animal).GetType(), type);

  const DataMember& legs = *type->FindDataMember("legs");
  EXPECT_EQ(legs.FindMark<Tooltip>()->text, "How many");
  EXPECT_TRUE(legs.IsPublic() && legs.IsSaved());
  const DataMember& secret = *type->FindDataMember("secret");
  EXPECT_FALSE(secret.IsPublic() || secret.IsSaved());
  EXPECT_EQ(secret.GetAs<float>(Instance::Of(*animal)), 0.5f);
}

TEST(Registry, ReadsWritesAndCallsWithTypesChecked) {
  Cat cat;
  const Instance self = Instance::Of(cat);
  const Type& type = self.GetType();
  type.FindDataMember("double")->Set(self, Instance::Of(6));
  EXPECT_EQ(cat.legs, 3);
  EXPECT_EQ(type.FindDataMember("readOnly")->Get(self).As<int>(), 6);
  EXPECT_THROW(type.FindDataMember("readOnly")->Set(self, Instance::Of(1)), InvalidOperationError);
  // No conversion takes place, even where 1.0f would fit an int exactly.
  EXPECT_THROW(type.FindDataMember("legs")->Set(self, Instance::Of(1.0f)), InvalidCastError);
  EXPECT_THROW(type.FindDataMember("double")->GetAs<float>(self), InvalidCastError);
  EXPECT_THROW(type.FindDataMember("legs")->Get({}), NullReferenceError);

  // The argument's type picks the overload: the int 2 adds two stars, and the string goes to the
  // one that takes a string_view.
  for (const Value& food : {Value::Of(2), Value::Of(std::string("fish"))}) {
    const std::array arguments{food.Get()};
    type.FindMethod("Feed", arguments)->Invoke(self, arguments);
  }
  EXPECT_EQ(cat.eaten, "**fish");
  EXPECT_EQ(type.FindMethod("Feed", {}), nullptr);

  type.FindDataMember("count")->Set({}, Instance::Of(9));
  EXPECT_EQ(Animal::count, 9);
  type.FindMethod("Reset", {})->Invoke({});
  EXPECT_EQ(Animal::count, 0);
}

TEST(JsonMapper, FillsWhatIsNamedAndLeavesTheRest) {
  Cat cat;
  // Old entries that must vanish: the list is replaced, not merged, so {"y": 2} becomes {0, 2} and
  // not {7, 2}.
  cat.path = {{7, 7}, {8, 8}};
  // readOnly and other are passed over without an error. In the kitten, double 4 runs through
  // SetDouble and leaves two legs.
  JsonMapper().Read(ParseJson(R"({"mood": "Wild", "path": [{"y": 2}], "born": "2020-01-02",
                                  "kitten": {"mood": 1, "double": 4}, "readOnly": 1, "other": [{}]})"),
                    Instance::Of(cat));
  EXPECT_EQ(cat.legs, 4);
  EXPECT_EQ(cat.mood, Mood::Wild);
  EXPECT_EQ(cat.path, (std::vector<Vector2>{{0, 2}}));
  EXPECT_EQ(cat.born, DateTime(2020, 1, 2));
  EXPECT_EQ(cat.kitten->mood, Mood::Wild);
  EXPECT_EQ(cat.kitten->legs, 2);
}

TEST(JsonMapper, WritesPublicMembersAndRefusesWhatJsonCannotHold) {
  const auto cat = std::make_shared<Cat>();
  cat->mood = Mood::Wild;
  cat->path = {{0.1f, 2}};
  cat->born = DateTime(2020, 1, 2);
  // Neither secret, which is not public, nor the static count is written.
  EXPECT_EQ(JsonMapper().Write(Instance::Of(*cat)),
            ParseJson(R"({"legs": 4, "double": 8, "readOnly": 8, "mood": 1, "kitten": null,
                          "path": [{"x": 0.1, "y": 2.0}], "born": "2020-01-02T00:00:00"})"));

  // A cat that is its own kitten would be written without end. Clearing the link also breaks the
  // shared_ptr cycle and leaves infinity as the sole cause of the second error.
  cat->kitten = cat;
  EXPECT_THROW(JsonMapper().Write(Instance::Of(*cat)), JsonError);
  cat->kitten = nullptr;
  cat->path[0].x = std::numeric_limits<float>::infinity();
  EXPECT_THROW(JsonMapper().Write(Instance::Of(*cat)), JsonError);
}

TEST(JsonMapper, RefusesValuesThatDoNotFitAndSaysWhere) {
  // 1.5 is not whole, 3000000000 exceeds the int maximum of 2147483647, 256 does not fit Mood's
  // single byte, and 1e99 is beyond a float. The last path counts from 0 and passes the empty
  // first element, which is accepted.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"legs": 1.5})", "legs"},
      {R"({"legs": 3000000000})", "legs"},
      {R"({"legs": null})", "legs"},
      {R"({"mood": "Sad"})", "mood"},
      {R"({"mood": 256})", "mood"},
      {R"({"born": "soon"})", "born"},
      {R"({"kitten": {"path": [{}, {"x": 1e99}]}})", "kitten.path[1].x"}};
  for (const auto& [json, path] : cases) {
    Cat cat;
    JsonMapper mapper;
    EXPECT_THROW(mapper.Read(ParseJson(json), Instance::Of(cat)), Error) << json;
    EXPECT_EQ(mapper.FailedPath(), path);
  }
}

}  // namespace
}  // namespace platform
