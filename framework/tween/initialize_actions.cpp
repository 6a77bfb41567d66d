/*
 * Prepares a pool in the current tween engine for each listed class of actions, and logs the name
 * of each.
 */
#include "framework/core/s_log.h"
#include "framework/tween/color_actions.h"
#include "framework/tween/play.h"
#include "framework/tween/transform_actions.h"
#include "framework/tween/tween_engine.h"
#include "framework/tween/value_actions.h"

// A file of its own, so that only a program that calls this links every action.

namespace ZAvedureve {

using platform::ShortTypeName;
namespace {

using namespace TweenAction;

// The pack becomes a list of ActionClass pointers, so one loop serves all the classes. Naming
// kActionClass for a class is also what instantiates its construct and copy functions.
template <class... Actions>
void FillPools() {
  for (const ActionClass* type : {&kActionClass<Actions>...}) {
    // The pools belong to whichever engine is current at the time of the call.
    TweenEngine::Current().PoolOf(*type).Prepare();
    SLog::Debug("ZAvedureve::TweenAction::" + ShortTypeName(type->type));
  }
}

}  // namespace

// The list is kept by hand: a new class of actions has to be added here to have its pool prepared
// by this call.
void STween::InitializeActions() {
  FillPools<ActionMove, ActionMoveX, ActionMoveY, ActionMoveZ, ActionMoveLocal, ActionMoveLocalX,
            ActionMoveLocalY, ActionMoveLocalZ, ActionScale, ActionScaleX, ActionScaleY,
            ActionScaleZ, ActionRotate, ActionRotateX, ActionRotateY, ActionRotateZ,
            ActionRotateQuat, ActionRotateLocal, ActionRotateLocalX, ActionRotateLocalY,
            ActionRotateLocalZ, ActionRotateLocalQuat, ActionAnchored, ActionAnchoredX,
            ActionAnchoredY, ActionAnchoredZ, ActionSize, ActionSizeX, ActionSizeY,
            ActionRotateAround, ActionRotateAroundLocal, ActionColorGraphic, ActionColorMaterial,
            ActionColorVertexMesh, ActionAlphaCanvasGroup, ActionAlphaGraphic, ActionAlphaMaterial,
            ActionAlphaVertexMesh, ActionFloat, ActionInt, ActionVector2, ActionVector3,
            ActionVector4, ActionQuaternion, ActionColor, ActionRect, ActionRectOffset,
            ActionBounds, ActionDelayCall>();
}

}  // namespace ZAvedureve
