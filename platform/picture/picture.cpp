#include "platform/picture/picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>
#include <png.h>
// Needs the version that jpeglib.h defines.
#include <jerror.h>

#include "platform/base/format.h"
#include "platform/base/scope_exit.h"

namespace platform {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

Picture BlankPicture(std::size_t width, std::size_t height) {
  constexpr std::size_t kLongestSide = 8192, kMostPixels = 32'000'000;
  if (width > kLongestSide || height > kLongestSide || width * height > kMostPixels) {
    throw FormatError(Format("A picture of {0} x {1} pixels is too large", width, height));
  }
  return {static_cast<int>(width), static_cast<int>(height),
          std::vector<std::uint8_t>(width * height * kBytesPerPixel)};
}

Picture DecodePng(std::string_view bytes) {
  png_image png{.version = PNG_IMAGE_VERSION};
  const ScopeExit cleaner([&] { png_image_free(&png); });
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
    Picture picture = BlankPicture(png.width, png.height);
    png.format = PNG_FORMAT_RGBA;
    if (png_image_finish_read(&png, nullptr, picture.rgba.data(), 0, nullptr)) return picture;
  }
  throw FormatError(Format("Damaged PNG picture: {0}", png.message));
}

/// The library reports a failure by a long jump, so nothing here may need a destructor.
bool ReadJpeg(jpeg_decompress_struct& jpeg, std::string_view bytes, Picture& picture) {
  std::jmp_buf failure;
  jpeg.client_data = &failure;
  jpeg.err->error_exit = [](j_common_ptr failed) {
    std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);
  };
  jpeg.err->emit_message = [](j_common_ptr warned, int) {
    // A file that is cut short would earn only this warning, and grey rows.
    if (warned->err->msg_code == JWRN_JPEG_EOF) warned->err->error_exit(warned);
  };
  if (setjmp(failure)) return false;

  jpeg_create_decompress(&jpeg);
  jpeg_mem_src(&jpeg, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&jpeg, TRUE);
  picture = BlankPicture(jpeg.image_width, jpeg.image_height);
  jpeg.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg);
  while (jpeg.output_scanline < jpeg.output_height) {
    JSAMPROW row = &picture.rgba[kBytesPerPixel * jpeg.output_scanline * jpeg.output_width];
    jpeg_read_scanlines(&jpeg, &row, 1);
  }
  return true;
}

Picture DecodeJpeg(std::string_view bytes) {
  jpeg_error_mgr errors{};
  jpeg_decompress_struct jpeg{};
  jpeg.err = jpeg_std_error(&errors);
  const ScopeExit cleaner([&] { jpeg_destroy_decompress(&jpeg); });
  Picture picture;
  if (!ReadJpeg(jpeg, bytes, picture)) throw FormatError("Damaged JPEG picture");
  return picture;
}

}  // namespace

Picture DecodePicture(std::string_view bytes) {
  if (bytes.starts_with("\x89PNG")) return DecodePng(bytes);
  if (bytes.starts_with("\xFF\xD8")) return DecodeJpeg(bytes);
  throw FormatError("Neither a PNG nor a JPEG picture");
}

std::string EncodePng(const Picture& picture) {
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.rgba.size() != kBytesPerPixel * picture.width * picture.height) {
    throw ArgumentError("The picture's size does not match its pixels");
  }
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(picture.width),
                .height = static_cast<png_uint_32>(picture.height),
                .format = PNG_FORMAT_RGBA};
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, picture.rgba.data(), 0, nullptr)) {
    throw FormatError(Format("Cannot encode the picture: {0}", png.message));
  }
  bytes.resize(size);
  return bytes;
}

}  // namespace platform
