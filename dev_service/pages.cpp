#include "dev_service/pages.h"

#include "platform/base/format.h"
#include "platform/base/text.h"

namespace dev_service {
namespace {

using namespace platform;

constexpr std::string_view kStyle = R"css(
* { box-sizing: border-box; margin: 0; }
body { min-height: 100vh; display: flex; align-items: center; justify-content: center;
       padding: 24px; background: #F4F5FB; color: #1C1C33; text-align: center;
       font: 15px/1.55 NanumBarunGothic, NanumGothic, sans-serif; word-break: keep-all; }
main { width: 100%; max-width: 357px; }
.logo { width: 68px; height: 68px; margin: 0 auto 20px; border-radius: 20px; background: #5B5BF0;
        color: #FFF; font-size: 36px; font-weight: bold; line-height: 68px;
        box-shadow: 0 10px 24px #5B5BF055; }
h1 { font-size: 24px; overflow-wrap: anywhere; }
p { margin-top: 6px; color: #6B6B85; }
.card { margin-top: 28px; padding: 24px; border-radius: 20px; background: #FFF;
        box-shadow: 0 4px 20px #1C1C3312; }
label { display: block; margin-bottom: 8px; text-align: left; font-size: 13px; font-weight: bold; }
input, button { width: 100%; height: 52px; border-radius: 14px; font: inherit; font-size: 16px; }
input { padding: 0 16px; border: 2px solid #E1E2F0; outline: none; color: inherit; }
input:focus { border-color: #5B5BF0; }
input::placeholder { color: #A9AABF; }
button { margin-top: 16px; border: 0; background: #5B5BF0; color: #FFF; font-weight: bold;
         cursor: pointer; }
button:active { background: #4646CF; }
.problem { text-align: left; font-size: 13px; color: #E0455A; }
.problem:empty { display: none; }
.note { margin-top: 24px; font-size: 13px; }
.code { width: 280px; height: 280px; display: block; margin: auto; object-fit: none; }
)css";

std::string EscapeHtml(std::string_view text) {
  std::string escaped = ReplaceAll(text, "&", "&amp;");
  return ReplaceAll(ReplaceAll(escaped, "<", "&lt;"), "\"", "&quot;");
}

std::string Page(std::string_view title, std::string_view content) {
  return Format(R"html(<!DOCTYPE html>
<html lang="ko">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<link rel="icon" href="data:,">
<title>{0} - Tavo</title>
<style>{1}</style>
<main><div class="logo">T</div>{2}</main>
</html>)html",
                title, kStyle, content);
}

}  // namespace

std::string SignInPage(std::string_view antiforgery, std::string_view problem) {
  constexpr std::string_view kContent = R"html(
<h1>Tavo에 로그인</h1>
<p>게임 기록을 확인하고 키오스크에 연결하세요.</p>
<form class="card" method="post">
  <input type="hidden" name="antiforgery" value="{0}">
  <label for="displayName">이름</label>
  <input id="displayName" name="displayName" placeholder="게임에서 사용할 이름" maxlength="40"
         autocomplete="off" spellcheck="false" autofocus required>
  <p class="problem">{1}</p>
  <button>로그인</button>
</form>
<p class="note">개발용 서비스입니다. 비밀번호 없이<br>원하는 이름으로 로그인할 수 있습니다.</p>)html";
  return Page("로그인", Format(kContent, EscapeHtml(antiforgery), EscapeHtml(problem)));
}

std::string SignedInPage() {
  return Page("로그인", "<h1>로그인되었습니다</h1><p>잠시 후 앱으로 돌아갑니다.</p>");
}

std::string KioskPage(const Kiosk& kiosk) {
  constexpr std::string_view kContent = R"html(
<h1>{0}</h1>
<p>{1}</p>
<div class="card"><img class="code" src="/Kiosk/Code.png?{2}" alt="QR 코드"></div>
<p class="note">QR 코드는 한 번만 사용할 수 있습니다.</p>
<script>
setInterval(async () => {{
  if (await (await fetch("/Kiosk/Count")).text() !== "{2}") location.reload();
}}, 500);
</script>)html";
  const bool isWaiting = kiosk.Guest().empty();
  const std::string heading =
      isWaiting ? "Tavo 키오스크" : EscapeHtml(kiosk.Guest()) + "님, 환영합니다";
  const char* hint = isWaiting ? "Tavo Connect 앱으로 QR 코드를 스캔하세요."
                               : "인증되었습니다. 다음 분은 새 코드를 스캔하세요.";
  return Page("키오스크", Format(kContent, heading, hint, kiosk.AuthorisationCount()));
}

}  // namespace dev_service
