/*
 * Checks the shortcuts that fade and tint scene objects, renderers, materials, meshes, images and
 * canvas groups. A duration of 0 applies the end value during the call, so those results are read
 * without a frame. Longer tweens are mostly set to a point by `Update`, whose argument is progress
 * from 0 to 1. The `STween` functions look for a visual on an object, while `twnAlpha` and
 * `twnColor` take the visual itself.
 */
#include "framework/tween_shortcuts/color_shortcuts.h"
#include "platform/ui/image.h"
#include "tests/support/engine_test.h"
#include "tests/support/near.h"

namespace tests {

using platform::CanvasGroup;
using platform::Color;
using platform::Color32;
using platform::Image;
using platform::MakeAsset;
using platform::Material;
using platform::Mesh;
using platform::MeshFilter;
using platform::MeshRenderer;
using platform::Ref;
using platform::Renderer;
using platform::SceneObject;
using platform::ToColor;
using platform::TransformKind;

namespace {

using namespace ZAvedureve;
using STween::STweenException;
using STweenColorExtension::twnAlpha, STweenColorExtension::twnColor;

using ColorShortcutTest = EngineTest;

constexpr Color kRed{1, 0, 0, 1};

// Components are added in reverse order of precedence, so each new one takes over from the last
// while the earlier ones must keep their values.
TEST_F(ColorShortcutTest, AnObjectIsReachedThroughItsRendererThenItsGroupThenItsGraphic) {
  const auto object = NewObject("Panel", nullptr, TransformKind::Rect);
  const auto image = object->AddComponent<Image>();
  STween::alpha(object, 0.5f, 0);
  EXPECT_EQ(image->GetColor(), (Color{1, 1, 1, 0.5f}));

  const auto group = object->AddComponent<CanvasGroup>();
  // Halfway from 0.2 to 0.6 is 0.4. The group takes the fade but has no colour, so the tint on the
  // next line passes on to the image.
  STween::alpha(object->GetTransform(), 0.2f, 0.6f, 1)->Update(0.5f);
  STween::color(object, kRed, 0);
  EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
  EXPECT_EQ(image->GetColor(), kRed);

  const auto shared = MakeAsset<Material>();
  const auto renderer = object->AddComponent<MeshRenderer>();
  renderer->material = shared;
  // Half of black to green is {0, 0.5, 0, 1}, and the fade then changes only alpha to 0.25. The
  // shared asset stays white because the renderer's material is changed as its own copy.
  STween::color(object->GetTransform(), Color::Black(), {0, 1, 0, 1}, 1).Update(0.5f);
  STween::alpha(object, 0.25f, 0);
  EXPECT_EQ(renderer->material->color, (Color{0, 0.5f, 0, 0.25f}));
  EXPECT_EQ(shared->color, Color::White());
  EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
  EXPECT_EQ(image->GetColor(), kRed);
}

TEST_F(ColorShortcutTest, EveryKindOfVisualFadesAndTintsInBothForms) {
  const auto object = NewObject("Visual");
  const auto renderer = object->AddComponent<MeshRenderer>();
  renderer->material = MakeAsset<Material>();
  const auto filter = object->AddComponent<MeshFilter>();
  // With two vertices, `back()` shows that the colour reaches more than the first one.
  const auto newMesh = [this] {
    const auto mesh = MakeAsset<Mesh>();
    mesh->positions.resize(2);
    mesh->colors.resize(2);
    return mesh;
  };
  filter->mesh = newMesh();
  const auto mesh = newMesh();
  const auto material = MakeAsset<Material>();
  const auto image = NewObject("Image", nullptr, TransformKind::Rect)->AddComponent<Image>();

  // The steps build on each other: each fade must keep the red, green and blue left by the tint
  // before it. The 0.01 tolerance allows for meshes storing bytes, where 0.5 becomes 128/255,
  // about 0.502. No frame runs, so unfinished tweens don't disturb later steps.
  const auto check = [](const auto& target, const auto& colorOf) {
    twnColor(target, kRed, 0);
    EXPECT_TRUE(Near(colorOf(), kRed));
    twnAlpha(target, 0.5f, 0);
    EXPECT_TRUE(Near(colorOf(), {1, 0, 0, 0.5f}, 0.01f));
    twnColor(target, Color::Black(), {0, 0, 1, 1}, 1).Update(0.5f);
    EXPECT_TRUE(Near(colorOf(), {0, 0, 0.5f, 1}, 0.01f));
    twnAlpha(target, 0, 1, 1).Update(0.25f);
    EXPECT_TRUE(Near(colorOf(), {0, 0, 0.5f, 0.25f}, 0.01f));
  };
  // The getter goes through the renderer each time, because tinting can swap the material for a
  // copy.
  check(renderer, [&] { return renderer->material->color; });
  check(material, [&] { return material->color; });
  check(filter, [&] { return ToColor(filter->mesh->colors.back()); });
  check(mesh, [&] { return ToColor(mesh->colors.back()); });
  check(image, [&] { return image->GetColor(); });

  const auto group = image->GetSceneObject()->AddComponent<CanvasGroup>();
  twnAlpha(group, 0.5f, 0);
  EXPECT_EQ(group->Alpha(), 0.5f);
  twnAlpha(group, 0, 1, 1).Update(0.25f);
  EXPECT_EQ(group->Alpha(), 0.25f);
}

TEST_F(ColorShortcutTest, AFadeKeepsTheColourThatItFirstRead) {
  const auto image = NewObject("Image", nullptr, TransformKind::Rect)->AddComponent<Image>();
  twnColor(image, kRed, 0);
  twnAlpha(image, 0, 1);
  // This frame lets the fade read red before the image turns white. The later frame writes red
  // with alpha 0, overwriting the white.
  RunFrame();
  image->SetColor(Color::White());
  RunFrame(2);
  EXPECT_EQ(image->GetColor(), (Color{1, 0, 0, 0}));
}

TEST_F(ColorShortcutTest, AMeshTakesOneColourStartingFromItsFirstVertex) {
  const auto shared = MakeAsset<Mesh>();
  shared->positions.resize(2);
  shared->colors = {{255, 0, 0, 255}, {0, 255, 0, 255}};
  const auto filter = NewObject("Mesh")->AddComponent<MeshFilter>();
  filter->mesh = shared;

  twnAlpha(filter, 0, 0);
  EXPECT_EQ(filter->mesh->colors, std::vector(2, Color32{255, 0, 0, 0}));
  // Starts from the first vertex, red with alpha 255, so the filter's fade left the shared mesh
  // untouched. Halfway to blue, 127.5 rounds to 128.
  twnColor(shared, {0, 0, 1, 1}, 1).Update(0.5f);
  EXPECT_EQ(shared->colors, std::vector(2, Color32{128, 0, 128, 255}));
}

TEST_F(ColorShortcutTest, WithNothingToTweenAFadeGivesNullAndATintAnError) {
  const auto gone = NewObject("Gone");
  DestroyImmediate(gone);
  // Covers an object without visuals, a destroyed one and a null reference. A fade returns a
  // pointer and can answer null; a tint returns a reference and has to throw.
  for (const Ref<SceneObject>& object : {NewObject("Bare"), gone, Ref<SceneObject>()}) {
    EXPECT_EQ(STween::alpha(object, 1, 1), nullptr);
    EXPECT_THROW(STween::color(object, kRed, 1), STweenException);
  }
  EXPECT_THROW(twnAlpha(Ref<MeshFilter>(), 1, 1), STweenException);
  EXPECT_THROW(twnColor(Ref<Renderer>(), kRed, 1), STweenException);
  EXPECT_EQ(STween::PlayCount(), 0);
}

}  // namespace
}  // namespace tests
