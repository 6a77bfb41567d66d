#include "service_client/r_attribute_controller.h"

#include <algorithm>
#include <map>

#include "service_client/json_members.h"
#include "service_client/r_app.h"

namespace CVA {
namespace {

using namespace platform;

AttributeMap ReadAttributes(const JsonObject& object) {
  AttributeMap attributes;
  for (const auto& entry : object) {
    Utils::Read(entry.value(), attributes.emplace_back(entry.key(), "").second);
  }
  return attributes;
}

/// A key that is there already keeps its place.
void SetAttribute(AttributeMap& attributes, std::string_view key, std::string value) {
  const auto held = std::ranges::find(attributes, key, &AttributeMap::value_type::first);
  if (held == attributes.end()) {
    attributes.emplace_back(key, std::move(value));
  } else {
    held->second = std::move(value);
  }
}

JsonObject ToJson(const AttributeMap& attributes) {
  JsonObject object;
  for (const auto& [key, value] : attributes) object[key] = value;
  return object;
}

}  // namespace

RAttributeController::RAttributeController(RApp& app) : BaseController(app) { LoadCache(); }

Task<CvCommonResult> RAttributeController::UpdateAsync(bool notEvent) {
  return CommonAuthPostAsync("/api/Auth/Attributes", {{"appId", app_.AppId()}},
                             std::bind_front(&RAttributeController::OnUpdated, this, notEvent));
}

Task<> RAttributeController::OnUpdated(bool notEvent, Body body) {
  ApplyAttributes(ReadAttributes(AsObject(ParseJson(*body))), notEvent);
  co_return;
}

void RAttributeController::ApplyAttributes(const AttributeMap& attr, bool notEvent) {
  const AttributeMap older = std::exchange(attributes_, attr);
  if (!notEvent && onChanged.HasSubscribers()) ValidateAttributLists(older, attr);
  SaveCache();
}

void RAttributeController::ValidateAttributLists(const AttributeMap& older,
                                                 const AttributeMap& newer) {
  const std::map<std::string, std::string> before(older.begin(), older.end()),
      after(newer.begin(), newer.end());
  for (const auto& [key, value] : older) {
    if (!after.contains(key)) {
      onChanged.Raise(*this, ChangedType::Removed, key, value);
    } else if (after.at(key) != value) {
      onChanged.Raise(*this, ChangedType::Updated, key, after.at(key));
    }
  }
  for (const auto& [key, value] : newer) {
    if (!before.contains(key) || before.at(key) != value) {
      onChanged.Raise(*this, ChangedType::Added, key, value);
    }
  }
}

std::optional<std::string> RAttributeController::StoreKEY() const {
  return "cva.attrs" + app_.Key();
}

void RAttributeController::SaveCache() {
  WriteCache([this] {
    app_.Client().SaveCookie();
    return WriteJson(ToJson(attributes_));
  });
}

void RAttributeController::LoadCache() {
  // Entry by entry, so that those read before a damaged or missing part stay.
  ReadCache([this](std::string_view text) {
    ReadMembers(text, [this](std::string_view key, const Json& cached) {
      std::string value;
      Utils::Read(cached, value);
      SetAttribute(attributes_, key, std::move(value));
    });
  });
}

}  // namespace CVA
