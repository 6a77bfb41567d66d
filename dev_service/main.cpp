#include <csignal>
#include <iostream>
#include <span>

#include "dev_service/dev_service.h"
#include "platform/base/parse.h"

namespace {

using namespace dev_service;

constexpr std::string_view kUsage =
    "Usage: tavo-dev-service --data FOLDER [--port 43301] [--records 24]\n"
    "FOLDER keeps certificate.pem, the sign-ins and kiosk.png. Port 0 takes a free one.\n";

std::optional<Options> ReadOptions(std::span<char*> arguments) {
  Options options{.port = 43301};
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const std::string_view name = arguments[0], value = arguments[1];
    const auto number = platform::TryParse<std::uint16_t>(value);
    if (name == "--data") {
      options.folder = value;
    } else if (name == "--port" && number) {
      options.port = *number;
    } else if (name == "--records" && number) {
      options.recordCount = *number;
    } else {
      return std::nullopt;
    }
  }
  if (!arguments.empty() || options.folder.empty()) return std::nullopt;
  return options;
}

void ServeUntilSignalled(const Options& options) {
  // Blocked before any thread starts, so that only the wait below receives them.
  sigset_t endings;
  sigemptyset(&endings);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&endings, signal);
  pthread_sigmask(SIG_BLOCK, &endings, nullptr);

  const DevService service(options);
  std::cout << "Service:     " << service.Url() << '\n'
            << "Kiosk page:  " << service.Url() << "Kiosk\n"
            << "Kiosk code:  " << service.CurrentKiosk().PictureFile().string() << '\n'
            << "Certificate: " << service.CertificateFile().string() << '\n'
            << std::flush;
  int received = 0;
  sigwait(&endings, &received);
}

}  // namespace

int main(int count, char** arguments) {
  const auto options = ReadOptions(std::span(arguments, count).subspan(1));
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    ServeUntilSignalled(*options);
  } catch (const std::exception& error) {
    std::cerr << "tavo-dev-service: " << error.what() << '\n';
    return 1;
  }
}
