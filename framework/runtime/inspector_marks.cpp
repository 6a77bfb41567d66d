/*
 * Works out what an inspector button shows, when it shows and which method it calls.
 */
#include "framework/runtime/inspector_marks.h"

#include "platform/scene/engine.h"

namespace ZAvedureve {

using platform::Engine;
using platform::Instance;
using platform::Method;
using platform::Service;

// labelName is declared before methodName, so the method's name is copied for the label before it
// is moved away.
ButtonAttribute::ButtonAttribute(std::string label, std::string method, bool playOnly, int group,
                                 bool useRecord)
    : labelName(label.empty() ? method : std::move(label)),
      methodName(std::move(method)),
      playOnly(playOnly),
      group(group),
      useRecord(useRecord) {}

bool ButtonAttribute::shouldDraw() const { return !playOnly || Service<Engine>::Find(); }

const Method* ButtonAttribute::GetMethod(Instance object) const {
  for (const Method* method : object.GetType().FindMethods(methodName)) {
    // Among public overloads the first that FindMethods lists wins, whatever its parameters.
    if (method->IsPublic()) return method;
  }
  return nullptr;
}

}  // namespace ZAvedureve
