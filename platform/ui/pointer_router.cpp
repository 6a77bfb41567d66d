/*
 * Turns each pointer input into handler calls: it finds the graphic under the pointer, updates
 * hovering, then treats the input as a press, move, release or wheel turn. A press fixes its
 * targets when it goes down, and later moves and the release go to those, whatever lies under the
 * pointer by then. One event object is refilled for each input, but its press position changes
 * only with a press that lands on a canvas.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/base/console.h"
#include "platform/scene/engine.h"
#include "platform/ui/canvas_set.h"

namespace platform {
namespace {

/// In the units of the canvas: how far a finger may slip in a click.
constexpr float kDragThreshold = 8;

template <class Handler>
bool IsRunning(const Ref<Handler>& handler) {
  // The handler interfaces know nothing of being enabled, so the state is asked of the component
  // behind them.
  const Ref<Behaviour> behaviour = handler.template As<Behaviour>();
  return behaviour && behaviour->IsRunning();
}

template <class Handler>
Ref<SceneObject> NearestWith(const Ref<SceneObject>& start) {
  if (!start) return nullptr;
  const std::vector<Ref<Handler>> handlers = start->GetComponentsInParent<Handler>();
  // Handlers that are not running are passed over, so an object further up can still answer.
  const auto found = std::ranges::find_if(handlers, IsRunning<Handler>);
  return found == handlers.end() ? nullptr : found->template As<Behaviour>()->GetSceneObject();
}

template <class Handler>
void Send(const Ref<SceneObject>& target, void (Handler::*callback)(const PointerEvent&),
          const PointerEvent& event) {
  if (!target) return;
  for (const Ref<Handler>& handler : target->GetComponents<Handler>()) {
    // Asked just before each call, since an earlier handler may have switched this one off.
    if (IsRunning(handler)) RunGuarded([&] { ((*handler).*callback)(event); });
  }
}

}  // namespace

PointerRouter::PointerRouter()
    : onInput_(Engine::Current().onInput.Subscribe([this] {
        for (const PointerInput& input : Input::Pointer()) Route(input);
      })) {}

void PointerRouter::Route(const PointerInput& input) {
  event_.position = input.position;
  event_.scroll = input.scroll;
  // A drag has its target, and would pay for a search after each of its many moves.
  const Ref<Graphic> graphic = press_.isDrag && input.kind == PointerInput::Kind::Move
                                   ? nullptr
                                   : CanvasSet::Current().GraphicAt(input.position);
  const Ref<SceneObject> hit = graphic ? graphic->GetSceneObject() : nullptr;
  // While a drag moves there is no hit, so the hovered object hears an exit. The release searches
  // again, and any enter comes before the end of the drag.
  Hover(hit);

  switch (input.kind) {
    case PointerInput::Kind::Down: Down(hit); break;
    case PointerInput::Kind::Move: Move(); break;
    case PointerInput::Kind::Up: Up(hit); break;
    case PointerInput::Kind::Wheel:
      Send(NearestWith<WheelHandler>(hit), &WheelHandler::OnWheel, event_);
      break;
  }
}

void PointerRouter::Hover(const Ref<SceneObject>& hit) {
  // The new target is stored before any handler runs. Moving between children of one hover object
  // finds the same target and sends nothing.
  const Ref<SceneObject> before = std::exchange(hovered_, NearestWith<HoverHandler>(hit));
  if (before == hovered_) return;
  Send(before, &HoverHandler::OnPointerExit, event_);
  Send(hovered_, &HoverHandler::OnPointerEnter, event_);
}

void PointerRouter::Down(const Ref<SceneObject>& hit) {
  Up(nullptr);  // In case the end of the last press never arrived.
  const Ref<Canvas> canvas = hit ? hit->GetComponentInParent<Canvas>() : nullptr;
  // The press was emptied above, so one that lands on no canvas leaves later moves and the release
  // without targets.
  if (!canvas) return;
  event_.pressPosition = event_.position;
  // The scale turns canvas units into pixels: at a world scale of 2, a drag starts 16 pixels from
  // the press.
  press_ = {NearestWith<PressHandler>(hit), NearestWith<ClickHandler>(hit),
            NearestWith<DragHandler>(hit), kDragThreshold * canvas->GetTransform()->WorldScale().x};
  Send(press_.pressed, &PressHandler::OnPointerDown, event_);
  Send(press_.dragged, &DragHandler::OnDragPossible, event_);
}

void PointerRouter::Move() {
  if (!press_.dragged) return;
  if (!press_.isDrag) {
    if (Distance(event_.position, event_.pressPosition) < press_.dragThreshold) return;
    press_.isDrag = true;
    // An object that takes both press and drag stays pressed. Another one is let go here and
    // forgotten, so that the release does not reach it twice.
    if (press_.pressed != press_.dragged) {
      Send(std::exchange(press_.pressed, nullptr), &PressHandler::OnPointerUp, event_);
    }
    Send(press_.dragged, &DragHandler::OnDragBegin, event_);
  }
  Send(press_.dragged, &DragHandler::OnDrag, event_);
}

void PointerRouter::Up(const Ref<SceneObject>& hit) {
  // Taken out before anything is sent, so that no second release can repeat these calls.
  const Press press = std::exchange(press_, {});
  Send(press.pressed, &PressHandler::OnPointerUp, event_);
  if (press.isDrag) {
    Send(press.dragged, &DragEndHandler::OnDragEnd, event_);
  } else if (press.clicked == NearestWith<ClickHandler>(hit)) {
    // A press cut short by a new one has no hit and so clicks nothing. Two null targets also
    // match, but Send ignores them.
    Send(press.clicked, &ClickHandler::OnPointerClick, event_);
  }
}

}  // namespace platform
