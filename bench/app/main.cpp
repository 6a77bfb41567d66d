// Measures the real program from outside: its launch, and what it costs while it is left alone.

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>

#include <unistd.h>

#include "platform/base/console.h"
#include "platform/base/error.h"
#include "platform/base/format.h"
#include "platform/base/parse.h"
#include "tests/installation/installation.h"
#include "tests/support/wait_until.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;
using tests::Installation;
using Seconds = std::chrono::duration<double>;

constexpr int kFewRecords = 24, kManyRecords = 1000, kLaunches = 11;
/// Long enough for all the thumbnails to arrive.
constexpr auto kSettlingTime = 20s;

struct Usage {
  /// Of all the process's threads, since its start.
  Seconds processorTime;
  double residentMegabytes;
};

Usage UsageOf(pid_t process) {
  constexpr int kUserTime = 13, kSystemTime = 14, kResidentPages = 23;
  std::ifstream file(Format("/proc/{0}/stat", process));
  const std::vector<std::string> fields(std::istream_iterator<std::string>(file), {});
  const auto field = [&](int index) { return Parse<double>(fields.at(index)); };
  return {Seconds((field(kUserTime) + field(kSystemTime)) / sysconf(_SC_CLK_TCK)),
          field(kResidentPages) * sysconf(_SC_PAGESIZE) / 1e6};
}

void Report(const std::string& line) { std::cout << line << '\n' << std::flush; }

void Await(const Installation& app, bool (Installation::*showsPage)() const) {
  if (!tests::WaitUntil([&] { return (app.*showsPage)(); })) {
    throw IoError("The page did not come. The app's log:\n" + app.Log());
  }
}

void SignIn(Installation& app) {
  app.Launch();
  Await(app, &Installation::ShowsSignInPage);
  app.Display().Type("Mina\n");
  Await(app, &Installation::ShowsHomePage);
  app.Quit();
}

void MeasureLaunch(Installation& app, int recordCount) {
  app.Service().SetRecordCount(recordCount);
  std::vector<double> times;
  while (times.size() < kLaunches) {
    const auto start = std::chrono::steady_clock::now();
    app.Launch();
    Await(app, &Installation::ShowsHomePage);
    times.push_back(Seconds(std::chrono::steady_clock::now() - start).count());
    app.Quit();
  }
  std::ranges::sort(times);
  Report(Format("Launch to the filled home page, {0} records: {1:f2} s ({2:f2} to {3:f2})",
                recordCount, times[kLaunches / 2], times.front(), times.back()));
}

void MeasureIdling(Installation& app, int minutes) {
  app.Service().SetRecordCount(kManyRecords);
  app.Launch();
  Await(app, &Installation::ShowsHomePage);
  std::this_thread::sleep_for(kSettlingTime);

  const Usage first = UsageOf(app.ProcessId());
  for (int minute = 1; minute <= minutes; ++minute) {
    std::this_thread::sleep_for(1min);
    Await(app, &Installation::ShowsHomePage);
    const Usage now = UsageOf(app.ProcessId());
    const double load = (now.processorTime - first.processorTime) / std::chrono::minutes(minute);
    Report(Format("Idle for {0} min, {1} records: {2:f1}% of a core, {3:f1} MB ({4:f1} more)",
                  minute, kManyRecords, 100 * load, now.residentMegabytes,
                  now.residentMegabytes - first.residentMegabytes));
  }
}

}  // namespace

int main(int count, char** arguments) {
  const std::optional<int> minutes = count == 2 ? TryParse<int>(arguments[1]) : 10;
  if (count > 2 || !minutes) {
    std::cerr << "Usage: tavo-app-bench [MINUTES TO IDLE, 10 if not given]\n";
    return 2;
  }
  const bool succeeded = RunGuarded([&] {
    Installation app(kFewRecords);
    SignIn(app);
    for (const int recordCount : {kFewRecords, kManyRecords}) MeasureLaunch(app, recordCount);
    if (*minutes > 0) MeasureIdling(app, *minutes);
  });
  return succeeded ? 0 : 1;
}
