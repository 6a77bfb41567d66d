#include "framework/components/effects/text_offset.h"

#include <cmath>

#include "platform/base/scope_exit.h"
#include "platform/base/utf8.h"
#include "platform/scene/time.h"

namespace Corvelle {

using platform::Clamp01;
using platform::Color32;
using platform::Fiber;
using platform::MeshBuilder;
using platform::MeshEffect;
using platform::NextFrame;
using platform::NonPublic;
using platform::Saved;
using platform::ScopeExit;
using platform::Time;
using platform::TypeBuilder;
using platform::Vertex;

namespace {

constexpr int kVerticesPerCharacter = 4;

}  // namespace

void TextOffset::Describe(TypeBuilder<TextOffset>& type) {
  using Self = TextOffset;
  type.Base<MeshEffect>()
      .Field("m_Offset", &Self::offset_, NonPublic(), Saved())
      .Field("m_Range", &Self::range_, NonPublic(), Saved())
      .Field("m_Smooth", &Self::smooth_, NonPublic(), Saved())
      .Field("m_AutoPlay", &Self::autoPlay_, NonPublic(), Saved())
      .Field("m_Duration", &Self::duration_, NonPublic(), Saved())
      .Field("m_UseDurationViaTextLength", &Self::useDurationViaTextLength_, NonPublic(), Saved())
      .Property("Offset", &Self::Offset, &Self::SetOffset)
      .Property("Range", &Self::Range, &Self::SetRange)
      .Property("Smooth", &Self::Smooth, &Self::SetSmooth)
      .Property("AutoPlay", &Self::AutoPlay, &Self::SetAutoPlay)
      .Property("Duration", &Self::Duration, &Self::SetDuration)
      .Property("UseDurationViaTextLength", &Self::UseDurationViaTextLength,
                &Self::SetUseDurationViaTextLength);
}

void TextOffset::ModifyMesh(MeshBuilder& mesh) {
  if (!IsRunning()) return;
  modifying_ = true;
  const ScopeExit finish([this] { modifying_ = false; });
  if (autoPlay_) Play();

  const int count = mesh.VertexCount() / kVerticesPerCharacter;
  for (int character = 0; character < count; ++character) {
    const float visibility = VisibilityOf(character, count);
    if (visibility == 1) continue;
    for (Vertex& vertex :
         mesh.Vertices().subspan(character * kVerticesPerCharacter, kVerticesPerCharacter)) {
      vertex.color = smooth_ ? ToColor32(ToColor(vertex.color) * visibility) : Color32();
    }
  }
}

void TextOffset::OnEnable() {
  MeshEffect::OnEnable();
  played_ = false;
}

void TextOffset::OnDisable() {
  MeshEffect::OnDisable();
  StopAllFibers();
}

void TextOffset::Play() {
  if (!played_ && text_->IsEnabled()) StartFiber(Reveal());
}

Fiber TextOffset::Reveal() {
  played_ = true;
  const std::size_t times =
      useDurationViaTextLength_ ? platform::utf8::ToUtf16(text_->GetText()).size() : 1;
  const float seconds = duration_ * static_cast<float>(times);
  for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
    SetRange(elapsed / seconds);
    co_yield NextFrame();
  }
  SetRange(1);
}

float TextOffset::VisibilityOf(int character, int count) const {
  const auto total = static_cast<float>(count);
  const float length = range_ * total;
  const float toEnd = length - (static_cast<float>(character) - std::fmod(offset_, 1.0f) * total);
  const bool isWrappedRound = toEnd > total, isBeforeStart = toEnd > length;
  return Clamp01(isWrappedRound ? toEnd - total : isBeforeStart ? length - toEnd + 1 : toEnd);
}

}  // namespace Corvelle
