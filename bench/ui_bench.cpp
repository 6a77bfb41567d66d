/*
 * Measures what a long scrolling list costs, first to build by cloning rows and then to run frame
 * by frame when nothing, the scroll position or one row's height changes. List sets up the canvas,
 * the nested layout and a pattern row, and drives an engine of its own with a clock moved by hand.
 * The per-frame benchmarks share ListFrame and differ in the function that is called before each
 * frame.
 */
#include "allocation_counter.h"
#include "platform/base/format.h"
#include "platform/scene/clone.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/layout_size.h"
#include "platform/ui/mask.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/size_fitter.h"
#include "platform/ui/text.h"

namespace {

using namespace platform;

// Takes objects and components alike as the parent, so calls can be nested. With a null parent the
// object becomes a root.
template <class T>
Ref<T> AddChild(const Ref<SceneMember>& parent) {
  const Ref<SceneObject> child = SceneObject::Create("Child", TransformKind::Rect);
  if (parent) child->GetTransform()->SetParent(parent->GetTransform(), Keep::LocalPose);
  return child->AddComponent<T>();
}

/// A scroll view over rows of four images and four texts, sized by nested layout groups.
class List {
 public:
  List() {
    view = AddChild<ScrollRect>(AddChild<Canvas>(nullptr));
    view->GetRectTransform()->SetSizeDelta({400, 700});
    view->GetSceneObject()->AddComponent<Mask>();
    const auto rows = AddChild<VerticalLayoutGroup>(view);
    rows->SetExpandsWidth(true);
    rows->GetSceneObject()->AddComponent<SizeFitter>()->SetFitsHeight(true);
    view->content = rows->GetRectTransform();
    view->content->SetSize(Axis::Horizontal, 400);

    pattern_ = AddChild<HorizontalLayoutGroup>(nullptr)->GetSceneObject();
    // The row's own background is the fourth image, next to the three made in the loop. The
    // pattern has no parent, so it stays outside the canvas and serves just for cloning.
    pattern_->AddComponent<Image>()->SetCornerRadius(12);
    for (int image = 0; image < 3; ++image) {
      const auto size = AddChild<LayoutSize>(pattern_);
      size->SetMinimum({40, 40});
      size->GetSceneObject()->AddComponent<Image>()->SetCornerRadius(8);
    }
    const auto column = AddChild<VerticalLayoutGroup>(pattern_);
    for (int text = 0; text < 4; ++text) AddChild<Text>(column);
    // Gets the empty view's first frame over with here, so that it doesn't count towards Fill.
    RunFrame();
  }

  void Fill(std::int64_t rowCount) {
    for (int row = 0; row < rowCount; ++row) {
      Clone(pattern_, view->content)->GetComponentsInChildren(rowTexts_);
      for (const Ref<Text>& text : rowTexts_) {
        text->SetText(Format("- 2026년 12월 26일 17시 30분 ({0}번째 게임 센터) -", row));
      }
    }
    view->SetVerticalNormalizedPosition(1);
    RunFrame();
  }

  // Valid after a Fill with at least one row; the texts are then those found last, in the bottom
  // row.
  Text& LastText() { return *rowTexts_.back(); }

  void RunFrame() {
    clock_.Advance(std::chrono::milliseconds(16));
    engine_.RunFrame();
  }

  Ref<ScrollRect> view;

 private:
  ManualClock clock_;
  Engine engine_{{}, clock_};
  Ref<SceneObject> pattern_;
  std::vector<Ref<Text>> rowTexts_;
};

/// With the cloning, the layout and the first frame.
void ListFill(benchmark::State& state) {
  std::optional<List> list;
  for (auto _ : state) {
    state.PauseTiming();
    // Destroys the list of the previous round before building the next, both while the timing is
    // paused.
    list.emplace();
    state.ResumeTiming();
    list->Fill(state.range());
  }
}
BENCHMARK(ListFill)->Arg(1000)->Unit(benchmark::kMillisecond);

/// Frames of a filled list, each after `change`.
void ListFrame(benchmark::State& state, void (*change)(List& list, int frame)) {
  List list;
  list.Fill(state.range());
  list.RunFrame();
  int frame = 0;
  // Created after the list is filled and has run a further frame, so the setup's allocations are
  // not counted.
  const bench::AllocationCounter counter(state);
  for (auto _ : state) {
    change(list, ++frame);
    list.RunFrame();
  }
}

void Rebuild(List&, int) { Layout::RebuildNow(); }

void Scroll(List& list, int frame) {
  // Moves by 1/2000 a frame: frame 500 stands at 0.25, and frame 2000 jumps from the far end back
  // to 0.
  list.view->SetVerticalNormalizedPosition(static_cast<float>(frame % 2000) / 2000);
}

// Switches between one line and two, so the row's height differs in every frame and the rows'
// layout has to follow.
void ResizeRow(List& list, int frame) { list.LastText().SetText(frame % 2 == 0 ? "가" : "가\n나"); }

BENCHMARK_CAPTURE(ListFrame, Unchanged, Rebuild)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListFrame, Scrolled, Scroll)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListFrame, RowResized, ResizeRow)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
