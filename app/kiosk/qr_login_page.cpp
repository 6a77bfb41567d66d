/*
 * Runs the camera page from a fiber that asks for permission, starts the camera, shows its picture
 * and then copies frames to the scanner at a fixed pace. A token found on the decode thread
 * travels through the network manager's action queue to Authorise, and the service's answer
 * arrives in OnAuthResult. A refusal resumes scanning at once, while an acceptance leaves it
 * paused until the message box is closed. StopDirect ends the fiber, fade, scanner and camera from
 * whatever stage they have reached.
 */
#include "app/kiosk/qr_login_page.h"

#include <algorithm>

#include "app/dialogs/ui_message_box.h"
#include "app/dialogs/ui_toast.h"
#include "app/navigation/page_controller.h"
#include "app/navigation/state_controller.h"
#include "app/network/network_manager.h"
#include "app/while_live.h"
#include "framework/core/waits.h"
#include "framework/tween_shortcuts/color_shortcuts.h"
#include "platform/base/console.h"
#include "platform/scene/input.h"

namespace Tavo::Vazodez {

using namespace platform;
using namespace ZAvedureve;

void QrLoginPage::Describe(TypeBuilder<QrLoginPage>& type) {
  type.Base<SBehaviour>()
      .Field("image", &QrLoginPage::image)
      .Field("requestSize", &QrLoginPage::requestSize)
      .Field("capturePerSeconds", &QrLoginPage::capturePerSeconds)
      .Field("siteDomain", &QrLoginPage::siteDomain)
      .Method("StopDirect", &QrLoginPage::StopDirect);
}

// May be called before the camera or scanner exists, and more than once. The fiber is stopped
// first, so it submits no frame from a texture that is about to be destroyed.
void QrLoginPage::StopDirect() {
  TryStopFiber(process_);
  fadeIn_.Stop(false);
  if (scanner_) scanner_->Stop();
  if (!camTex_) return;
  camTex_->Stop();
  // The member is emptied before the texture is destroyed, so a second call returns early and
  // OnRectChanged no longer tries to fit it.
  Destroy(std::exchange(camTex_, nullptr));
  // Without its texture the image would be a white sheet.
  if (image) image->SetColor(Color::Black());
}

void QrLoginPage::OnFrame() {
  if (Input::WentUp(Key::Escape)) PageController::main()->radioHome->SetIsOn(true);
}

void QrLoginPage::OnRectChanged() {
  if (camTex_ && image->GetTexture() == camTex_) FitImage();
}

Fiber QrLoginPage::Process() {
  image->SetColor(Color::Black());
  co_yield CameraTexture::RequestPermission();
  co_yield Waits::Wait(0.5f);

  camTex_ = MakeAsset<CameraTexture>(requestSize.x, requestSize.y);
  camTex_->Play();
  while (!camTex_->HasNewFrame()) co_yield NextFrame();

  FitImage();
  image->SetTexture(camTex_);
  fadeIn_ = STweenColorExtension::twnColor(image, Color::White(), 1);
  StartScanner();

  for (;;) {
    // With 5 captures a second the wait is 0.2. Zero or a negative setting is raised to 1, which
    // avoids a division by zero and gives one frame a second.
    co_yield TimedWait{1 / static_cast<float>(std::max(capturePerSeconds, 1))};
    if (!camTex_) co_return;
    if (!camTex_->IsPlaying()) camTex_->Play();
    scanner_->Submit(camTex_->Pixels(), camTex_->Size());
  }
}

// Sizes are set before rotation, so a picture on its side swaps the roles of width and height. For
// 1280 by 720 at angle 90 on a page 720 wide, the aspect is about 1.78 and the frame becomes 1280
// by 720, which after the quarter turn covers 720 across and 1280 down. An angle of 270 also
// leaves 90 after `% 180`.
void QrLoginPage::FitImage() {
  const int angle = camTex_->RotationAngle();
  const float aspect = static_cast<float>(camTex_->Width()) / static_cast<float>(camTex_->Height());
  const float width = rectTransform()->GetRect().width;

  const Ref<RectTransform> frame = image->GetTransform()->AsRect();
  frame->SetLocalEulerAngles({0, 0, static_cast<float>(-angle)});
  const bool liesOnItsSide = angle % 180 == 90;
  frame->SetSize(Axis::Horizontal, liesOnItsSide ? width * aspect : width);
  frame->SetSize(Axis::Vertical, liesOnItsSide ? width : width / aspect);
}

void QrLoginPage::StartScanner() {
  // The scanner and its handlers are made once and kept when the page is disabled; later visits
  // only restart its thread.
  if (!scanner_) {
    // The decode thread gets the queue and refs, and never the manager or the page themselves.
    const auto onToken = [actions = NetworkManager::main()->Actions(),
                          authorise = WhileLive(this, &QrLoginPage::Authorise)](std::string token) {
      actions->Push([authorise, token = std::move(token)] { authorise(token); });
    };
    const auto onError = [actions = NetworkManager::main()->Actions(),
                          page = Ref(this)](const std::exception_ptr& error) {
      actions->Push([page, error] { SLog::ExceptionCtx(page, TAG, error); });
    };
    scanner_ = std::make_unique<KioskScanner>(siteDomain, KioskScanner::Handlers{onToken, onError});
  }
  scanner_->Start();
}

void QrLoginPage::Authorise(const std::string& token) {
  NetworkManager::main()->RemoteAuthenticate(token, WhileLive(this, &QrLoginPage::OnAuthResult));
}

void QrLoginPage::OnAuthResult(bool accepted) {
  Console::Information("AuthResult " + ToText(accepted));
  if (accepted) {
    if (IsRunning()) InvokeNextFrame([this] { StopDirect(); });
    UIMessageBox::Show("인증되었습니다.\n키오스크를 확인 해 주세요.", "확인", 0,
                       WhileLive(this, &QrLoginPage::OnSuccessClosed));
  } else {
    // Ends the pause that CheckLogin began. The scanner must exist here, because an answer follows
    // only from a token it reported, and nothing in this class resets it.
    scanner_->Resume();
    UIToast::Show(
        "인증에 실패했습니다. 기간이 만료됐거나, 이미 인증된 상태입니다. 다른 QR코드를 "
        "불러와주세요.",
        3);
  }
}

void QrLoginPage::OnSuccessClosed() {
  scanner_->Resume();
  StateController::main()->Back();
}

}  // namespace Tavo::Vazodez
