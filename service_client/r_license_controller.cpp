#include "service_client/r_license_controller.h"

#include <algorithm>
#include <set>

#include "service_client/json_members.h"
#include "service_client/r_app.h"
#include "service_client/r_time.h"

namespace CVA {

using namespace platform;
using namespace Utils;

// Misspelt, but that is how the caches on users' devices have it.
constexpr std::string_view kCachedDateKey = "modifed";

static void Read(const Json& json, RLicenseTicket& ticket) {
  Populate(json, Member{"name", ticket.Name}, Member{"value", ticket.Value});
}

static void Read(const Json& json, std::map<std::string, RLicenseTicket>& tickets) {
  if (json.is_null()) return;
  for (const auto& entry : AsObject(json)) Read(entry.value(), tickets[entry.key()]);
}

static RLicense FromCache(const Json& json) {
  RLicense license;
  Populate(json, Member{"id", license.Id}, Member{"code", license.Code},
           Member{"enable", license.Enable}, Member{kCachedDateKey, license.Modified},
           Member{"Tickets", license.Tickets});
  return license;
}

static JsonObject ToCache(const RLicense& license) {
  JsonObject tickets;
  for (const auto& [name, ticket] : license.Tickets) {
    tickets[name] = JsonObject{{"name", ticket.Name}, {"value", ticket.Value}};
  }
  return {{"id", license.Id},
          {"code", license.Code},
          {"enable", license.Enable},
          {kCachedDateKey, license.Modified.ToIso8601()},
          {"Tickets", std::move(tickets)}};
}

RLicenseController::RLicenseController(RApp& app) : BaseController(app) { LoadCache(); }

int RLicenseController::IndexOfById(std::int32_t id) const {
  const auto found = std::ranges::find(licenses_, id, &RLicense::Id);
  return found == licenses_.end() ? -1 : static_cast<int>(found - licenses_.begin());
}

Task<CvCommonResult> RLicenseController::UpdateAsync(bool forceAll, bool) {
  const DateTime last = forceAll ? DateTime() : lastUpdateTime_;
  return CommonAuthPostAsync(
      "/api/License/List", {{"appId", app_.AppId()}, {"last", last.ToString("yyyyMMddHHmmssfff")}},
      std::bind_front(&RLicenseController::Merge, this, RTime::UtcNow()));
}

Task<> RLicenseController::Merge(DateTime startTime, Body body) {
  const Json answer = ParseJson(*body);
  std::set<std::int32_t> present;
  for (const Json& element : AsArray(answer)) {
    std::int32_t id = 0;
    Populate(element, Member{"id", id});
    if (id == 0) continue;
    present.insert(id);
    if (AsObject(element).contains("code")) AddOrUpdate(id, element);
  }

  for (std::size_t index = 0; index < licenses_.size();) {
    if (present.contains(licenses_[index].Id)) {
      ++index;
      continue;
    }
    const RLicense removed = std::move(licenses_[index]);
    licenses_.erase(licenses_.begin() + index);
    onChanged.Raise(*this, ChangedType::Removed, removed);
  }

  lastUpdateTime_ = std::max(lastUpdateTime_, startTime);
  SaveCache();
  co_return;
}

void RLicenseController::AddOrUpdate(std::int32_t id, const Json& element) {
  if (const int index = IndexOfById(id); index >= 0) {
    licenses_[index] = ConvertLicense(element, licenses_[index]);
    onChanged.Raise(*this, ChangedType::Updated, licenses_[index]);
  } else {
    licenses_.push_back(ConvertLicense(element));
    onChanged.Raise(*this, ChangedType::Added, licenses_.back());
  }
}

RLicense RLicenseController::ConvertLicense(const Json& jo, RLicense license) {
  RLicense converted{.Tickets = std::move(license.Tickets)};
  std::vector<RLicenseTicket> listed;
  Populate(jo, Member{"id", converted.Id}, Member{"code", converted.Code},
           Member{"enable", converted.Enable}, Member{"modified", converted.Modified},
           Member{"tickets", listed});
  for (const RLicenseTicket& ticket : listed) converted.Tickets[ticket.Name] = ticket;
  return converted;
}

std::optional<std::string> RLicenseController::StoreKEY() const {
  return "cva.license" + app_.Key();
}

void RLicenseController::SaveCache() {
  WriteCache([this] {
    JsonArray cached;
    for (const RLicense& license : licenses_) cached.push_back(ToCache(license));
    return WriteJson(cached);
  });
}

void RLicenseController::LoadCache() {
  ReadCache([this](std::string_view text) {
    const Json cached = ParseJson(text);
    for (const Json& element : AsArray(cached)) licenses_.push_back(FromCache(element));
  });
}

}  // namespace CVA
