#include "service_client/r_time.h"

namespace CVA::Utils {

using namespace platform;

DateTime RTime::UtcNow() { return DateTime::UtcNow() + lastResponseServerTimeSpan_.load(); }

void RTime::SetServerTime(DateTime value) {
  lastResponseServerTimeSpan_ = value.ToUniversalTime() - DateTime::UtcNow();
}

void RTime::SetServerTime(const HttpResponse& response) {
  const auto date = DateTime::TryParseHttp(response.headers.Find("Date").value_or(""));
  if (date) SetServerTime(*date);
}

}  // namespace CVA::Utils
