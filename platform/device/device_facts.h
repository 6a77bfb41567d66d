#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/enum_names.h"

namespace platform {

enum class DeviceType { Handheld, Desktop };
enum class BatteryStatus { Charging, Discharging, NotCharging, Full };
/// For textures whose sides are not powers of two; restricted means no repeating and no mipmaps.
enum class NpotSupport { Restricted, Full };
/// Flags: copies within the graphics device, from a render target and from any texture.
enum class CopyTextureSupport { None, FromRenderTarget, FromTexture, FromBoth };

constexpr auto NamesOf(DeviceType) { return ConsecutiveNames("Handheld", "Desktop"); }
constexpr auto NamesOf(BatteryStatus) {
  return ConsecutiveNames("Charging", "Discharging", "NotCharging", "Full");
}
constexpr auto NamesOf(NpotSupport) { return ConsecutiveNames("Restricted", "Full"); }
constexpr auto NamesOf(CopyTextureSupport) {
  return ConsecutiveNames("None", "FromRenderTarget", "FromTexture",
                          "FromRenderTarget, FromTexture");
}

/// What the device says about itself. A fact that it cannot tell is missing.
struct DeviceFacts {
  struct Line {
    std::string_view label;
    std::string value;
  };

  /// Asks the DeviceInspector; with none in place nothing is known. Frame thread only.
  static DeviceFacts Current();

  /// Every fact under its field's name, in the order of a device report. A missing one is
  /// "Unknown".
  std::vector<Line> Lines() const;

  std::optional<std::string> deviceUniqueIdentifier, deviceName, deviceModel, operatingSystem;
  std::optional<DeviceType> deviceType;
  /// From 0 to 1; negative when the device cannot tell.
  float batteryLevel = -1;
  std::optional<BatteryStatus> batteryStatus;
  /// In megabytes.
  std::optional<int> systemMemorySize, graphicsMemorySize;
  std::optional<std::string> processorType;
  /// In MHz.
  std::optional<int> processorFrequency;
  std::optional<int> processorCount;
  std::optional<bool> supportsAccelerometer, supportsGyroscope, supportsLocationService,
      supportsVibration, supportsAudio;

  std::optional<std::string> graphicsDeviceVendor, graphicsDeviceName, graphicsDeviceVersion;
  std::optional<int> graphicsDeviceVendorID, graphicsDeviceID;
  /// The shading language's version times 100.
  std::optional<int> graphicsShaderLevel;
  std::optional<int> maxTextureSize, maxCubemapSize, supportedRenderTargetCount;
  std::optional<bool> usesReversedZBuffer, graphicsUVStartsAtTop, graphicsMultiThreaded;
  std::optional<CopyTextureSupport> copyTextureSupport;
  std::optional<NpotSupport> npotSupport;
  /// 1 or 0.
  std::optional<int> supportsMultisampledTextures, supportsTextureWrapMirrorOnce;
  std::optional<bool> supports3DTextures, supports2DArrayTextures, supports3DRenderTextures,
      supportsCubemapArrayTextures, supportsComputeShaders, supportsInstancing,
      supportsSparseTextures, supportsImageEffects, supportsRenderToCubemap, supportsMotionVectors,
      supportsAsyncCompute, supportsShadows, supportsRawShadowDepthSampling, supportsGPUFence;
};

/// Finds the facts out; the host puts one in place as a Service.
class DeviceInspector {
 public:
  virtual ~DeviceInspector() = default;
  virtual DeviceFacts Inspect() = 0;
};

}  // namespace platform
