/*
 * Checks three visual components through the data they produce instead of drawn pixels. The
 * QuadFiller tests read the mesh, the TextOffset tests turn the alpha of the text's vertices into
 * a string with one sign for each character, and the PerformedOutline tests follow a make that
 * spans frames. That make borrows a camera and a canvas as extra root objects, and counting these
 * shows whether it has tidied up after success, interruption or failure.
 */
#include "framework/components/effects/performed_outline.h"
#include "framework/components/effects/quad_filler.h"
#include "framework/components/effects/text_offset.h"
#include "kit_test.h"
#include "platform/graphics/render_device.h"
#include "platform/scene/clone.h"
#include "platform/scene/scenes.h"

namespace ZAvedureve {

using platform::Camera;
using platform::Color;
using platform::Color32;
using platform::DrawList;
using platform::FillMethod;
using platform::Graphic;
using platform::Material;
using platform::Mesh;
using platform::MeshFilter;
using platform::NotImplementedError;
using platform::Ref;
using platform::RenderDevice;
using platform::RenderTarget;
using platform::Scenes;
using platform::ServiceScope;
using platform::Text;
using platform::Texture2D;
using platform::Vector2;
using platform::Vector2Int;
using platform::Vector3;

namespace {

using Corvelle::TextOffset;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using QuadFillerTest = tests::KitTest;

TEST_F(QuadFillerTest, TheMeshFollowsChangedSettingsInTheLatePass) {
  Load(
      R"({"name": "Quad", "components": [{"type": "MeshFilter"}, {"type": "QuadFiller", "m_FillAmount": 0.5}]})");
  const auto filler = Get<QuadFiller>("Quad");
  const Ref<Mesh> mesh = Get<MeshFilter>("Quad")->mesh;
  // The copy must own a separate mesh. The last check finds its four vertices intact after the
  // original has been emptied.
  const Ref<Mesh> copy = Clone(filler)->GetComponent<MeshFilter>()->mesh;
  RunFrame();
  // Half of a unit quad is left, from x = -0.5 to 0, and its texture is cut at 0.5 rather than
  // squeezed.
  EXPECT_THAT(mesh->positions, ElementsAre(Vector3{-0.5f, -0.5f}, Vector3{-0.5f, 0.5f},
                                           Vector3{0, 0.5f}, Vector3{0, -0.5f}));
  EXPECT_EQ(mesh->textureCoordinates[2], (Vector2{0.5f, 1}));

  // Emptied by hand to show up a rebuild: setting the amount it already has must not cause one.
  mesh->positions.clear();
  filler->SetFillAmount(0.5f);
  RunFrame();
  EXPECT_THAT(mesh->positions, IsEmpty());

  filler->SetFillMethod(FillMethod::Radial360);
  // The origins run from 0 to 3, and a larger number is clamped to the last.
  filler->SetFillOrigin(5);
  EXPECT_EQ(filler->FillOrigin(), 3);
  // A radial fill of 0.3 needs two quads, or 12 indices. An amount of 7 counts as full and takes
  // one quad, and 0 takes none.
  for (const auto& [amount, quads] : {std::pair{0.3f, 2}, {7, 1}, {0, 0}}) {
    filler->SetFillAmount(amount);
    RunFrame();
    EXPECT_THAT(mesh->triangles, SizeIs(6 * quads)) << amount;
  }
  EXPECT_THAT(copy->positions, SizeIs(4));
}

class TextOffsetTest : public tests::KitTest {
 protected:
  Ref<TextOffset> ShowText(const std::string& text, const std::string& settings) {
    Show(
        R"({"name": "Text", "rect": {"sizeDelta": [400, 100]}, "components": [{"type": "Text", "text": ")" +
        text + R"("}, {"type": "TextOffset", )" + settings + "}]}");
    return Get<TextOffset>("Canvas/Text");
  }

  /// For each character: whole '#', about half '+', or hidden '.'.
  static std::string Seen() {
    std::string seen;
    const auto vertices = Get<Text>("Canvas/Text")->GetMesh().Vertices();
    // Looks at the last of the four vertices of each character.
    for (std::size_t at = 3; at < vertices.size(); at += 4) {
      const Color32 color = vertices[at].color;
      seen += color.a == 255 ? '#' : color.a == 0 ? '.' : std::abs(color.a - 128) < 2 ? '+' : '?';
    }
    return seen;
  }
};

TEST_F(TextOffsetTest, AWindowOfTheCharactersIsSeen) {
  // The text has eight characters, spaces included. A range of 0.5625 covers 4.5 of them, so the
  // fifth is half seen, or hidden when not smooth. An offset of 3.3125 drops its whole part and
  // starts at 0.3125 * 8 = 2.5, and a window past the end goes on at the start, as with 0.75. A
  // disabled effect hides nothing.
  const std::pair<std::string, std::string> kCases[] = {
      {R"("m_Range": 1)", "########"},
      {R"("m_Range": 0.5)", "####...."},
      {R"("m_Range": 0.5625)", "####+..."},
      {R"("m_Range": 0.5625, "m_Smooth": false)", "####...."},
      {R"("m_Range": 0.25, "m_Offset": 3.3125)", "..+#+..."},
      {R"("m_Range": 0.5, "m_Offset": 0.75)", "##....##"},
      {R"("m_Range": 0, "enabled": false)", "########"},
      {R"("m_Range": 0, "m_AutoPlay": true, "m_Duration": 0)", "########"},
  };
  for (const auto& [settings, expected] : kCases) {
    ShowText("타보 커넥트 앱", settings);
    EXPECT_EQ(Seen(), expected) << settings;
  }
}

TEST_F(TextOffsetTest, TheRevealPlaysOnceForEachEnabling) {
  // The duration is multiplied by the length here, so four characters take 4 * 0.25 = 1 s and half
  // of them are seen after 0.5 s.
  const auto effect = ShowText(
      "abcd", R"("m_AutoPlay": true, "m_Duration": 0.25, "m_UseDurationViaTextLength": true)");
  EXPECT_EQ(Seen(), "....");
  RunFrame(0.5);
  EXPECT_EQ(Seen(), "##..");

  effect->SetEnabled(false);
  RunFrame(0.25);
  // Time spent disabled does not advance the reveal, but enabling it again starts from nothing.
  EXPECT_EQ(effect->Range(), 0.5f);
  effect->SetEnabled(true);
  RunFrame();
  EXPECT_EQ(Seen(), "....");
  RunFrames(6, 0.25);
  EXPECT_EQ(Seen(), "####");
}

TEST_F(TextOffsetTest, TheRevealOfAnEmptyTextRunsToItsEnd) {
  const auto effect = ShowText("", R"("m_Range": 0, "m_AutoPlay": true, "m_Duration": 0.1)");
  RunFrames(6);
  // A text without characters must still finish, so that whoever waits for the full range is not
  // left waiting.
  EXPECT_EQ(effect->Range(), 1);
}

// Accepts drawing and returns no pixels, so the tests can check an outline's size and lifetime but
// not its look.
struct BlindDevice : RenderDevice {
  void Present(const DrawList&) override {}
  void Draw(const DrawList&, RenderTarget&) override {}
  std::vector<Color32> ReadPixels(RenderTarget&) override { return {}; }
};

class OutlineMakeTest : public tests::KitTest {
 protected:
  /// Between the two halves of the first make.
  OutlineMakeTest() {
    Show(R"({"name": "Shape", "rect": {"sizeDelta": [40.5, 20]}, "components": [
      {"type": "Image"}, {"type": "PerformedOutline", "stroke": 4, "mat": {"type": "Material"}}]})");
    outline = Get<PerformedOutline>("Canvas/Shape");
  }

  /// The cameras and canvases of makes.
  static std::size_t Helpers() { return Scenes::Active().RootObjects().size() - 1; }

  BlindDevice device;
  // Members are built before the constructor's body, so the device is in place when the scene
  // loads and the first make starts.
  ServiceScope<RenderDevice> deviceScope{device};
  Ref<PerformedOutline> outline;
};

TEST_F(OutlineMakeTest, LeavesOnlyItsTexture) {
  const Ref<Graphic> graphic = outline->GetComponent<Graphic>();
  graphic->MarkMeshDirty();
  graphic->UpdateMesh(1);
  // Updating the mesh during a make must not leave a second camera and canvas.
  EXPECT_EQ(Helpers(), 2);
  RunFrames(2);
  EXPECT_EQ(Helpers(), 0);
  const Ref<Texture2D> first = outline->tex;
  // Each side is the shape's plus the stroke, without the fraction: 40.5 + 4 gives 44, and 20 + 4
  // gives 24.
  EXPECT_EQ(first->Size(), (Vector2Int{44, 24}));
  EXPECT_FALSE(Clone(outline)->tex);

  graphic->SetColor(Color::Black());
  RunFrames(2);
  // A new colour keeps the texture, whereas a new size replaces it and destroys the old one.
  EXPECT_EQ(outline->tex, first);
  outline->rectTransform()->SetSizeDelta({10, 10});
  RunFrames(2);
  EXPECT_TRUE(first.IsDestroyed());
  EXPECT_EQ(outline->tex->Size(), (Vector2Int{14, 14}));

  Mesh mesh;
  EXPECT_THROW(outline->ModifyMesh(mesh), NotImplementedError);
}

TEST_F(OutlineMakeTest, ADisabledOneMakesItsOutlineToo) {
  // Comes between the halves, and the second half must still run.
  outline->SetEnabled(false);
  RunFrame();
  EXPECT_EQ(Helpers(), 0);
  ASSERT_TRUE(outline->tex);
  outline->rectTransform()->SetSizeDelta({10, 10});
  RunFrames(2);
  EXPECT_EQ(outline->tex->Size(), (Vector2Int{14, 14}));
}

TEST_F(OutlineMakeTest, OneThatIsCutShortIsReleasedAndMadeAgain) {
  const Ref<RenderTarget> target = Get<Camera>("cacheRenderCamera")->target;
  outline->SetEnabled(false);
  outline->GetSceneObject()->SetActive(false);
  // No frame has run since the deactivation, so the helpers and the target are released at once.
  EXPECT_EQ(Helpers(), 0);
  EXPECT_FALSE(target);

  outline->GetSceneObject()->SetActive(true);
  RunFrames(2);
  EXPECT_TRUE(outline->tex);

  // Starts a make and destroys the component before the second half can clean up.
  outline->Make();
  DestroyImmediate(outline);
  EXPECT_EQ(Helpers(), 0);
}

TEST_F(OutlineMakeTest, TheSceneMayGoBetweenTheHalves) {
  const Ref<RenderTarget> target = Get<Camera>("cacheRenderCamera")->target;
  // Replaces the scene with an empty one; the object count shows that nothing outlives it.
  Load("");
  RunFrame();
  EXPECT_FALSE(target);
  EXPECT_EQ(engine.ObjectCount(), 0);
}

TEST_F(OutlineMakeTest, AnErrorLeavesNothingBehindEither) {
  // Without its material the second half fails. One error is reported, and the helpers are gone
  // all the same.
  const Ref<Material> material = std::exchange(outline->mat, nullptr);
  RunFrame();
  EXPECT_THAT(console.TakeErrors(), SizeIs(1));
  EXPECT_EQ(Helpers(), 0);
  outline->mat = material;
  outline->stroke = 6;
  // Asks for a new make after the stroke has changed. The height becomes 20 + 6 = 26.
  outline->GetComponent<Graphic>()->MarkMeshDirty();
  RunFrames(2);
  EXPECT_EQ(outline->tex->Height(), 26);
}

}  // namespace
}  // namespace ZAvedureve
