/*
 * Resolves the live object and the named member that a member tween drives.
 */
#include "framework/tween_shortcuts/field_shortcuts.h"

namespace ZAvedureve::shortcut {

using platform::DataMember;
using platform::DestroyedObjectError;
using platform::Format;
using platform::Instance;
using platform::MemberNotFoundError;
using platform::Type;

Instance MemberOwner::Get() const {
  // An owner given as a shared_ptr leaves engineObject_ unset, so this check concerns engine
  // objects alone.
  if (engineObject_.IsDestroyed()) throw DestroyedObjectError("The member's owner is destroyed");
  return instance_;
}

const DataMember& MemberOwner::FindMember(std::string_view name) const {
  // The type's own search would stop at a private field that has a public property's name.
  const DataMember* property = nullptr;
  for (const Type* type = &instance_.GetType(); type; type = type->Base()) {
    for (const DataMember& member : type->DataMembers()) {
      if (!member.IsPublic() || member.Name() != name) continue;
      if (member.IsField()) return member;
      // The walk goes on after a property is found, since a public field in a base type still
      // wins. Among properties, the most derived one is kept.
      if (!property) property = &member;
    }
  }
  if (property) return *property;
  throw MemberNotFoundError(Format("{0} is not contains '{1}'", instance_.GetType().Name(), name));
}

}  // namespace ZAvedureve::shortcut
