/*
 * Fetches the device's facts through the inspector service and turns them into labelled text.
 * Current returns a fresh set on each call and keeps nothing; Lines works only on the facts it is
 * called on, so a set that was filled in by hand is listed in the same way.
 */
#include "platform/device/device_facts.h"

#include "platform/base/format.h"
#include "platform/base/service.h"

namespace platform {
namespace {

// Only the presence of a value counts, not the value itself: an optional that holds false or 0 is
// a known fact and is printed as such.
template <class T>
std::string TextOf(const std::optional<T>& fact) {
  return fact ? ToText(*fact) : "Unknown";
}

}  // namespace

// The default facts have each optional empty and a battery level of -1, so callers need no
// separate check for a missing inspector.
DeviceFacts DeviceFacts::Current() {
  DeviceInspector* inspector = Service<DeviceInspector>::Find();
  return inspector ? inspector->Inspect() : DeviceFacts();
}

// The order is written out here and differs from that of the fields' declarations, so a new field
// appears only once it has a line of its own. The labels are string literals, which lets a Line
// outlive the facts it came from.
std::vector<DeviceFacts::Line> DeviceFacts::Lines() const {
  // The battery level is a plain float and not an optional, so it bypasses TextOf: a level that
  // the device cannot tell comes out as its negative number. The invariant culture keeps the
  // decimal separator the same whatever the user's language.
  return {
      {"supports3DTextures", TextOf(supports3DTextures)},
      {"deviceUniqueIdentifier", TextOf(deviceUniqueIdentifier)},
      {"deviceName", TextOf(deviceName)},
      {"deviceModel", TextOf(deviceModel)},
      {"deviceType", TextOf(deviceType)},
      {"operatingSystem", TextOf(operatingSystem)},
      {"batteryLevel", ToText(batteryLevel, {}, Culture::Invariant())},
      {"batteryStatus", TextOf(batteryStatus)},
      {"systemMemorySize", TextOf(systemMemorySize)},
      {"usesReversedZBuffer", TextOf(usesReversedZBuffer)},
      {"maxTextureSize", TextOf(maxTextureSize)},
      {"maxCubemapSize", TextOf(maxCubemapSize)},
      {"processorType", TextOf(processorType)},
      {"processorFrequency", TextOf(processorFrequency)},
      {"processorCount", TextOf(processorCount)},
      {"graphicsMemorySize", TextOf(graphicsMemorySize)},
      {"graphicsDeviceVendor", TextOf(graphicsDeviceVendor)},
      {"graphicsDeviceName", TextOf(graphicsDeviceName)},
      {"graphicsDeviceVendorID", TextOf(graphicsDeviceVendorID)},
      {"graphicsUVStartsAtTop", TextOf(graphicsUVStartsAtTop)},
      {"graphicsDeviceVersion", TextOf(graphicsDeviceVersion)},
      {"graphicsShaderLevel", TextOf(graphicsShaderLevel)},
      {"graphicsDeviceID", TextOf(graphicsDeviceID)},
      {"graphicsMultiThreaded", TextOf(graphicsMultiThreaded)},
      {"copyTextureSupport", TextOf(copyTextureSupport)},
      {"npotSupport", TextOf(npotSupport)},
      {"supports2DArrayTextures", TextOf(supports2DArrayTextures)},
      {"supports3DRenderTextures", TextOf(supports3DRenderTextures)},
      {"supportsCubemapArrayTextures", TextOf(supportsCubemapArrayTextures)},
      {"supportsComputeShaders", TextOf(supportsComputeShaders)},
      {"supportsInstancing", TextOf(supportsInstancing)},
      {"supportsSparseTextures", TextOf(supportsSparseTextures)},
      {"supportedRenderTargetCount", TextOf(supportedRenderTargetCount)},
      {"supportsMultisampledTextures", TextOf(supportsMultisampledTextures)},
      {"supportsTextureWrapMirrorOnce", TextOf(supportsTextureWrapMirrorOnce)},
      {"supportsAccelerometer", TextOf(supportsAccelerometer)},
      {"supportsGyroscope", TextOf(supportsGyroscope)},
      {"supportsLocationService", TextOf(supportsLocationService)},
      {"supportsVibration", TextOf(supportsVibration)},
      {"supportsAudio", TextOf(supportsAudio)},
      {"supportsImageEffects", TextOf(supportsImageEffects)},
      {"supportsRenderToCubemap", TextOf(supportsRenderToCubemap)},
      {"supportsMotionVectors", TextOf(supportsMotionVectors)},
      {"supportsAsyncCompute", TextOf(supportsAsyncCompute)},
      {"supportsShadows", TextOf(supportsShadows)},
      {"supportsRawShadowDepthSampling", TextOf(supportsRawShadowDepthSampling)},
      {"supportsGPUFence", TextOf(supportsGPUFence)},
  };
}

}  // namespace platform
