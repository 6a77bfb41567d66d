/*
 * Links scrollbars and a fading hint to a scroll view, both judged by how far the content exceeds
 * the viewport. View and bars report to each other: a moved view sets the bars, and a moved bar
 * sets the view's position on its axis, or goes back to 1 when there is nothing to scroll. The
 * bars' subscriptions last from enabling to disabling, the hint's from creation to destruction.
 */
#include "framework/components/scroll/list_scrollbars.h"

#include "framework/core/math_extensions.h"

namespace ZAvedureve {

using platform::ScrollRect;
using platform::TypeBuilder;
using platform::Vector2;

namespace {

/// How much larger the content is than the viewport.
Vector2 Excess(const ScrollRect& view) {
  // Negative on an axis where the content is smaller: 300 in a viewport of 500 gives -200.
  return view.content->GetRect().Size() - view.Viewport()->GetRect().Size();
}

}  // namespace

void ListScrollbarExtension::Describe(TypeBuilder<ListScrollbarExtension>& type) {
  using Self = ListScrollbarExtension;
  type.Base<SBehaviour>()
      .Field("rect", &Self::rect)
      .Field("verticalScrollbar", &Self::verticalScrollbar)
      .Field("horizontalScrollbar", &Self::horizontalScrollbar)
      .Property("rectEnabled", &Self::rectEnabled, nullptr)
      .Method("OnRectValueChanged", &Self::OnRectValueChanged)
      .Method("OnVerticalScrollValueChanged", &Self::OnVerticalScrollValueChanged)
      .Method("OnHorizontalScrollValueChanged", &Self::OnHorizontalScrollValueChanged);
}

Vector2 ListScrollbarExtension::rectEnabled() const {
  return Map([](float excess) { return excess > 0 ? 1.0f : 0.0f; }, Excess(*rect));
}

void ListScrollbarExtension::OnRectValueChanged(Vector2 position) {
  const Vector2 scrolls = rectEnabled();
  if (verticalScrollbar) verticalScrollbar->SetValue(scrolls.y != 0 ? position.y : 1);
  if (horizontalScrollbar) horizontalScrollbar->SetValue(scrolls.x != 0 ? position.x : 1);
}

void ListScrollbarExtension::OnVerticalScrollValueChanged(float value) {
  if (rectEnabled().y != 0) {
    rect->SetVerticalNormalizedPosition(value);
  } else {
    verticalScrollbar->SetValue(1);
  }
}

void ListScrollbarExtension::OnHorizontalScrollValueChanged(float value) {
  if (rectEnabled().x != 0) {
    rect->SetHorizontalNormalizedPosition(value);
  } else {
    horizontalScrollbar->SetValue(1);
  }
}

void ListScrollbarExtension::OnEnable() {
  // The handlers are bound to this object. Their subscriptions go into the list that OnDisable
  // clears, so enabling again does not add a second set.
  const auto listen = [this](auto& event, auto handler) {
    subscriptions_.emplace_back(event.Subscribe(std::bind_front(handler, this)));
  };
  using Self = ListScrollbarExtension;
  // The scroll view is required, but a bar's handler is subscribed only if that bar exists, which
  // is why the handler can use the bar without a test.
  listen(rect->onValueChanged, &Self::OnRectValueChanged);
  if (verticalScrollbar) {
    listen(verticalScrollbar->onValueChanged, &Self::OnVerticalScrollValueChanged);
  }
  if (horizontalScrollbar) {
    listen(horizontalScrollbar->onValueChanged, &Self::OnHorizontalScrollValueChanged);
  }
}

void ListScrollbarBottomEffector::Describe(TypeBuilder<ListScrollbarBottomEffector>& type) {
  using Self = ListScrollbarBottomEffector;
  type.Base<SBehaviour>()
      .Field("scrollRect", &Self::scrollRect)
      .Field("graphic", &Self::graphic)
      .Field("ClampSize", &Self::ClampSize)
      .Method("OnChangeValue", &Self::OnChangeValue);
}

void ListScrollbarBottomEffector::OnChangeValue(Vector2 position) {
  const float range = Excess(*scrollRect).y;
  // The position is 0 at the bottom, so this is the length still hidden below. Content of 1000 in
  // a viewport of 600 has a range of 400; at 0.25, 100 units remain, and a ClampSize of 200 gives
  // an alpha of 0.5.
  const float below = range > 0 ? range * position.y : 0;
  // The test for 0 comes first and the one against ClampSize second, so a ClampSize of 0 never
  // becomes a divisor.
  SetAlpha(below <= 0 ? 0 : below >= ClampSize ? 1 : below / ClampSize);
}

void ListScrollbarBottomEffector::OnCreate() {
  SetAlpha(0);
  subscription_ =
      scrollRect->onValueChanged.Subscribe([this](Vector2 position) { OnChangeValue(position); });
}

void ListScrollbarBottomEffector::SetAlpha(float alpha) {
  graphic->SetColor(ColorExtension::SetAlpha(graphic->GetColor(), alpha));
}

}  // namespace ZAvedureve
