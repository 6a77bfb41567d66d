#include "tests/installation/installation.h"

#include <algorithm>

#include "platform/base/file.h"
#include "platform/base/text.h"
#include "tests/support/wait_until.h"

namespace tests {
namespace {

using namespace platform;

constexpr std::string_view kProgram = "tavo-connect", kBrowser = "tavo-browser.so",
                           kCamera = "camera.png", kLog = "app.log";

// On the home page.
constexpr Spot kPhoto{86, 156}, kExpBarStart{204, 124}, kFirstThumbnail{80, 370},
    kSecondThumbnail{80, 538};
// Through the sign-in page's field and button, beside their texts.
constexpr int kFormColumn = 330;

}  // namespace

Installation::Installation(int recordCount)
    : service_({.folder = File("service"), .recordCount = recordCount}) {
  // The program has no options, but it takes the assets that lie beside it.
  const std::filesystem::path built = TAVO_PROGRAM, startup = File("assets/scenes/Startup.json");
  copy_file(built, File(kProgram));
  create_symlink(built.parent_path() / kBrowser, File(kBrowser));
  copy(TAVO_ASSETS, File("assets"), std::filesystem::copy_options::recursive);
  ReplaceFile(startup, ReplaceAll(ReadFile(startup), "https://localhost:43301/", service_.Url()));
}

void Installation::Launch() {
  program_.emplace(
      std::vector<std::string>{File(kProgram)},
      std::vector{display_.Variable(), "HOME=" + folder_.Path().string(),
                  "XDG_DATA_HOME=" + File("data").string(),
                  "XDG_RUNTIME_DIR=" + folder_.Path().string(),
                  "SSL_CERT_FILE=" + service_.CertificateFile().string(),
                  "TAVO_CAMERA_PICTURE=" + File(kCamera).string(), std::string("LANG=C.UTF-8")},
      File(kLog));
}

int Installation::Quit() {
  const int status = program_.value().Stop();
  if (!WaitUntil([this] { return display_.ColorAt(kExpBarStart) == 0; })) {
    throw IoError("The window has not left the screen");
  }
  return status;
}

std::string Installation::Log() const { return FileExists(File(kLog)) ? ReadFile(File(kLog)) : ""; }

void Installation::PhotographKiosk() const {
  ReplaceFile(File(kCamera), ReadFile(service_.CurrentKiosk().PictureFile()));
}

bool Installation::ShowsSignInPage() const {
  // The button is one stripe, and the focus draws two more: above and below the field.
  std::vector<Rgb> stripes;
  for (int y = 0; y < VirtualDisplay::kHeight; ++y) {
    const Rgb color = display_.ColorAt({kFormColumn, y});
    if (stripes.empty() || color != stripes.back()) stripes.push_back(color);
  }
  return std::ranges::count(stripes, kAccent) == 3 && stripes.front() == stripes.back();
}

bool Installation::ShowsHomePage() const {
  return display_.ColorAt(kExpBarStart) == kHighlight && ShowsPicture(kPhoto) &&
         ShowsPicture(kFirstThumbnail) && ShowsPicture(kSecondThumbnail);
}

bool Installation::ShowsPicture(Spot middle) const {
  // Near their top, the placeholders are plain.
  const Rgb color = display_.ColorAt({middle.x, middle.y - 36});
  return color != kAccentPale && color != kBackground;
}

}  // namespace tests
