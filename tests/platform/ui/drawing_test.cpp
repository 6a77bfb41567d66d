#include "platform/scene/clone.h"
#include "platform/scene/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/mesh_modifier.h"
#include "platform/ui/raw_image.h"
#include "ui_test.h"

namespace platform {

using platform::Camera;
using platform::Canvas;
using platform::Color32;
using platform::FillMethod;
using platform::Length;
using platform::Mesh;
using platform::MeshBuilder;
using platform::MeshEffect;
using platform::OutOfRangeError;
using platform::RawImage;
using platform::Rect;
using platform::Ref;
using platform::RenderTarget;
using platform::Texture2D;
using platform::Vector2;
using platform::Vector3;
namespace {

using tests::BoxOf;
using tests::Near;

class Hook final : public MeshEffect {
 public:
  void ModifyMesh(MeshBuilder& mesh) override {
    ++calls;
    if (action) action(mesh);
  }

  int calls = 0;
  std::function<void(MeshBuilder&)> action;
};

/// The area of a mesh's triangles, each weighted by its mean opacity, and its centre.
std::pair<float, Vector2> Coverage(const MeshBuilder& mesh) {
  float total = 0;
  Vector3 moment;
  for (std::size_t at = 0; at < mesh.Triangles().size(); at += 3) {
    const auto corner = [&](int index) { return mesh.Vertices()[mesh.Triangles()[at + index]]; };
    const Vertex a = corner(0), b = corner(1), c = corner(2);
    const float opacity = static_cast<float>(a.color.a + b.color.a + c.color.a) / (3 * 255);
    const float area =
        opacity * Length(Cross(b.position - a.position, c.position - a.position)) / 2;
    total += area;
    moment += (a.position + b.position + c.position) / 3 * area;
  }
  return {total, total > 0 ? moment.XY() / total : Vector2()};
}

class Drawing : public tests::UiTest {
 protected:
  /// Of 200 x 100 units, with a sprite of 60 x 60 pixels on the right half of its texture.
  Ref<Image> ShowImage(const std::string& settings) {
    Show(
        R"({"name": "Image", "rect": {"sizeDelta": [200, 100]}, "components": [{"type": "Image", )" +
        settings + "}]}");
    const Ref<Sprite> sprite = Sprite::Create(MakeAsset<Texture2D>(120, 60));
    sprite->rect = {60, 0, 60, 60};
    sprite->border = {30, 15, 15, 15};
    Get<Image>("Image")->SetSprite(sprite);
    RunFrame();
    return Get<Image>("Image");
  }
};

TEST(Fills, ShowTheirShareFromTheirOrigin) {
  using enum FillMethod;
  constexpr float kThird = 1.0f / 3, kSixth = 1.0f / 6;
  const struct {
    Fill fill;
    int quads;
    Vector2 center;
  } cases[] = {
      {{Horizontal, 0}, 0, {}},
      {{Radial360, 1}, 1, {0.5f, 0.5f}},
      {{Horizontal, 0.5f, 0}, 1, {0.25f, 0.5f}},
      {{Vertical, 0.5f, 1}, 1, {0.5f, 0.75f}},
      {{Radial90, 0.5f, 0, true}, 1, {kThird, 1 - kThird}},
      {{Radial90, 0.5f, 0, false}, 1, {1 - kThird, kThird}},
      {{Radial90, 0.5f, 1, true}, 1, {1 - kThird, 1 - kThird}},
      {{Radial180, 0.25f, 0, true}, 1, {kSixth, kThird}},
      {{Radial180, 0.5f, 1, true}, 1, {0.5f, 0.75f}},
      {{Radial180, 0.5f, 3, false}, 1, {0.5f, 0.75f}},
      {{Radial360, 0.125f, 2, true}, 1, {0.5f + kSixth, 0.5f + kThird}},
      {{Radial360, 0.125f, 2, false}, 1, {0.5f - kSixth, 0.5f + kThird}},
      {{Radial360, 0.5f, 1, true}, 2, {0.5f, 0.25f}},
  };
  for (const auto& [fill, quads, center] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(fill.method) << " from " << fill.origin);
    MeshBuilder mesh;
    AddFilledQuad(mesh, kUnitRect, kUnitRect, {255, 255, 255, 255}, fill);
    EXPECT_EQ(mesh.VertexCount(), 4 * quads);
    EXPECT_NEAR(Coverage(mesh).first, fill.amount, 1e-4);
    EXPECT_TRUE(Near(Coverage(mesh).second, center));
    for (const Vertex& vertex : mesh.Vertices()) EXPECT_EQ(vertex.uv, vertex.position.XY());
  }

  MeshBuilder builder;
  AddFilledQuad(builder, kUnitRect, kUnitRect, {255, 255, 255, 255}, {Radial360, 0.3f});
  EXPECT_NEAR(Coverage(builder).first, 0.25f + std::tan(18 * kRadiansPerDegree) / 8, 1e-4);
  Mesh mesh;
  builder.WriteTo(mesh);
  EXPECT_THAT(mesh.triangles, testing::ElementsAre(0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4));
  EXPECT_THROW(builder.AddTriangle(0, 1, 8), OutOfRangeError);
}

TEST_F(Drawing, SlicedImagesKeepTheirBordersWhileTheyFit) {
  const Ref<Image> image = ShowImage(R"("kind": "Sliced", "pixelsPerUnit": 3)");
  const auto corner = [&] { return image->GetMesh().Vertices().first(4); };
  EXPECT_EQ(image->GetMesh().VertexCount(), 9 * 4);
  EXPECT_TRUE(Near(BoxOf(corner()), {-100, -50, 10, 5}));
  EXPECT_TRUE(Near(BoxOf(corner(), &Vertex::uv), {0.5f, 0, 0.25f, 0.25f}));

  Get("Image")->SetSizeDelta({200, 4});
  RunFrame();
  EXPECT_TRUE(Near(BoxOf(corner()), {-100, -2, 4, 2}));
}

TEST_F(Drawing, ImagesKeepTheirProportionsAndCanBeRound) {
  const Ref<Image> image = ShowImage(R"("fit": "Cover")");
  EXPECT_TRUE(Near(BoxOf(image->GetMesh().Vertices(), &Vertex::uv), {0.5f, 0.25f, 0.5f, 0.5f}));
  image->SetFit(ImageFit::Contain);
  RunFrame();
  EXPECT_TRUE(Near(BoxOf(image->GetMesh().Vertices()), {-50, -50, 100, 100}));

  image->SetCornerRadius(999);
  RunFrame();
  EXPECT_NEAR(Coverage(image->GetMesh()).first, kPi * 50 * 50, 40);
  EXPECT_TRUE(Near(BoxOf(image->GetMesh().Vertices(), &Vertex::uv), {0.5f, 0, 0.5f, 1}));

  image->SetKind(ImageKind::Filled);
  image->SetFillAmount(std::nanf(""));
  RunFrame();
  EXPECT_EQ(image->GetMesh().VertexCount(), 0);
}

TEST_F(Drawing, RawImagesRepeatAndMirrorTheirTexture) {
  Show(R"({"name": "Raw", "rect": {},
           "components": [{"type": "RawImage", "uvRect": [-0.5, 1, 2, -1]}]})");
  const auto vertices = Get<RawImage>("Raw")->GetMesh().Vertices();
  ASSERT_EQ(vertices.size(), 3 * 4);
  EXPECT_EQ(BoxOf(vertices), Get("Raw")->GetRect());
  EXPECT_EQ(BoxOf(vertices.first(4)), (Rect{-50, -50, 25, 100}));
  EXPECT_EQ(BoxOf(vertices.first(4), &Vertex::uv), (Rect{0.5f, 0, 0.5f, 1}));
  for (const Vertex& vertex : vertices) EXPECT_EQ(vertex.uv.y, vertex.position.y > 0 ? 0 : 1);
}

TEST_F(Drawing, CanvasesFollowTheScreenAndItsSafeArea) {
  Show(R"({"name": "Safe", "rect": {}, "components": [{"type": "SafeArea"}, {"type": "Image"}]})");
  Screen::Report({810, 1600}, {0, 40, 810, 1500});
  RunFrame();
  EXPECT_TRUE(Near(Get("Safe")->GetRect().Size(), {405, 750}));
  EXPECT_TRUE(Near(BoxOf(Drawn().Vertices()), {0, 40, 810, 1500}));
}

TEST_F(Drawing, GroupsFadeAndMasksClipWhatIsBelowThem) {
  Show(R"({"name": "Outer", "rect": {"sizeDelta": [105, 100]},
    "components": [{"type": "CanvasGroup", "alpha": 0.5}, {"type": "Mask"}],
    "children": [{"name": "Inner", "rect": {"sizeDelta": [105, 100], "anchoredPosition": [50, 0]},
      "components": [{"type": "CanvasGroup", "alpha": 0.5}, {"type": "Mask"}, {"type": "Image"}]}]})");
  ASSERT_EQ(Drawn().Batches().size(), 1);
  EXPECT_EQ(Drawn().Batches()[0].brush.clip, (Rect{200, 310, 55, 100}));
  EXPECT_EQ(Drawn().Vertices()[0].color.a, 64);

  Get<CanvasGroup>("Outer")->SetAlpha(0);
  RunFrame();
  EXPECT_TRUE(Drawn().Vertices().empty());
}

TEST_F(Drawing, MeshesAreBuiltOnlyWhenChangedAndInView) {
  Show(R"({"name": "View", "rect": {}, "components": [{"type": "Mask"}], "children": [
    {"name": "Image", "rect": {"anchoredPosition": [0, 150]}, "components": [{"type": "Image"}]}]})");
  const Ref<Hook> hook = Find("Canvas/View/Image")->AddComponent<Hook>();
  hook->action = [](MeshBuilder& mesh) { mesh.Vertices()[0].color = {1, 2, 3, 4}; };
  RunFrame();
  EXPECT_EQ(hook->calls, 0);
  EXPECT_TRUE(Drawn().Vertices().empty());

  for (const float y : {90.0f, 50.0f}) {
    Get("View/Image")->SetAnchoredPosition({0, y});
    RunFrame();
  }
  EXPECT_EQ(hook->calls, 1);
  EXPECT_EQ(Drawn().Vertices()[0].color, (Color32{1, 2, 3, 4}));
  hook->SetEnabled(false);
  RunFrames(2);
  EXPECT_EQ(hook->calls, 2);
}

TEST_F(Drawing, ALongListDrawsTheRowsInViewAndWhatSticksOutOfTheirNeighbours) {
  Show(R"({"name": "View", "rect": {}, "components": [{"type": "Mask"}], "children": [
    {"name": "List", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1]},
     "components": [{"type": "VerticalLayoutGroup", "controlsWidth": false, "controlsHeight": false}],
     "children": [{"name": "Row", "rect": {}, "components": [{"type": "Image"}], "children": [
       {"name": "Badge", "rect": {"sizeDelta": [10, 10], "anchoredPosition": [0, 120]},
        "components": [{"type": "Image", "color": "#FF0000"}]}]}]}]})");
  for (int row = 1; row < 200; ++row) Clone(Get("View/List/Row"), Get("View/List"));
  Get("View/List")->SetAnchoredPosition({0, 15'050});
  RunFrame();

  // Two rows, then the badge of the row below them.
  ASSERT_EQ(Drawn().Vertices().size(), 3 * 4);
  EXPECT_TRUE(Near(BoxOf(Drawn().Vertices().first(8)), {153, 260, 100, 200}));
  EXPECT_EQ(BoxOf(Drawn().Vertices().last(4)).Center().y, 330);
}

TEST_F(Drawing, AModifierMayMakeAndDestroyCanvases) {
  Show(R"({"name": "Image", "rect": {"sizeDelta": [40, 20]}, "components": [{"type": "Image"}],
           "children": [{"name": "Badge", "rect": {"sizeDelta": [10, 10], "anchoredPosition": [20, 10]}}]})");
  EXPECT_EQ(RelativeBounds(*Get("Image")).Size(), (Vector3{45, 25, 0}));

  const Ref<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  camera->target = MakeAsset<RenderTarget>(64, 32);
  Ref<Image> copy;
  Find("Canvas/Image")->AddComponent<Hook>()->action = [&](MeshBuilder&) {
    const auto canvas = NewObject("Other", nullptr, TransformKind::Rect)->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenCamera);
    canvas->SetCamera(camera);
    copy = Clone(Get<Image>("Image"), canvas->GetTransform());
    camera->Render();
    DestroyImmediate(Find("Canvas"));
  };
  RunFrames(2);
  EXPECT_EQ(ScreenBounds(*copy->GetTransform(), copy->GetRect()), (Rect{12, 6, 40, 20}));
  EXPECT_EQ(copy->GetMesh().VertexCount(), 4);
  EXPECT_TRUE(Drawn().Vertices().empty());
}

}  // namespace
}  // namespace platform
