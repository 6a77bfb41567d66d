/*
 * Runs the clearing functions that each pool registers when it first opens; a scene unload takes
 * the ClearNull path, so a pool used before must open again at its next Take.
 */
#include "framework/core/collection_pool.h"

#include "platform/scene/scenes.h"

namespace ZAvedureve {

using platform::Scene;
using platform::Scenes;

PoolRegistry::PoolRegistry()
    : onUnloaded_(Scenes::OnUnloaded().Subscribe([this](const Scene&) { ClearNull(); })) {}

void PoolRegistry::Add(Operation clear, Operation clearNull) {
  clearEvent_.push_back(clear);
  clearNullEvent_.push_back(clearNull);
}

void PoolRegistry::Clear() const {
  for (const Operation clear : clearEvent_) clear();
}

void PoolRegistry::ClearNull() const {
  for (const Operation clearNull : clearNullEvent_) clearNull();
}

}  // namespace ZAvedureve
