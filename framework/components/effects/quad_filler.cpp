#include "framework/components/effects/quad_filler.h"

#include "platform/base/numeric.h"
#include "platform/ui/geometry.h"

namespace ZAvedureve {

using platform::Clamp;
using platform::Color;
using platform::kUnitRect;
using platform::MakeAsset;
using platform::Mesh;
using platform::MeshFilter;
using platform::NonPublic;
using platform::Rect;
using platform::Saved;
using platform::ToColor32;
using platform::Truncate;
using platform::TypeBuilder;

void QuadFiller::Describe(TypeBuilder<QuadFiller>& type) {
  using Self = QuadFiller;
  type.Base<SBehaviour>()
      .Field("m_FillAmount", &Self::fillAmount_, NonPublic(), Saved())
      .Field("m_FillMethod", &Self::fillMethod_, NonPublic(), Saved())
      .Field("m_FillOrigin", &Self::fillOrigin_, NonPublic(), Saved())
      .Field("m_FillClockwise", &Self::fillClockwise_, NonPublic(), Saved())
      .Property("FillAmount", &Self::FillAmount, &Self::SetFillAmount)
      .Property("FillMethod", &Self::GetFillMethod, &Self::SetFillMethod)
      .Property("FillOrigin", &Self::FillOrigin, &Self::SetFillOrigin)
      .Property("FillClockwise", &Self::FillClockwise, &Self::SetFillClockwise);
}

void QuadFiller::SetFillOrigin(float origin) {
  ChangeMesh(fillOrigin_, Clamp(Truncate(origin), 0, 3));
}

void QuadFiller::OnCreate() {
  filter_ = GetComponent<MeshFilter>();
  filter_->mesh = MakeAsset<Mesh>();
  filter_->mesh->SetName("QuadRadial");
  isDirty_ = true;
}

void QuadFiller::OnLateFrame() {
  if (!std::exchange(isDirty_, false)) return;
  GenerateFilled();
  toFill_.WriteTo(*filter_->mesh);
}

void QuadFiller::GenerateFilled() {
  constexpr Rect kQuad{-0.5f, -0.5f, 1, 1};
  toFill_.Clear();
  AddFilledQuad(toFill_, kQuad, kUnitRect, ToColor32(Color::White()),
                {fillMethod_, fillAmount_, fillOrigin_, fillClockwise_});
}

}  // namespace ZAvedureve
