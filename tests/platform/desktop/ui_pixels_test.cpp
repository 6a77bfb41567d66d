/*
 * Checks the interface by drawing a canvas and measuring what appears. Each test puts its elements
 * around the pixel (200, 400), loads them as a scene and finds the extent or colour of the result
 * in a picture of the screen. Expected rectangles follow from the sizes and offsets in the scene
 * text, with y counted up from the bottom. One test sends a canvas into a render target instead
 * and reads that back.
 */
#include "framework/core/texture_extensions.h"
#include "platform/scene/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "tests/window/window_test.h"

namespace tests {
namespace {

using namespace platform;
using testing::Not;

constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

class UiPixelsTest : public WindowTest {
 protected:
  /// The children are centred on the pixel corner (200, 400) of a black screen.
  void LoadCanvas(const std::string& children) {
    // `children` goes into the text as it is, so it must hold one or more JSON objects separated
    // by commas, without brackets around them.
    LoadScene(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
      "children": [{"name": "Page", "children": [)" +
              children + R"(],
        "rect": {"anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [200, 400]}}]}]})");
  }

  template <class T>
  static Ref<T> On(const std::string& path) {
    // The path starts below the page, so callers name their own elements only.
    return Find("Canvas/Page/" + path)->GetComponent<T>();
  }

  // The wide tolerance keeps faint antialiased edges out of the measured rectangle.
  Rect Ink() { return ExtentOf(Look(), Not(LooksLike(kBlack, 100))); }
};

TEST_F(UiPixelsTest, KoreanTextHasTheShapesOfItsLettersAndWraps) {
  LoadCanvas(R"({"name": "Label", "rect": {"sizeDelta": [200, 200]},
    "components": [{"type": "Text", "fontSize": 40}]})");
  const auto show = [&](std::string text) {
    On<Text>("Label")->SetText(std::move(text));
    return Ink();
  };

  // The box of a missing glyph would pass for neither vowel.
  const Rect flat = show("ㅡ"), upright = show("ㅣ");
  EXPECT_GT(flat.width, 5 * flat.height);
  EXPECT_GT(upright.height, 5 * upright.width);

  // This one is a bar below a ring, which shows that glyphs are the right way up.
  const Rect syllable = show("으");
  const Ref<Texture2D> screen = Look();
  const auto isInk = [&](Vector2 point) {
    return PixelAt(screen, static_cast<int>(point.x), static_cast<int>(point.y)).r > 128;
  };
  // The bar lies at the bottom and reaches the left edge of the box, so there is ink in the lower
  // left. The upper right corner lies beside the ring and is empty. Upside down, the bar would put
  // ink there.
  EXPECT_TRUE(isInk(syllable.Min() + Vector2{2, 1}));
  EXPECT_FALSE(isInk(syllable.Max() - Vector2{2, 2}));

  // The label spans x from 100 to 300 and y from 300 to 500, and its text starts at the upper
  // left. A word is about 150 wide, so two of them exceed the 200 available and the second moves
  // to its own line. The width stays that of one word.
  const Rect word = show("키오스크"), wrapped = show("키오스크 키오스크");
  EXPECT_NEAR(word.x, 100, 5);
  EXPECT_NEAR(word.Max().y, 500, 10);
  EXPECT_NEAR(word.width, 150, 10);
  EXPECT_NEAR(wrapped.width, word.width, 1);
  EXPECT_GT(wrapped.height, 2 * word.height);
}

TEST_F(UiPixelsTest, AFilledImageRevealsItsSprite) {
  LoadCanvas(R"({"name": "Bar", "rect": {"sizeDelta": [200, 200]},
    "components": [{"type": "Image", "kind": "Filled", "fillAmount": 0.75}]})");
  const Ref<Texture2D> halves = MakeAsset<Texture2D>(200, 1);
  for (int x = 0; x < 200; ++x) halves->SetPixel(x, 0, ToColor(x < 100 ? kRed : kGreen));
  const Ref<Image> bar = On<Image>("Bar");
  bar->SetSprite(Sprite::Create(halves));

  Ref<Texture2D> screen = Look();
  // Three quarters of 200 pixels reach from x = 100 to 250. The sprite changes colour at its
  // middle, x = 200, so 50 green columns show. Squeezing the sprite into the filled part would
  // move that border to 175.
  EXPECT_EQ(ExtentOf(screen, LooksLike(kRed)), (Rect{100, 300, 100, 200}));
  EXPECT_EQ(ExtentOf(screen, LooksLike(kGreen)), (Rect{200, 300, 50, 200}));

  // Clockwise from the top to half past four.
  bar->SetFillMethod(FillMethod::Radial360);
  bar->SetFillOrigin(2);
  // 0.375 of a circle is 135 degrees. The point (260, 350) lies 60 right of and 50 below the
  // centre, at about 130 degrees, and is filled. The point (250, 340) lies at about 140 degrees
  // and is not.
  bar->SetFillAmount(0.375f);
  screen = Look();
  EXPECT_EQ(ExtentOf(screen, LooksLike(kRed)), Rect{});
  EXPECT_EQ(PixelAt(screen, 210, 490), kGreen);
  EXPECT_EQ(PixelAt(screen, 260, 350), kGreen);
  EXPECT_EQ(PixelAt(screen, 250, 340), kBlack);
}

TEST_F(UiPixelsTest, AScrollViewShowsOnlyWhatIsInsideAndFollowsTheFinger) {
  LoadCanvas(R"({"name": "View", "rect": {"sizeDelta": [100, 100]},
    "components": [{"type": "Mask"},
                   {"type": "ScrollRect", "content": "#rows", "horizontal": false, "inertia": false}],
    "children": [{"name": "Rows", "id": "rows",
      "rect": {"sizeDelta": [300, 210], "anchoredPosition": [0, -55]},
      "children": [
        {"name": "First", "rect": {"sizeDelta": [300, 70], "anchoredPosition": [0, 70]},
         "components": [{"type": "Image", "color": "#FF0000"}]},
        {"name": "Second", "rect": {"sizeDelta": [300, 70]},
         "components": [{"type": "Image", "color": "#00FF00"}]},
        {"name": "Third", "rect": {"sizeDelta": [300, 70], "anchoredPosition": [0, -70]},
         "components": [{"type": "Image", "color": "#0000FF"}]}]}]})");
  // The view covers y from 350 to 450. The content is 210 high with its centre at 345, so its top
  // meets the view's top: the first row shows in full, 30 pixels of the second show, and the third
  // lies below.
  Ref<Texture2D> screen = Look();
  EXPECT_EQ(ExtentOf(screen, LooksLike(kRed)), (Rect{150, 380, 100, 70}));
  EXPECT_EQ(ExtentOf(screen, LooksLike(kGreen)), (Rect{150, 350, 100, 30}));
  EXPECT_EQ(ExtentOf(screen, LooksLike(kBlue)), Rect{});

  using Kind = PointerInput::Kind;
  // The finger goes up by 240 pixels, though the content can scroll only 210 - 100 = 110. Each
  // report gets its own frame, and the drag goes on after the finger has left the view.
  for (const auto& [kind, y] :
       {std::pair{Kind::Down, 360.0f}, {Kind::Move, 380}, {Kind::Move, 600}, {Kind::Up, 600}}) {
    Input::ReportPointer({kind, {200, y}});
    Step();
  }
  RunFrames(100);  // It springs back to its end.
  screen = Look();
  EXPECT_EQ(ExtentOf(screen, LooksLike(kRed)), Rect{});
  // At the end of its travel the content's bottom meets the view's bottom at 350. The third row
  // then fills 350 to 420, and the second shows its lowest 30 pixels.
  EXPECT_EQ(ExtentOf(screen, LooksLike(kGreen)), (Rect{150, 420, 100, 30}));
  EXPECT_EQ(ExtentOf(screen, LooksLike(kBlue)), (Rect{150, 350, 100, 70}));
}

TEST_F(UiPixelsTest, AGroupFadesAllThatIsInIt) {
  LoadCanvas(R"(
    {"name": "Back", "rect": {"sizeDelta": [200, 200]},
     "components": [{"type": "Image", "color": "#0000FF"}]},
    {"name": "Group", "rect": {}, "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [
      {"name": "Plain", "rect": {"sizeDelta": [40, 40]},
       "components": [{"type": "Image", "color": "#FF0000"}]},
      {"name": "Inner", "rect": {"sizeDelta": [40, 40], "anchoredPosition": [50, 0]},
       "components": [{"type": "CanvasGroup", "alpha": 0.5}, {"type": "Image", "color": "#FF0000"}]}]})");
  const Ref<Texture2D> screen = Look();
  // Half red over blue gives 128 and 127. Groups multiply, and a group also fades the image on its
  // own object, so the inner square has alpha 0.25 and gives 64 and 191.
  EXPECT_THAT(PixelAt(screen, 200, 400), LooksLike({128, 0, 127, 255}));
  EXPECT_THAT(PixelAt(screen, 250, 400), LooksLike({64, 0, 191, 255}));

  On<CanvasGroup>("Group")->SetAlpha(0);
  EXPECT_EQ(PixelAt(Look(), 200, 400), kBlue);
}

TEST_F(UiPixelsTest, ACanvasThatACameraRendersIntoATargetIsReadBackAndStaysOffTheScreen) {
  // The offset puts the dot's centre at (30, 30), inside the 100 by 80 target. It covers 10 to 50
  // both ways.
  LoadCanvas(R"({"name": "Dot", "rect": {"sizeDelta": [40, 40], "anchoredPosition": [-170, -370]},
    "components": [{"type": "Image", "cornerRadius": 20}]})");
  const Ref<Camera> camera = NewObject("Camera")->AddComponent<Camera>();
  camera->clears = false;
  camera->target = MakeAsset<RenderTarget>(100, 80);
  const Ref<Canvas> canvas = Find("Canvas")->GetComponent<Canvas>();
  canvas->SetRenderMode(RenderMode::ScreenCamera);
  canvas->SetCamera(camera);

  // Once the canvas belongs to a camera with a target, nothing of it may appear in the window.
  EXPECT_EQ(Ink(), Rect{});
  camera->Render();
  const Ref<Texture2D> picture =
      ZAvedureve::RenderTextureExtensions::ToTexture(camera->target, nullptr, 2);
  SaveForViewing(*picture);
  // The last argument adds a border of 2 pixels on each side, which makes 104 by 84 and moves the
  // dot from 10 to 12.
  EXPECT_EQ(picture->Size(), (Vector2Int{104, 84}));
  EXPECT_EQ(ExtentOf(picture, LooksLike(kWhite, 128)), (Rect{12, 12, 40, 40}));
  EXPECT_EQ(PixelAt(picture, 13, 13), Color32{});
  // The rim is translucent white: neither darkened nor drawn twice.
  EXPECT_THAT(PixelAt(picture, 17, 18), LooksLike({255, 255, 255, 160}, 40));
}

}  // namespace
}  // namespace tests
