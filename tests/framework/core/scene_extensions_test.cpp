/*
 * Exercises helpers for scene objects, components, transforms, waits and textures by changing a
 * small live scene and reading its state back. Most tests share a fixture that loads one UI tree
 * and keeps a reference to each of its three direct children. A reference to a destroyed object
 * tests as false, and many checks depend on that. The wait tests step frames of fixed length and
 * count them until a fiber ends. The texture tests register the fixture itself as the render
 * device, so what is read back from a target is known in advance.
 */
#include <gmock/gmock.h>

#include "framework/core/component_extempsion.h"
#include "framework/core/engine_object_extension.h"
#include "framework/core/scene_object_extension.h"
#include "framework/core/texture_extensions.h"
#include "framework/core/transform_extension.h"
#include "framework/core/ui_extension.h"
#include "platform/graphics/render_device.h"
#include "platform/scene/physics.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas_group.h"
#include "tests/support/engine_test.h"
#include "tests/support/log_capture.h"
#include "tests/support/near.h"

namespace ZAvedureve {

using platform::Behaviour;
using platform::CanvasGroup;
using platform::Cloth;
using platform::Color;
using platform::Color32;
using platform::DecodePicture;
using platform::DetailGroup;
using platform::DrawList;
using platform::EngineObject;
using platform::Fiber;
using platform::FiberHandle;
using platform::HideFlags;
using platform::Inactive;
using platform::MakeAsset;
using platform::MeshFilter;
using platform::MeshRenderer;
using platform::NullReferenceError;
using platform::OutOfRangeError;
using platform::Ref;
using platform::RenderDevice;
using platform::Renderer;
using platform::RenderTarget;
using platform::RenderTargetFormat;
using platform::SceneObject;
using platform::ScriptComponent;
using platform::ServiceScope;
using platform::Text;
using platform::Texture2D;
using platform::TextureFormat;
using platform::Time;
using platform::Transform;
using platform::TransformKind;
using platform::Vector3;

namespace {

using testing::ElementsAre;
using tests::Near;

// Lets a test run its own code in the middle of a helper's walk, since switching off or destroying
// an object that carries this component calls the function. The function may stay unset, so it is
// tested first: calling an empty std::function throws.
class Probe final : public ScriptComponent {
 public:
  std::function<void()> onDisable;

 private:
  void OnDisable() override {
    if (onDisable) onDisable();
  }
};

// The tree is built so that searches have something to confuse. Two objects named Button sit at
// the same depth under different parents, and B alone is marked inactive.
class SceneExtensions : public tests::EngineTest {
 protected:
  SceneExtensions() {
    LoadScene(R"({"objects": [{"name": "UI", "children": [
        {"name": "A", "children": [{"name": "Button"}]},
        {"name": "B", "active": false},
        {"name": "Panel", "children": [{"name": "Title"}, {"name": "Button"}]}]}]})");
    ui = Find("UI");
    // The order A, B, Panel fixes which character stands for which object in the text from
    // Switches().
    children = {Find("UI/A"), Find("UI/B"), Find("UI/Panel")};
  }

  static Ref<Transform> At(std::string_view path) { return Find(path)->GetTransform(); }

  // Gives one character per entry of the list: "-" for a destroyed object, otherwise "1" or "0"
  // for the object's own switch, whatever its parents are set to. After loading the result is
  // "101".
  std::string Switches() const {
    std::string text;
    for (const auto& child : children) text += !child ? '-' : child->IsActiveSelf() ? '1' : '0';
    return text;
  }

  Ref<SceneObject> ui;
  std::vector<Ref<SceneObject>> children;
};

TEST_F(SceneExtensions, SwitchListsAndSkipWhatIsDestroyed) {
  using namespace SceneObjectExtension;
  // With an index alone, that entry goes on and the others go off, so "101" becomes "010".
  SetActive(children, 1);
  EXPECT_EQ(Switches(), "010");
  // With a value and an index, entry 2 changes and the two before it keep their state, giving
  // "011".
  SetActive(children, true, 2);
  EXPECT_EQ(Switches(), "011");
  DestroyImmediate(children[1]);
  // Index -1 matches no entry, so all that still exist go off. The destroyed B stays in the list
  // as an empty reference and has to be skipped.
  SetActive(children, -1);
  EXPECT_EQ(Switches(), "0-0");
  SetActiveChildren(ui, true);
  EXPECT_EQ(Switches(), "1-1");
  ComponentExtempsion::ToggleActive(children[0]->GetTransform());
  EXPECT_EQ(Switches(), "0-1");
  // A is off at this point, so ReActive leaves an object on even when it was not on before.
  ReActive(children[0]);
  EXPECT_EQ(Switches(), "1-1");
  // This form takes the index as a position that must exist, unlike the form above, where -1
  // stands for none.
  EXPECT_THROW(SetActive(children, true, -1), OutOfRangeError);
}

TEST_F(SceneExtensions, CallbacksMayChangeWhatIsBeingWalked) {
  // Switching A off replaces the vector during the walk over it. Nine entries do not fit the old
  // storage of three, so iterators or references kept by the helper would dangle. That UI ends up
  // off shows the walk went on with the new entries.
  children[0]->AddComponent<Probe>()->onDisable = [this] { children = std::vector(9, ui); };
  SceneObjectExtension::SetActive(children, false);
  EXPECT_FALSE(ui->IsActiveSelf());

  ui->SetActive(true);
  // Panel is looked up by path because the list now holds nine references to UI. Destroying Panel
  // also destroys its sibling B, so a child count or index taken before that step no longer holds.
  Find("UI/Panel")->AddComponent<Probe>()->onDisable = [] { DestroyImmediate(Find("UI/B")); };
  TransformExtension::DestroyChildrenImmediate(ui->GetTransform());
  EXPECT_EQ(ui->GetTransform()->ChildCount(), 0);
}

TEST_F(SceneExtensions, SwitchingGoesOnAfterAnObjectDestroysItself) {
  // A destroys itself while it is being switched off. B is turned on beforehand so that its "0"
  // afterwards proves the walk got past A.
  children[0]->AddComponent<Probe>()->onDisable = [this] { DestroyImmediate(children[0]); };
  children[1]->SetActive(true);
  SceneObjectExtension::SetActiveChildren(ui, false);
  EXPECT_EQ(Switches(), "-00");

  // ReActive switches the object off and then on. Here the object is gone after the first half,
  // and the second half has to cope with that.
  ui->AddComponent<Probe>()->onDisable = [this] { DestroyImmediate(ui); };
  SceneObjectExtension::ReActive(ui);
  EXPECT_FALSE(ui);
}

TEST_F(SceneExtensions, ACloneUnderAParentHasAScaleOfOne) {
  using SceneObjectExtension::InstantiateEx;
  // A scale other than one on the source tells the two cases apart: a clone under a parent is set
  // to one, while a clone without a parent keeps 2.
  children[0]->GetTransform()->SetLocalScale({2, 2, 2});
  ui->GetTransform()->SetPosition({10, 0, 0});
  // The position counts from the parent: UI stands at x = 10, so a local 1 gives 11 in the world.
  const auto under = InstantiateEx(children[0], ui, {1, 0, 0}, {}, "Copy")->GetTransform();
  EXPECT_EQ(TransformExtension::Path(under), "UI/Copy");
  EXPECT_TRUE(Near(under->Position(), {11, 0, 0}));
  EXPECT_EQ(under->LocalScale(), Vector3::One());

  const auto free = InstantiateEx(children[0], nullptr, {1, 0, 0}, {})->GetTransform();
  EXPECT_EQ(free->Name(), "A (clone)");
  EXPECT_EQ(free->LocalScale().x, 2);
  // Copying takes over the parent and the place among the siblings too. Copy stood at index 3
  // behind A, B and Panel, and the free clone now has that index.
  TransformExtension::CopyFrom(free, under);
  EXPECT_EQ(TransformExtension::PathAndSibiling(free), "0.UI/3.A (clone)");
  EXPECT_EQ(TransformExtension::GetTransformData(free), TransformData(under));
  // The clone goes to the world origin but stays under UI at x = 10, hence the local x of -10.
  TransformExtension::ResetWorld(free);
  EXPECT_TRUE(Near(free->LocalPosition(), {-10, 0, 0}));
}

TEST_F(SceneExtensions, FindAndNameTransforms) {
  using namespace TransformExtension;
  const Ref<Transform> root = At("UI"), button = At("UI/Panel/Button");
  EXPECT_EQ(PathAndScene(button), "[First] UI/Panel/Button");
  // Each step carries its index among its siblings: Panel is third under UI, and Button comes
  // second after Title.
  EXPECT_EQ(PathAndSibiling(button), "0.UI/2.Panel/1.Button");
  EXPECT_EQ(FindChildDeep(root, "Button"), At("UI/A/Button"));
  // The search covers what lies below the starting transform and not the start itself.
  EXPECT_FALSE(FindChildDeep(root, "UI"));
  // The tag goes to the root, B and A's Button at once. The root is not a candidate, and the
  // Button is returned although B sits one level higher.
  ui->tag = children[1]->tag = Find("UI/A/Button")->tag = "t";
  EXPECT_EQ(FindChildTag(root, "t"), At("UI/A/Button"));
  // The second argument is the supposed ancestor. It may be several levels up, and null counts as
  // an ancestor even of a root, but a transform is not its own parent.
  EXPECT_TRUE(IsParent(button, root) && IsParent(root, nullptr));
  EXPECT_FALSE(IsParent(root, root) || IsParent(button, At("UI/A")));

  // The first step of a longer path is not compared, so "Anything/B" finds B under UI. A single
  // name is looked up among the roots, which is why plain "B" finds nothing.
  EXPECT_EQ(ComponentHelper::FindIncludeInactive("Anything/B"), children[1]);
  EXPECT_EQ(ComponentHelper::FindIncludeInactive("UI"), ui);
  EXPECT_FALSE(ComponentHelper::FindIncludeInactive("B"));
}

TEST_F(SceneExtensions, TakeFormsCacheALookUp) {
  using namespace ComponentExtempsion;
  Ref<Probe> cached;
  const Ref<Probe> own = TakeComponentOrAdd(ui, cached),
                   asleep = GetComponentOrAdd<Probe>(children[1]);
  EXPECT_EQ(GetComponentOrAdd<Probe>(ui->GetTransform()), own);
  // B has a Probe of its own, yet the filled cache wins and no look-up takes place.
  EXPECT_EQ(TakeComponentOnlyEmpty(children[1], cached), own);
  EXPECT_EQ(TakeComponentInParent(children[1], cached), own);
  // Here the live cached value does not decide the result. B is inactive and its Probe is left out
  // by default, so the answer is empty.
  EXPECT_FALSE(TakeComponentInChildren(children[1], cached));

  // The list starts with an entry that must not survive, which shows that each call replaces the
  // contents instead of adding to them.
  std::vector<Ref<Probe>> list{asleep};
  EXPECT_THAT(TakeComponentsInChildren(ui, list), ElementsAre(own));
  EXPECT_THAT(TakeComponentsInParent(asleep, list, Inactive::Include), ElementsAre(asleep, own));
  EXPECT_THAT(TakeComponents(asleep, list), ElementsAre(asleep));
  // The list forms count inactive objects by default, whereas the Take form above needed
  // Inactive::Include for that.
  EXPECT_THAT(GetComponentsInChildrenList<Probe>(ui), ElementsAre(own, asleep));
  EXPECT_THAT(GetComponentsInParentList<Probe>(asleep), ElementsAre(asleep, own));

  cached = own;
  // Starting from own, the call takes own as well but passes over the inactive B. A frame is run
  // before the result is read, and the cache then refers to a destroyed component, which counts as
  // empty and leads to a new look-up.
  DestroyChildren<Probe>(own, Inactive::Skip);
  RunFrame();
  EXPECT_THAT(GetComponentsList<Probe>(ui), ElementsAre());
  EXPECT_EQ(TakeComponentOnlyEmpty(children[1], cached), asleep);
}

TEST_F(SceneExtensions, OnlyEnablingReachesInactiveChildren) {
  const auto awake = children[0]->AddComponent<MeshRenderer>();
  const auto asleep = children[1]->AddComponent<MeshRenderer>();
  // Switching off passes over inactive objects, so the renderer on B stays enabled.
  ComponentExtempsion::SetEnableChildrenRenderer<Renderer>(ui->GetTransform(), false);
  EXPECT_TRUE(!awake->IsEnabled() && asleep->IsEnabled());
  // The renderer on B is switched off by hand, since otherwise the next call would have nothing to
  // change there and the final check would prove nothing.
  ComponentExtempsion::ToggleEnable(asleep);
  ComponentExtempsion::SetEnableChildren<Behaviour>(ui->GetTransform(), true);
  EXPECT_TRUE(awake->IsEnabled() && asleep->IsEnabled());
}

TEST_F(SceneExtensions, SearchesCoverThePersistentSceneButNotHiddenRoots) {
  using namespace ComponentHelper;
  // The capture has to start before the first search, because the searches log the making of a
  // helper object. The list of lines checked below shows that three searches make it once.
  tests::LogCapture log(SLogType::Debug);
  const Ref<Probe> asleep = children[1]->AddComponent<Probe>();
  const Ref<Probe> kept = NewObject("Kept")->AddComponent<Probe>();
  kept->GetSceneObject()->KeepAcrossLoads();
  // By default inactive objects count, and results from the loaded scene come ahead of those from
  // the persistent one.
  EXPECT_THAT(FindObjectsOfTypeFromRoots<Probe>(), ElementsAre(asleep, kept));
  kept->GetSceneObject()->hideFlags = HideFlags::HideInHierarchy;
  EXPECT_THAT(FindObjectsOfTypeFromRoots<Probe>(), ElementsAre(asleep));
  EXPECT_THAT(FindObjectsOfTypeFromRoots<Probe>(Inactive::Skip, HiddenRoots::Include),
              ElementsAre(kept));
  EXPECT_THAT(log.Take(), ElementsAre("Debug|SLog|Create SceneObject DontDestroyChecker"));

  const Ref<SceneObject> spared = NewObject("Spared");
  // The predicate answers true for a root that is to go. It would accept Kept too, but that root
  // is hidden and is left alone.
  DestroyAllSceneObjects([&](const auto& root) { return root != spared; });
  EXPECT_TRUE(!ui && spared && kept);
}

TEST_F(SceneExtensions, EachKindOfObjectHasOneSwitch) {
  using namespace EngineObjectExtension;
  const Ref<CanvasGroup> group = ui->AddComponent<CanvasGroup>();
  const Ref<Probe> probe = ui->AddComponent<Probe>();
  // The mix covers components, a scene object and a transform, all passed through the common base
  // type, so the helper must find the right switch from the object's actual type.
  for (const Ref<EngineObject>& object : std::vector<Ref<EngineObject>>{
           group, probe, ui->AddComponent<MeshRenderer>(), ui->AddComponent<Cloth>(),
           ui->AddComponent<DetailGroup>(), children[0], At("UI/Panel")}) {
    EXPECT_TRUE(IsComplexActiveSelf(object));
    SetComplexActiveSelf(object, false);
    EXPECT_FALSE(IsComplexActiveSelf(object));
  }
  // For a CanvasGroup the switch is whether it can be interacted with; its enabled state stays as
  // it was.
  EXPECT_TRUE(group->IsEnabled() && !group->IsInteractable() && !probe->IsEnabled());
  // A was switched directly and Panel through its transform, while B was off from the start.
  EXPECT_EQ(Switches(), "000");
  SetComplexActiveSelf(nullptr, true);
  // A MeshFilter has no switch, and such an object reads as off.
  EXPECT_FALSE(IsComplexActiveSelf(ui->AddComponent<MeshFilter>()));
}

TEST_F(SceneExtensions, SetTextsNeedsEveryLabel) {
  const auto label = NewObject("Label", ui, TransformKind::Rect)->AddComponent<Text>();
  // Labels are written in order, so the first already has the text when the missing second one
  // raises the error.
  EXPECT_THROW(UIExtension::SetTexts({label, nullptr}, "안녕"), NullReferenceError);
  EXPECT_EQ(label->GetText(), "안녕");
}

class WaitsInFrames : public tests::EngineTest {
 protected:
  /// How many frames of 0.125 s pass until the fiber has ended.
  int FramesFor(Fiber fiber) {
    const FiberHandle handle =
        NewObject("Runner")->AddComponent<Probe>()->StartFiber(std::move(fiber));
    int frames = 0;
    // The limit of 100 frames keeps a fiber that never ends from hanging the test run; the count
    // then shows up as a failed comparison.
    for (; handle.IsRunning() && frames < 100; ++frames) RunFrame(0.125);
    return frames;
  }

  static Fiber Until(float duration, float conditionTime) {
    // The end is an absolute time taken once the fiber body runs. The wait object is a local of
    // the coroutine and so lives on in its frame while the fiber is suspended.
    const float end = Time::Now() + conditionTime;
    WaitSecondsConditinal wait(duration, [end] { return Time::Now() >= end; });
    co_yield wait;
  }
};

TEST(Waits, TimesAreCutDownToHundredths) {
  // Negative times and NaN are raised to 0.01. The float nearest 0.53 lies slightly below it, so
  // cutting gives 52 hundredths and not 53. The time of 12.345 passes through uncut.
  const std::pair<float, float> cases[] = {{-1, 0.01f},    {0.019f, 0.01f}, {NAN, 0.01f},
                                           {0.53f, 0.52f}, {10, 10},        {12.345f, 12.345f}};
  for (const auto& [time, waited] : cases) EXPECT_FLOAT_EQ(Waits::Wait(time).seconds, waited);
  EXPECT_FLOAT_EQ(Waits::Wait(3).seconds, 3);
  // In hundredths this is 3,000,000,000, more than a 32-bit int holds, so a long time must not go
  // through such a count.
  EXPECT_EQ(Waits::Wait(30'000'000).seconds, 3e7f);
}

TEST_F(WaitsInFrames, RoutinesTakeTheirFrames) {
  // A count below one still costs one frame.
  EXPECT_EQ(FramesFor(Waits::Frame(-2)), 1);
  EXPECT_EQ(FramesFor(Waits::Frame(3)), 3);
  EXPECT_EQ(FramesFor(Waits::WaitLoop(0.15f)), 2);
  EXPECT_EQ(FramesFor(Waits::WaitLoop(0.29f)), 2);
  // One second takes ten frames here, not the eight that frames of 0.125 s would fill, so the loop
  // does not simply wait for the total.
  EXPECT_EQ(FramesFor(Waits::WaitLoop(1)), 10);
  // Both the duration and the condition must be met. The condition holds after 2 frames, yet the
  // wait lasts until the second has passed; below, the second is over long before the condition
  // holds at 3 / 0.125 = 24 frames.
  EXPECT_EQ(FramesFor(Until(1, 0.25f)), 9);
  EXPECT_EQ(FramesFor(Until(1, 3)), 24);
  // Scaled time stands still from here on, so the waits that depend on it are measured first.
  // Unscaled waits go on: 0.5 / 0.125 gives 4 frames.
  Time::SetScale(0);
  EXPECT_EQ(FramesFor(Waits::UnscaledWait(0)), 0);
  EXPECT_EQ(FramesFor(Waits::UnscaledWait(0.5f)), 4);
  EXPECT_THROW(WaitSecondsConditinal(1, nullptr).KeepWaiting(), NullReferenceError);
}

class TextureExtensions : public tests::EngineTest, RenderDevice {
 protected:
  static constexpr Color32 kWhite{255, 255, 255, 255};

  /// Row by row from the bottom, with "#" for white.
  static std::string Drawing(const Ref<Texture2D>& texture) {
    std::string text;
    for (int at = 0; const Color32 pixel : texture->Pixels()) {
      // A space goes before each pixel that starts a new row, except the very first, so a texture
      // of 5 by 3 gives three groups of five.
      text.append(at > 0 && at % texture->Width() == 0 ? " " : "")
          .append(pixel == kWhite ? "#" : ".");
      ++at;
    }
    return text;
  }

 private:
  void Present(const DrawList&) override {}
  void Draw(const DrawList&, RenderTarget&) override {}
  // Reports white everywhere, so a pixel of another colour in a result must come from padding.
  std::vector<Color32> ReadPixels(RenderTarget& target) override {
    return std::vector(target.Width() * target.Height(), kWhite);
  }

  // Registers this fixture as the render device. As a member it is destroyed before the base
  // classes, so the registration ends while the device still exists.
  ServiceScope<RenderDevice> device_{*this};
};

TEST_F(TextureExtensions, ALineStopsBeforeItsEnd) {
  // The start is drawn and the end is not: 0 to 4 fills x = 0 to 3. The fourth case runs backwards
  // and leaves out its end at the origin. The last starts at y = -2 and ends at y = 4, and just
  // the part inside the three rows appears.
  const std::pair<std::array<int, 4>, const char*> cases[] = {{{0, 0, 4, 0}, "####. ..... ....."},
                                                              {{0, 0, 3, 3}, "#.... .#... ..#.."},
                                                              {{2, 2, 3, 2}, "..... ..... ..#.."},
                                                              {{4, 2, 0, 0}, ".#... ..##. ....#"},
                                                              {{1, -2, 2, 4}, ".#... ..#.. ..#.."}};
  const auto texture = MakeAsset<Texture2D>(5, 3);
  for (const auto& [ends, drawing] : cases) {
    // The texture is shared by the cases, so the previous line has to be wiped first.
    Texture2DExtension::FillColor(texture, Color::Black());
    Texture2DExtension::DrawLine(texture, ends[0], ends[1], ends[2], ends[3], Color::White());
    EXPECT_EQ(Drawing(texture), drawing);
  }
}

TEST_F(TextureExtensions, ReadBackPadsAndReusesATextureThatFits) {
  using namespace RenderTextureExtensions;
  const auto target = MakeAsset<RenderTarget>(2, 1);
  RenderTarget::SetActive(target);
  // A padding of 1 on each side turns the 2 by 1 target into a texture of 4 by 3, with the two
  // white pixels in the middle row.
  const Ref<Texture2D> texture = ToTexture(target, nullptr, 1);
  EXPECT_EQ(Drawing(texture), ".... .##. ....");
  EXPECT_EQ(texture->Format(), TextureFormat::ARGB32);
  // The target made active above is not active any more after the read.
  EXPECT_FALSE(RenderTarget::Active());

  const std::uint64_t revision = texture->Revision();
  EXPECT_EQ(ToTexture(target, texture, 1), texture);
  // The same texture came back, so a higher revision is what shows that its pixels were written
  // again.
  EXPECT_GT(texture->Revision(), revision);
  // Without padding the result needs 2 by 1 pixels, and the 4 by 3 texture does not fit.
  EXPECT_NE(ToTexture(target, texture), texture);
  // The texture format follows that of the target, so a half-float target gives a different format
  // even at the same size.
  const auto half = MakeAsset<RenderTarget>(2, 1, RenderTargetFormat::ARGBHalf);
  EXPECT_EQ(ToTexture(half, texture, 1)->Format(), TextureFormat::ARGB4444);
  // Two pixels of four channels make eight bytes, so the encoded picture has no padding.
  EXPECT_EQ(DecodePicture(EncodePNG(target)).rgba, std::vector<std::uint8_t>(8, 255));
}

}  // namespace
}  // namespace ZAvedureve
