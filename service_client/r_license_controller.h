#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "platform/base/event.h"
#include "platform/base/json.h"
#include "service_client/base_controller.h"

namespace CVA {

struct RLicenseTicket {
  std::string Name;
  std::int32_t Value = 0;

  bool operator==(const RLicenseTicket&) const = default;
};

struct RLicense {
  std::int32_t Id = 0;
  std::string Code;
  bool Enable = false;
  platform::DateTime Modified;
  /// By name.
  std::map<std::string, RLicenseTicket> Tickets;

  bool operator==(const RLicense&) const = default;
};

/// The signed-in user's licence records. An update brings only those that have changed in full.
class RLicenseController final : public Utils::BaseController {
 public:
  using ChangedType = CVA::ChangedType;

  explicit RLicenseController(RApp& app);

  const std::vector<RLicense>& Licenses() const { return licenses_; }
  /// -1 when there is none.
  int IndexOfById(std::int32_t id) const;

  /// `forceAll` asks for every record in full. `notEvent` has no effect.
  platform::Task<CvCommonResult> UpdateAsync(bool forceAll, bool notEvent);

  /// `license` filled from an object of the service's answer. Tickets that it does not list stay.
  static RLicense ConvertLicense(const platform::Json& jo, RLicense license = {});

  std::optional<std::string> StoreKEY() const override;
  void SaveCache() override;
  void LoadCache() override;
  void ClearCache() override { EmptyCache(); }

  platform::Event<RLicenseController&, ChangedType, const RLicense&> onChanged;

 private:
  platform::Task<> Merge(platform::DateTime startTime, Body body);
  void AddOrUpdate(std::int32_t id, const platform::Json& element);

  std::vector<RLicense> licenses_;
  platform::DateTime lastUpdateTime_;
};

}  // namespace CVA
