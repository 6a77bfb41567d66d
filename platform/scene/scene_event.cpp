/*
 * Carries out the calls that scene data binds to an event. InvokeCalls passes the event's
 * arguments to each call in list order, and the call finds its method or member by name at that
 * moment, so a name that does not fit shows only when the event is raised.
 */
#include "platform/scene/scene_event.h"

#include "platform/base/format.h"

namespace platform {

void BoundCall::Describe(TypeBuilder<BoundCall>& type) {
  type.Field("target", &BoundCall::target)
      .Field("method", &BoundCall::method)
      .Field("argument", &BoundCall::argument);
}

void BoundCall::Invoke(std::span<const Instance> eventArguments) const {
  if (!target) return;
  const Instance owner = Instance::Of(*target);
  const Type& type = owner.GetType();
  const Instance fixed = argument.Get();
  // A fixed argument replaces the event's arguments altogether, however many there are.
  const std::span<const Instance> arguments = fixed ? std::span(&fixed, 1) : eventArguments;

  if (const Method* found = type.FindMethod(method, arguments)) {
    // An event with one number thus reaches a method that takes a number first, and one without
    // parameters only if there is no such overload.
    found->Invoke(owner, arguments);
  } else if (const Method* plain = fixed ? nullptr : type.FindMethod(method, {})) {
    plain->Invoke(owner);
  } else if (const DataMember* member = type.FindDataMember(method);
             member && arguments.size() == 1) {
    member->Set(owner, arguments.front());
  } else {
    throw MemberNotFoundError(Format("{0} has no {1} that fits the event", type.Name(), method));
  }
}

void BoundCalls::Describe(TypeBuilder<BoundCalls>& type) {
  type.Field("calls", &BoundCalls::calls);
}

void BoundCalls::InvokeCalls(std::span<const Instance> arguments) const {
  // From a copy: a call may change the list.
  for (const BoundCall& call : std::vector(calls)) call.Invoke(arguments);
}

}  // namespace platform
