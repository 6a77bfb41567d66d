#include "app/home/database.h"

#include <algorithm>

#include "app/instance_in_use.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void ExpData::Describe(TypeBuilder<ExpData>& type) {
  type.Interface<SDatabaseInfo>()
      .Field("level", &ExpData::level)
      .Field("exp", &ExpData::exp)
      .Field("totalExp", &ExpData::totalExp);
}

float ExpData::CalcExpPercent(int currExp) const {
  return exp == 0 ? 0 : static_cast<float>((static_cast<double>(currExp) - totalExp) / exp);
}

void RankData::Describe(TypeBuilder<RankData>& type) {
  type.Interface<SDatabaseInfo>()
      .Field("id", &RankData::id)
      .Field("ename", &RankData::ename)
      .Field("name", &RankData::name)
      .Field("rating", &RankData::rating);
}

void Database::Describe(TypeBuilder<Database>& type) {
  type.Base<SDatabase>().Field("_exps", &Database::_exps).Field("_ranks", &Database::_ranks);
}

Ref<Database> Database::main() { return InstanceInUse<Database>::Get(); }

const ExpData& Database::FindExpFromCurrentExp(int exp) const {
  if (_exps.empty()) throw InvalidOperationError("The experience table is empty");
  const auto next = std::ranges::find_if(_exps, [exp](auto& row) { return row.totalExp > exp; });
  return next == _exps.begin() ? _exps.front() : *std::prev(next);
}

const RankData& Database::FindRankFromScore(int rankRating) const {
  if (_ranks.empty()) throw InvalidOperationError("The rank table is empty");
  const auto rank =
      std::ranges::find_if(_ranks, [&](auto& row) { return row.rating > rankRating; });
  return rank == _ranks.end() ? _ranks.back() : *rank;
}

}  // namespace Tavo::Vazodez
