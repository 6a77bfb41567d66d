/*
 * Loads small scenes written as JSON, draws them and checks the colour of pixels in the result. A
 * test calls LoadScene, then takes a picture with Look or reads the texture an outline component
 * keeps in tex. Single pixels, the extent of a colour, or one row turned into text are then
 * compared with sizes worked out from the scene. RegisterComponentTypes runs in the fixture's
 * constructor, before a test loads a scene that names its components by string.
 */
#include "framework/components/effects/performed_outline.h"
#include "framework/components/effects/text_offset.h"
#include "framework/components/types.h"
#include "platform/ui/raw_image.h"
#include "tests/window/window_test.h"

namespace ZAvedureve {

using platform::Color32;
using platform::RawImage;
using platform::Rect;
using platform::Ref;
using platform::Texture2D;

namespace {

using testing::Not;
using tests::ExtentOf;
using tests::LooksLike;
using tests::PixelAt;

constexpr Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

class DrawnEffectsTest : public tests::WindowTest {
 protected:
  DrawnEffectsTest() { RegisterComponentTypes(); }

  /// Across the middle row: '#' where it has the colour, '.' where it is clear.
  static std::string MiddleRow(const Ref<Texture2D>& picture, Color32 color) {
    // A pixel that is neither the colour nor nearly transparent becomes '?', so a wrong or
    // half-blended colour fails the string comparison instead of passing as clear.
    std::string row;
    for (int x = 0; x < picture->Width(); ++x) {
      const Color32 pixel = PixelAt(picture, x, picture->Height() / 2);
      row += LooksLike(color).Matches(pixel) ? '#' : pixel.a < 4 ? '.' : '?';
    }
    return row;
  }
};

TEST_F(DrawnEffectsTest, AQuadIsSweptAsByAClockHand) {
  LoadScene(R"({"objects": [
    {"transform": {"localPosition": [0, 0, -5]},
     "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 1}]},
    {"components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}, {"type": "ColorMaterial", "color": "#FF0000"},
      {"type": "QuadFiller", "m_FillMethod": "Radial360", "m_FillOrigin": 2, "m_FillAmount": 0.375}]}]})");
  const Ref<Texture2D> picture = Look();
  // Measured from the +y direction towards +x, a fill of 0.375 covers 135 degrees. (150, -130)
  // lies at about 131 degrees and (130, -150) at about 139, so these two bracket the moving edge;
  // (20, 150) and (-20, 150) bracket the start.
  const auto fromMiddle = [&](int x, int y) { return PixelAt(picture, 202 + x, 360 + y); };
  EXPECT_THAT(fromMiddle(20, 150), LooksLike(kRed));
  EXPECT_THAT(fromMiddle(150, -130), LooksLike(kRed));
  EXPECT_THAT(fromMiddle(130, -150), LooksLike(kBlack));
  EXPECT_THAT(fromMiddle(-20, 150), LooksLike(kBlack));
}

TEST_F(DrawnEffectsTest, ATextIsRevealedFromItsStart) {
  LoadScene(
      R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
    {"name": "Text", "rect": {"sizeDelta": [380, 80]}, "components": [
      {"type": "Text", "text": "타보커넥트", "fontSize": 60, "color": "#FFFFFF"}, {"type": "TextOffset"}]}]}]})");
  // The extent of the full text has to be taken before SetRange, as the later widths are fractions
  // of it.
  const Rect whole = ExtentOf(Look(), Not(LooksLike(kBlack)));
  Find("Canvas/Text")->GetComponent<Corvelle::TextOffset>()->SetRange(0.5f);
  const Ref<Texture2D> picture = Look();
  const Rect seen = ExtentOf(picture, Not(LooksLike(kBlack)));
  EXPECT_EQ(seen.x, whole.x);
  // Half of five characters is 2.5. Three of them show something, 3/5 = 0.6 of the width, but just
  // two are fully white, 2/5 = 0.4, so the third is drawn fainter.
  EXPECT_NEAR(seen.width / whole.width, 0.6f, 0.05f);
  EXPECT_NEAR(ExtentOf(picture, LooksLike({255, 255, 255, 255})).width / whole.width, 0.4f, 0.05f);
}

TEST_F(DrawnEffectsTest, OutlinesOfOneFrameEachHaveTheirOwnShapeColourAndWidth) {
  // They share a material, and a mesh stands where their cameras look.
  LoadScene(R"({
    "assets": {"thicken": {"type": "Material", "shader": "@)" TAVO_ASSET_FOLDER
            R"(/shaders/thicken.glsl"}},
    "objects": [
      {"transform": {"localPosition": [0, 0, 1], "localScale": [3, 3, 3]}, "components": [
        {"type": "MeshFilter"}, {"type": "MeshRenderer"}, {"type": "QuadFiller", "m_FillAmount": 1}]},
      {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}], "children": [
        {"name": "Box", "rect": {"sizeDelta": [16, 30], "anchoredPosition": [0, 200]}, "components": [
          {"type": "Image"}, {"type": "PerformedOutline", "mat": "@thicken", "color": "#FF0000", "stroke": 4}]},
        {"name": "Pair", "rect": {"sizeDelta": [40, 40], "anchoredPosition": [0, 100]},
         "components": [{"type": "RectDummy"},
                        {"type": "PerformedOutline", "mat": "@thicken", "color": "#00FF00", "stroke": 6}],
         "children": [{"rect": {"sizeDelta": [10, 20], "anchoredPosition": [-15, 0]}, "components": [{"type": "Image"}]}]},
        {"name": "Shown", "rect": {"sizeDelta": [306, 86]}, "components": [{"type": "RawImage"}]},
        {"name": "Word", "rect": {"sizeDelta": [300, 80]}, "components": [
          {"type": "Text", "text": "타보 Tavo", "fontSize": 60, "color": "#FFFFFF", "alignment": "MiddleCenter"},
          {"type": "PerformedOutline", "mat": "@thicken", "color": "#FF0000", "stroke": 6}]}]}]})");
  RunFrames(2);
  const auto outlineOf = [](const std::string& name) {
    return Find("Canvas/" + name)->GetComponent<PerformedOutline>()->tex;
  };
  // The stroke is centred on the shape's edge. Box is 16 wide with stroke 4, so the texture is 16
  // + 4 = 20 wide: 4 red, 16 - 4 = 12 clear, 4 red.
  EXPECT_EQ(MiddleRow(outlineOf("Box"), kRed), "####............####");
  EXPECT_EQ(MiddleRow(outlineOf("Pair"), kGreen), "######....######" + std::string(30, '.'));
  // Pair draws nothing itself; its outline follows the child, 10 by 20 at the left edge of a 40 by
  // 40 area. With stroke 6 the texture is 46 by 46 and the ring 16 by 26, which starts at x 0 and,
  // being centred, at y 23 - 13 = 10.
  EXPECT_EQ(ExtentOf(outlineOf("Pair"), LooksLike(kGreen)), (Rect{0, 10, 16, 26}));

  Find("Canvas/Shown")->GetComponent<RawImage>()->SetTexture(outlineOf("Word"));
  const Ref<Texture2D> picture = Look();
  const Rect border = ExtentOf(picture, LooksLike(kRed));
  EXPECT_GT(border.width, 200);
  EXPECT_NEAR(border.Center().y, 360, 10);
}

}  // namespace
}  // namespace ZAvedureve
