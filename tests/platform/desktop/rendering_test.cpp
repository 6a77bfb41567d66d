/*
 * Checks rendering by reading back pixels and comparing them with values worked out by hand. Some
 * tests load a scene and look at the window, which is 405 by 720 pixels; others fill a draw list
 * and draw it into a small target of 40 by 20. In both, rectangles and pixel positions count from
 * the lower left. The draw list keeps its contents after drawing, so a test that wants a fresh one
 * must reset it.
 */
#include "platform/graphics/frame_renderer.h"
#include "platform/graphics/render_device.h"
#include "tests/window/window_test.h"

namespace tests {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color32 kWhite{255, 255, 255, 255}, kClear{};

// Pixels run row by row from the bottom. Apply is what makes a later change to them visible on the
// screen.
Ref<Texture2D> TextureOf(int width, int height, std::vector<Color32> pixels) {
  const Ref<Texture2D> texture = MakeAsset<Texture2D>(width, height);
  texture->SetPixels(std::move(pixels));
  texture->Apply();
  return texture;
}

Ref<Material> MaterialOf(std::string source) {
  const Ref<Material> material = MakeAsset<Material>();
  material->shader = MakeAsset<Shader>();
  material->shader->source = std::move(source);
  return material;
}

class RenderingTest : public WindowTest {
 protected:
  // The list takes its size from the target, so `target` must stay declared before `list`. The
  // clear colour makes each drawing start from transparent pixels.
  RenderingTest() { list.Reset(target->Size(), Color::Clear()); }

  Ref<Texture2D> ReadTarget() {
    const Ref<Texture2D> picture = MakeAsset<Texture2D>(target->Width(), target->Height());
    // Reading works on the active target, and this one stays active afterwards.
    RenderTarget::SetActive(target);
    picture->ReadActiveTarget(0, 0);
    SaveForViewing(*picture);
    return picture;
  }

  Ref<Texture2D> DrawAndRead() {
    Service<RenderDevice>::Get().Draw(list, *target);
    return ReadTarget();
  }

  /// The camera shows 100 pixels to a unit. A red unit square stands before a larger green one.
  void LoadSquares() {
    // An orthographic size of 3.6 is half the height, so 7.2 units fill 720 pixels. The camera's
    // offset of 0.025 cancels the half pixel of the odd width: 202.5 + 97.5 = 300, which puts the
    // square's centre and edges on whole pixels.
    LoadScene(R"({
      "assets": {"square": {"type": "Mesh", "triangles": [0, 1, 2, 2, 3, 0],
        "positions": [[-0.5, -0.5, 0], [-0.5, 0.5, 0], [0.5, 0.5, 0], [0.5, -0.5, 0]],
        "textureCoordinates": [[0, 0], [0, 1], [1, 1], [1, 0]]}},
      "objects": [
        {"name": "Camera", "transform": {"localPosition": [0.025, 0, -10]}, "components": [
          {"type": "Camera", "orthographic": true, "orthographicSize": 3.6,
           "backgroundColor": "#0000FF"}]},
        {"name": "Near", "transform": {"localPosition": [1, 2, 0]}, "components": [
          {"type": "MeshFilter", "mesh": "@square"},
          {"type": "MeshRenderer", "material": {"type": "Material", "color": "#FF0000"}}]},
        {"name": "Far", "transform": {"localPosition": [1, 2, 10], "localScale": [2, 2, 1]},
         "components": [
          {"type": "MeshFilter", "mesh": "@square"},
          {"type": "MeshRenderer", "material": {"type": "Material", "color": "#00FF00"}}]}]})");
  }

  Ref<RenderTarget> target = MakeAsset<RenderTarget>(40, 20);
  DrawList list;
};

TEST_F(RenderingTest, ACameraShowsMeshesInDepthAndPerspective) {
  LoadSquares();
  Ref<Texture2D> screen = Look();
  EXPECT_EQ(screen->Size(), (Vector2Int{405, 720}));
  EXPECT_THAT(PixelAt(screen, 5, 5), LooksLike(kBlue));
  EXPECT_EQ(ExtentOf(screen, LooksLike(kRed)), (Rect{250, 510, 100, 100}));
  EXPECT_EQ(ExtentOf(screen, LooksLike(kGreen)), (Rect{200, 460, 200, 200}));

  // Turned, the far square's right half comes through the near one, though its centre is behind.
  const Ref<Transform> far = Find("Far")->GetTransform();
  // The far square's centre lies 0.01 behind the near one. After the turn its right half leans
  // towards the camera: a quarter unit right of the centre it is about 0.24 in front, and the same
  // distance left it is about 0.26 behind. Sorting whole objects could not give both results, only
  // a depth test at each pixel can.
  far->SetPositionAndRotation({1, 2, 0.01f}, Quaternion::FromEuler({0, 45, 0}));
  screen = Look();
  EXPECT_THAT(PixelAt(screen, 275, 560), LooksLike(kRed));
  EXPECT_THAT(PixelAt(screen, 325, 560), LooksLike(kGreen));

  // At 90 degrees the view is 20 units high where the near square stands.
  far->GetSceneObject()->SetActive(false);
  const Ref<Camera> camera = Find("Camera")->GetComponent<Camera>();
  camera->orthographic = false;
  camera->fieldOfView = 90;
  // 720 pixels over 20 units make 36 to a unit. The square's left edge falls at 219.6 and its
  // right edge at 255.6, which cover pixels 220 to 255.
  EXPECT_EQ(ExtentOf(Look(), LooksLike(kRed)), (Rect{220, 414, 36, 36}));
}

TEST_F(RenderingTest, TheBuiltInShadersDifferInWhatTheyTakeFromAMaterial) {
  LoadSquares();
  const Ref<Material> material = Find("Near")->GetComponent<MeshRenderer>()->material;
  // The standard shader multiplies colour and texture: yellow times red is red, and yellow times
  // cyan is green. The unlit one takes the colour alone, so the whole square turns yellow.
  material->color = {1, 1, 0, 1};
  material->texture = TextureOf(1, 2, {kRed, {0, 255, 255, 255}});

  material->shader = Shader::Find("Standard");
  const Ref<Texture2D> screen = Look();
  EXPECT_THAT(PixelAt(screen, 300, 515), LooksLike(kRed));
  EXPECT_THAT(PixelAt(screen, 300, 605), LooksLike(kGreen));

  material->shader = Shader::Find("Unlit/Color");
  EXPECT_EQ(ExtentOf(Look(), LooksLike({255, 255, 0, 255})), (Rect{250, 510, 100, 100}));
  EXPECT_FALSE(Shader::Find("Other"));
}

TEST_F(RenderingTest, TranslucentLayersInATargetAddUpToTheRightColourAndAlpha) {
  list.AddRectangle({}, {0, 0, 20, 10}, {1, 0, 0, 0.5f});
  list.AddRectangle({TextureOf(1, 1, {{0, 0, 255, 128}})}, {10, 0, 20, 10});
  const Ref<Texture2D> picture = DrawAndRead();
  EXPECT_THAT(PixelAt(picture, 5, 5), LooksLike({255, 0, 0, 128}));
  // Blue at half alpha lies over red at half alpha. The alpha is 0.5 + 0.5 * 0.5 = 0.75, or about
  // 192. Red contributes 0.25 and blue 0.5, and dividing by 0.75 gives one third and two thirds,
  // 85 and 170.
  EXPECT_THAT(PixelAt(picture, 15, 5), LooksLike({85, 0, 170, 192}));
  EXPECT_THAT(PixelAt(picture, 25, 5), LooksLike({0, 0, 255, 128}));
  EXPECT_EQ(PixelAt(picture, 5, 15), kClear);

  // Without a background the picture stays.
  list.Reset(target->Size());
  list.AddRectangle({}, {0, 10, 40, 10});
  EXPECT_THAT(PixelAt(DrawAndRead(), 5, 5), LooksLike({255, 0, 0, 128}));
}

TEST_F(RenderingTest, AClipCutsItsOwnBatchAtTheNearestPixels) {
  const Rect all{0, 0, 40, 20};
  // The clip reaches past the target on the left and far above it, so it must be cut to the target
  // before it becomes whole pixels; 1e30 fits no integer. The edge at 2.6 rounds to 3, which
  // leaves 17 rows.
  list.AddRectangle({.clip = Rect{-5, 2.6f, 10, 1e30f}}, all, ToColor(kRed));
  list.AddRectangle({.clip = Rect{50, 0, 10, 10}}, all, ToColor(kBlue));
  // Green has no clip of its own and must not inherit one from the batches before it.
  list.AddRectangle({}, {20, 4, 4, 4}, ToColor(kGreen));

  const Ref<Texture2D> picture = DrawAndRead();
  EXPECT_EQ(ExtentOf(picture, LooksLike(kRed)), (Rect{0, 3, 5, 17}));
  EXPECT_EQ(ExtentOf(picture, LooksLike(kBlue)), Rect{});
  EXPECT_EQ(ExtentOf(picture, LooksLike(kGreen)), (Rect{20, 4, 4, 4}));
}

TEST_F(RenderingTest, APictureThatIsScaledDownIsAveragedWithoutDarkFringes) {
  // Every fourth column is drawn: red in the lower half, blue in the upper.
  constexpr int kWidth = 500, kHeight = 301;
  // The width is a multiple of 4, so each fourth pixel falls in the same columns in all rows. The
  // pixels between are transparent black.
  std::vector<Color32> stripes(kWidth * kHeight);
  for (int at = 0; at < kWidth * kHeight; at += 4) {
    stripes[at] = at / kWidth < kHeight / 2 ? kRed : kBlue;
  }
  // About 15 columns and 15 rows shrink into each pixel. A quarter of them is opaque, hence alpha
  // 64. The colour must stay at 255, because averaging without weighing by alpha would mix in the
  // black.
  list.AddRectangle({TextureOf(kWidth, kHeight, stripes)}, {0, 0, 33, 20});
  const Ref<Texture2D> picture = DrawAndRead();
  for (int x = 0; x < 33; ++x) {
    // The colours meet just below pixel row 10, so rows 8 and 11 each see one of them only.
    EXPECT_THAT(PixelAt(picture, x, 8), LooksLike({255, 0, 0, 64})) << x;
    EXPECT_THAT(PixelAt(picture, x, 11), LooksLike({0, 0, 255, 64})) << x;
  }
}

TEST_F(RenderingTest, CopyingRunsAShaderFileWithTheMaterialsProperties) {
  folder.Write("shift.glsl", R"(
    uniform float _Shift;
    uniform vec4 _Tint;
    vec4 Shade() { return vec4(_Tint.rgb, Sample(uv - vec2(_Shift, 0.0)).a); })");
  LoadScene(R"({"objects": [{"name": "Holder", "components": [
    {"type": "MeshRenderer", "material": {"type": "Material", "shader": "@shift.glsl"}}]}]})");
  const Ref<Material> material = Find("Holder")->GetComponent<MeshRenderer>()->material;
  // A shift of 0.25 is a quarter of the 40 pixels, so the rectangle moves from x = 4 to x = 14.
  material->SetFloat(Shader::PropertyId("_Shift"), 0.25f);
  material->SetColor(Shader::PropertyId("_Tint"), ToColor(kGreen));

  list.AddRectangle({}, {4, 2, 6, 5});
  DrawAndRead();
  const Ref<RenderTarget> source = std::exchange(target, MakeAsset<RenderTarget>(40, 20));
  // Red fills the target first. That it is clear at (5, 5) afterwards shows that a copy replaces
  // what was there and does not blend with it.
  CopyTexture(TextureOf(1, 1, {kRed}), target);
  CopyTexture(source, target, material);

  const Ref<Texture2D> picture = ReadTarget();
  EXPECT_EQ(ExtentOf(picture, LooksLike(kGreen)), (Rect{14, 2, 6, 5}));
  EXPECT_EQ(PixelAt(picture, 5, 5), kClear);
  EXPECT_THROW(CopyTexture(target, target), ArgumentError);
}

TEST_F(RenderingTest, AShaderThatDoesNotCompileIsReportedOnceAndLeftOut) {
  const Ref<Material> material = MaterialOf("vec4 Shade() { return nonsense; }");
  CopyTexture(TextureOf(1, 1, {kRed}), target, material);
  // The same broken material is used again and must not add a second error. The copy itself still
  // happens without the shader, so blue arrives.
  CopyTexture(TextureOf(1, 1, {kBlue}), target, material);
  EXPECT_THAT(console.TakeErrors(), ElementsAre(HasSubstr("nonsense")));
  EXPECT_THAT(PixelAt(ReadTarget(), 5, 5), LooksLike(kBlue));
}

TEST_F(RenderingTest, TexturesAreUploadedWhenAppliedAndFreedWhenNobodyHoldsThem) {
  LoadSquares();
  const Ref<Material> material = Find("Near")->GetComponent<MeshRenderer>()->material;
  material->color = Color::White();
  Step();
  // The baseline is taken after a frame with the untextured material, so that later counts differ
  // only by what the test adds.
  const std::size_t atFirst = host.TextureCount();

  Ref<Texture2D> texture = TextureOf(1, 1, {kRed});
  material->texture = texture;
  Step();
  // Without Apply the change stays in memory, and the screen goes on showing red.
  texture->SetPixel(0, 0, Color::White());
  EXPECT_THAT(PixelAt(Look(), 300, 560), LooksLike(kRed));
  texture->Apply();
  EXPECT_THAT(PixelAt(Look(), 300, 560), LooksLike(kWhite));

  // A new texture may well lie where the last one did.
  texture = nullptr;
  for (const Color32 color : {kRed, kBlue, kGreen}) {
    // The assignment drops the last hold on the previous texture. Its copy on the graphics side
    // must go too, or the count would grow with each round.
    material->texture = TextureOf(1, 1, {color});
    EXPECT_THAT(PixelAt(Look(), 300, 560), LooksLike(color));
    EXPECT_EQ(host.TextureCount(), atFirst + 1);
  }
  // Drawing makes sure the target has been used on the graphics side before it is destroyed.
  DrawAndRead();
  DestroyImmediate(target);
  Destroy(material->texture);
  Step();
  Step();
  EXPECT_EQ(host.TextureCount(), atFirst);
}

}  // namespace
}  // namespace tests
