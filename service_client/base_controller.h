#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/net/http_message.h"
#include "service_client/cv_common_result.h"
#include "service_client/r_client.h"

namespace CVA {

/// What happened to an entry of a controller's collection.
enum class ChangedType : std::int32_t { Added, Removed, Updated };

constexpr auto NamesOf(ChangedType) {
  return platform::ConsecutiveNames("Added", "Removed", "Updated");
}

}  // namespace CVA

namespace CVA::Utils {

/// One area of the service, with its cache in the preference store. A controller's data belongs to
/// the thread that updates it, the frame thread in the app. Its tasks keep the application object
/// alive.
class BaseController {
 public:
  /// An answer's text, valid until the callback's task ends; none after an error.
  using Body = std::optional<std::string_view>;
  /// May be empty.
  using Callback = std::function<platform::Task<>(Body)>;

  explicit BaseController(RApp& app) : app_(app) {}
  virtual ~BaseController() = default;
  BaseController(const BaseController&) = delete;
  BaseController& operator=(const BaseController&) = delete;

  /// None for a controller without a cache.
  virtual std::optional<std::string> StoreKEY() const;
  /// These three log their errors and raise none.
  virtual void SaveCache() = 0;
  virtual void LoadCache() = 0;
  /// Leaves the data in memory alone.
  virtual void ClearCache() = 0;

  /// Status 200 goes to `onSuccess`. Any other, and any error, `onSuccess`'s included, goes to
  /// `onFailed`. The task fails only if that raises an error while it is told of one.
  platform::Task<CvCommonResult> CommonGetAsync(std::string url, Callback onSuccess = {},
                                                Callback onFailed = {});
  /// These two send nothing unless a user is signed in.
  platform::Task<CvCommonResult> CommonAuthGetAsync(std::string url, Callback onSuccess = {},
                                                    Callback onFailed = {});
  platform::Task<CvCommonResult> CommonAuthPostAsync(std::string url, FormContent content,
                                                     Callback onSuccess = {},
                                                     Callback onFailed = {});

 protected:
  /// Stores the text that `produce` gives, or logs why not.
  void WriteCache(const std::function<std::string()>& produce);
  void EmptyCache();
  /// Hands over the cached text, unless it is empty, and logs an error out of that.
  void ReadCache(const std::function<void(std::string_view)>& apply);

  RApp& app_;

 private:
  enum class Audience { Anyone, SignedInUser };

  /// `content` goes only with a POST.
  platform::Task<CvCommonResult> Request(Audience audience, platform::HttpMethod method,
                                         std::string url, FormContent content, Callback onSuccess,
                                         Callback onFailed);
};

}  // namespace CVA::Utils
