/*
 * Gathers facts about a Linux desktop from /proc, /sys, sysconf and Qt into one DeviceFacts.
 * Inspect fills in the simple facts itself, then passes the same object to the helpers for
 * processor and memory, battery and graphics. The text helpers turn an absent or blank source into
 * an empty optional, which the number and name helpers pass along, so a fact that cannot be read
 * stays unset.
 */
#include "platform/desktop/machine_inspector.h"

#include <QMessageAuthenticationCode>
#include <QString>
#include <QSysInfo>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/base/parse.h"
#include "platform/desktop/graphics_facts.h"
#include "platform/desktop/speaker.h"
#include "platform/scene/application.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using Text = std::optional<std::string>;

Text UnlessBlank(std::string_view text) {
  return Trim(text).empty() ? Text() : std::string(Trim(text));
}

// A file that cannot be opened leaves the line empty, so a missing file and a blank one both give
// nullopt.
Text FirstLine(const fs::path& file) {
  std::string line;
  std::getline(std::ifstream(file), line);
  return UnlessBlank(line);
}

// Linux repeats the entries for each processor, and the first match answers for all. Trim takes
// off the tab that pads the name before the colon.
Text ProcessorFact(std::string_view name) {
  std::ifstream facts("/proc/cpuinfo");
  for (std::string line; std::getline(facts, line);) {
    const std::size_t colon = line.find(':');
    if (colon != std::string::npos && Trim(line.substr(0, colon)) == name) {
      return UnlessBlank(line.substr(colon + 1));
    }
  }
  return std::nullopt;
}

// The invariant culture reads "2400.5" the same way whatever the user's locale is.
std::optional<double> NumberIn(const Text& text) {
  return text ? TryParse<double>(*text, Culture::Invariant()) : std::nullopt;
}

/// The machine's own identifier is confidential, so this one is derived from it for the
/// application.
Text UniqueIdentifier() {
  const QByteArray machine = QSysInfo::machineUniqueId();
  if (machine.isEmpty()) return std::nullopt;
  const QByteArray application = QByteArray::fromStdString(Application::Settings().identifier);
  constexpr int kBytes = 16;
  // The machine's identifier is the key and the application's is the message. The result is thus
  // the same on every run but differs between applications. Half of the 32-byte hash is kept,
  // which gives 32 hex digits.
  return QMessageAuthenticationCode::hash(application, machine, QCryptographicHash::Sha256)
      .left(kBytes)
      .toHex()
      .toStdString();
}

void InspectProcessorAndMemory(DeviceFacts& facts) {
  facts.processorType = ProcessorFact("model name");
  if (const auto kilohertz =
          NumberIn(FirstLine("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq"))) {
    // The kernel gives this file in kilohertz: 3600000 becomes 3600 MHz. The fallback below is
    // already in megahertz, but may be the speed of the moment.
    facts.processorFrequency = Truncate(*kilohertz / 1000);
  } else if (const auto megahertz = NumberIn(ProcessorFact("cpu MHz"))) {
    facts.processorFrequency = Truncate(*megahertz);
  }
  // sysconf returns -1 when it cannot tell, and then the field keeps its initial value.
  if (const long count = sysconf(_SC_NPROCESSORS_ONLN); count > 0) facts.processorCount = count;
  if (const long pages = sysconf(_SC_PHYS_PAGES); pages > 0) {
    // Multiplied before dividing, to lose nothing: 4194304 pages of 4096 bytes are 16384 MiB.
    facts.systemMemorySize = pages * sysconf(_SC_PAGESIZE) / (1 << 20);
  }
}

// Compares with the kernel's exact words. Any other word, such as "Unknown", and a missing file
// give nullopt.
std::optional<BatteryStatus> StatusNamed(const Text& name) {
  if (name == "Charging") return BatteryStatus::Charging;
  if (name == "Discharging") return BatteryStatus::Discharging;
  if (name == "Not charging") return BatteryStatus::NotCharging;
  if (name == "Full") return BatteryStatus::Full;
  return std::nullopt;
}

void InspectBattery(DeviceFacts& facts) {
  std::error_code noSupplies;
  // With the error code, a machine without this directory gives an empty loop instead of an
  // exception.
  for (const fs::path& supply : fs::directory_iterator("/sys/class/power_supply", noSupplies)) {
    // The battery of a mouse or a headset has the scope "Device".
    if (FirstLine(supply / "type") != "Battery" || FirstLine(supply / "scope") == "Device")
      continue;
    if (const auto percent = NumberIn(FirstLine(supply / "capacity"))) {
      // The kernel counts in percent, the fact from 0 to 1: 85 becomes 0.85.
      facts.batteryLevel = static_cast<float>(*percent / 100);
    }
    facts.batteryStatus = StatusNamed(FirstLine(supply / "status"));
    // The first battery that belongs to the machine answers; a second one is not added to it.
    return;
  }
}

}  // namespace

DeviceFacts MachineInspector::Inspect() {
  DeviceFacts facts;
  facts.deviceUniqueIdentifier = UniqueIdentifier();
  facts.deviceName = UnlessBlank(QSysInfo::machineHostName().toStdString());
  facts.deviceModel = FirstLine("/sys/class/dmi/id/product_name");
  facts.deviceType = DeviceType::Desktop;
  facts.operatingSystem =
      (QSysInfo::prettyProductName() + ", kernel " + QSysInfo::kernelVersion()).toStdString();
  facts.supportsAudio = Speaker::IsPresent();
  InspectProcessorAndMemory(facts);
  InspectBattery(facts);
  InspectGraphics(facts);
  return facts;
}

}  // namespace platform
