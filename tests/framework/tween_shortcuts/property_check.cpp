/*
 * Runs a bound tween shortcut in both directions and compares the owner's numbers at each end,
 * catching changes to members that should have stayed put. Values are flattened through reflection
 * into dotted paths with floats.
 */
#include "property_check.h"

#include <map>

#include <gtest/gtest.h>

namespace tests {
namespace {

using namespace platform;

using Numbers = std::map<std::string, float>;

// The added dot keeps names apart: "size.x" is within "size", but "sizeDelta" is not.
bool IsWithin(const std::string& path, const std::string& whole) {
  return path == whole || path.starts_with(whole + ".");
}

std::string MemberOf(const std::string& path) { return path.substr(0, path.find('.')); }

void Collect(Instance value, const std::string& path, Numbers& numbers) {
  if (const float* real = value.TryAs<float>()) numbers[path] = *real;
  if (const int* whole = value.TryAs<int>()) numbers[path] = static_cast<float>(*whole);
  for (const DataMember& part : value.GetType().DataMembers()) {
    Collect(part.Locate(value), path + "." + part.Name(), numbers);
  }
}

/// Every number in the owner's scene data and in one more member.
Numbers Snapshot(Instance owner, const std::string& extra) {
  Numbers numbers;
  for (const Type* type = &owner.GetType(); type; type = type->Base()) {
    for (const DataMember& member : type->DataMembers()) {
      if (!member.IsSaved() && member.Name() != extra) continue;
      // A property is read into a copy, which must live until `Collect` is done; a field yields an
      // empty value and is read in place.
      const Value copy = member.IsField() ? Value() : member.Get(owner);
      Collect(copy ? copy.Get() : member.Locate(owner), member.Name(), numbers);
    }
  }
  return numbers;
}

}  // namespace

void CheckBoundShortcut(Instance owner, const PropertyName& name, const BoundShortcut& shortcut) {
  SCOPED_TRACE(owner.GetType().Name() + "." + name.path);
  Numbers others = Snapshot(owner, MemberOf(name.path));
  // Drops the tweened value and the members listed in `follows`. The padding spaces make only
  // whole names match.
  std::erase_if(others, [&](const auto& entry) {
    return IsWithin(entry.first, name.path) ||
           (" " + name.follows + " ").find(" " + MemberOf(entry.first) + " ") != std::string::npos;
  });

  // For a path such as "offset.x", the sibling "offset.y" stays in `others` and must not move.
  const auto expectToBe = [&](const Value& value) {
    Numbers expected = others;
    Collect(value.Get(), name.path, expected);
    const Numbers actual = Snapshot(owner, MemberOf(name.path));
    for (const auto& [path, number] : expected) {
      ASSERT_TRUE(actual.contains(path)) << path;
      EXPECT_NEAR(actual.at(path), number, 2e-3) << path;
    }
  };
  const auto expectToRun = [&](ZAvedureve::STweenState& tween, const Value& from, const Value& to) {
    EXPECT_EQ(tween._duration, 2);
    tween.Update(0);
    expectToBe(from);
    tween.Update(1);
    expectToBe(to);
    tween.Stop();
  };
  // Order matters: this run leaves the property at `second`, where the way back is expected to
  // begin.
  expectToRun(shortcut.firstToSecond(), shortcut.first, shortcut.second);
  expectToRun(shortcut.backToFirst(), shortcut.second, shortcut.first);
}

}  // namespace tests
