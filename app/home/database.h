#pragma once

#include <string>
#include <vector>

#include "framework/runtime/s_database.h"

namespace Tavo::Vazodez {

/// One level's band of experience points.
struct ExpData : ZAvedureve::SDatabaseInfo {
  static void Describe(platform::TypeBuilder<ExpData>& type);

  bool IsMatch(int key) const { return key == level; }
  void OnValidate() override {}

  /// How far through the band `currExp` is: 0 at its start, 1 at its end, 0 if it has no width.
  float CalcExpPercent(int currExp) const;

  int level = 0;
  /// The band's width.
  int exp = 0;
  /// Where the band starts.
  int totalExp = 0;
};

struct RankData : ZAvedureve::SDatabaseInfo {
  static void Describe(platform::TypeBuilder<RankData>& type);

  bool IsMatch(int key) const { return key == id; }
  void OnValidate() override {}

  int id = 0;
  /// A second name, which is not shown.
  std::string ename;
  std::string name;
  /// The rank is for ratings below this one.
  int rating = 0;
};

/// The level and rank tables, each in ascending order.
class Database final : public ZAvedureve::SDatabase {
 public:
  static void Describe(platform::TypeBuilder<Database>& type);

  static platform::Ref<Database> main();

  /// Beyond either end of its table each gives the row at that end. An empty table raises
  /// InvalidOperationError.
  const ExpData& FindExpFromCurrentExp(int exp) const;
  const RankData& FindRankFromScore(int rankRating) const;

  std::vector<ExpData> _exps;
  std::vector<RankData> _ranks;
};

}  // namespace Tavo::Vazodez
