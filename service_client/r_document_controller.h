#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "service_client/base_controller.h"
#include "service_client/r_document.h"

namespace CVA {

/// One page of a category. After a failure only `status` is set.
struct DocumentListing {
  CvCommonResult status = CvCommonResult::Unknown;
  /// Of the whole category.
  std::int32_t count = 0;
  std::int32_t page = 0, viewCount = 0;
  /// Shared, so that a long list is never copied on its way to the screen.
  std::shared_ptr<const std::vector<Document::RDocument>> result;
};

/// Lists the service's documents. It keeps nothing.
class RDocumentController final : public Utils::BaseController {
 public:
  using BaseController::BaseController;

  /// Pages count from 0 and hold `viewCount` documents. The answer is read on a pool thread.
  platform::Task<DocumentListing> GetListAsync(std::string category, std::int32_t page,
                                               std::int32_t viewCount);

  std::optional<std::string> StoreKEY() const override { return std::nullopt; }
  void SaveCache() override {}
  void LoadCache() override {}
  void ClearCache() override {}
};

}  // namespace CVA
