#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/base/event.h"
#include "service_client/base_controller.h"

namespace CVA {

/// Keys and values, in the service's order. No key occurs twice.
using AttributeMap = std::vector<std::pair<std::string, std::string>>;

/// What the service keeps about the signed-in user for this application.
class RAttributeController final : public Utils::BaseController {
 public:
  using ChangedType = CVA::ChangedType;

  explicit RAttributeController(RApp& app);

  /// A copy, which no update disturbs.
  AttributeMap Attributes() const { return attributes_; }
  void SetAttributes(AttributeMap attributes) { attributes_ = std::move(attributes); }

  /// Replaces the map by the service's; with `notEvent`, silently.
  platform::Task<CvCommonResult> UpdateAsync(bool notEvent);

  std::optional<std::string> StoreKEY() const override;
  /// Saves the cookies too.
  void SaveCache() override;
  void LoadCache() override;
  void ClearCache() override { EmptyCache(); }

  /// With the key and the value, which for a removal is the old one. A changed value is reported
  /// twice: as updated, and later as added.
  platform::Event<RAttributeController&, ChangedType, const std::string&, const std::string&>
      onChanged;

 private:
  platform::Task<> OnUpdated(bool notEvent, Body body);
  void ApplyAttributes(const AttributeMap& attr, bool notEvent);
  void ValidateAttributLists(const AttributeMap& older, const AttributeMap& newer);

  AttributeMap attributes_;
};

}  // namespace CVA
