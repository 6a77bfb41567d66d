/*
 * Checks text from line breaking down to the pixels of its quads. Breaking and cutting are tested
 * on TextLayout alone, whose placed characters Lines turns into a string, while rendering tests
 * load a Text component and read its mesh or the frame's draw list. After a setter, a frame runs
 * before vertices are read again. Coordinates count from the centre of the box, so its right edge
 * is at 100 and its bottom at -50.
 */
#include "platform/ui/text.h"

#include <limits>

#include "platform/base/utf8.h"
#include "platform/graphics/font_atlas.h"
#include "platform/scene/screen.h"
#include "ui_test.h"

namespace platform {

using platform::Axis;
using platform::Color32;
using platform::Font;
using platform::FontStyle;
using platform::HorizontalOverflow;
using platform::Rect;
using platform::Ref;
using platform::Text;
using platform::TextAnchor;
using platform::Texture2D;
using platform::Vector2;
namespace {

using tests::BoxOf;
using tests::Near;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();

class Texts : public tests::UiTest {
 protected:
  /// A text of size 20 in a box of 200 x 100.
  Ref<Text> ShowText(const std::string& settings) {
    Show(R"({"name": "Text", "rect": {"sizeDelta": [200, 100]},
             "components": [{"type": "Text", "fontSize": 20, )" +
         settings + "}]}");
    return Get<Text>("Text");
  }

  /// With "|" between the lines. The box is measured in Hangul syllables and lines.
  static std::string Lines(std::string_view text, float columns, float rows = kUnlimited,
                           TextLayout::Ending ending = TextLayout::Ending::Plain) {
    const auto layOut = [](std::string_view text, float width) {
      return TextLayout(ReadCharacters(text, Markup::Literal), {}, width);
    };
    // One syllable laid out without a limit gives the width of a column and the height of a line.
    // With 2 columns and 2.5 rows the box is thus two syllables wide and two and a half lines
    // high.
    const Vector2 box = layOut("가", kUnlimited).Size() * Vector2{columns, rows};
    TextLayout layout = layOut(text, box.x);
    layout.Truncate(box, ending);

    std::string lines;
    float baseline = 0;
    for (const auto& character : layout.Place({}, {}, TextLayout::Fitting::Metrics)) {
      // A new baseline marks a new line. The first character may differ from the initial 0 as
      // well, so no bar is written while the string is empty.
      if (std::exchange(baseline, character.position.y) != baseline && !lines.empty()) lines += '|';
      utf8::Append(lines, character.code);
    }
    return lines;
  }

  // Relies on four vertices per laid-out character, spaces included: character 1 owns vertices 4
  // to 7.
  static std::span<const Vertex> QuadOf(const Ref<Text>& text, std::size_t character) {
    return text->GetMesh().Vertices().subspan(4 * character, 4);
  }
};

TEST_F(Texts, BreakBetweenWordsAndOnlyThenInsideThem) {
  EXPECT_EQ(Lines("가나다 라마바 사", 5), "가나다 |라마바 사");
  EXPECT_EQ(Lines("가나다 라마바", 3), "가나다 |라마바");
  // A word wider than the box starts on a new line and is then split by width: seven syllables at
  // three columns give 3, 3 and 1.
  EXPECT_EQ(Lines("가 나다라마바사아", 3), "가 |나다라|마바사|아");
  // Han characters may be parted from each other, so two of them still join the first line.
  EXPECT_EQ(Lines("가 漢字漢字", 3.9f), "가 漢字|漢字");
  EXPECT_EQ(Lines("가나", 0), "가|나");
  EXPECT_EQ(Lines("가\r\n나\r다\n\n라", 9), "가\n|나\n|다\n|\n|라");
  // Each undecodable byte gives one replacement character: one for FF, two for the cut-off
  // sequence EA B0.
  EXPECT_EQ(Lines("가\xFF\xEA\xB0", 9), "가\uFFFD\uFFFD\uFFFD");
}

TEST_F(Texts, AreCutByWholeLinesWithAnEllipsisIfWanted) {
  using enum TextLayout::Ending;
  EXPECT_EQ(Lines("가나 다라 마바", 2, 2.5f), "가나 |다라 ");
  EXPECT_EQ(Lines("가나 다라", 2, 0.1f), "가나 ");
  // Word breaking alone would end this line after the space; with an ellipsis it is filled with
  // part of the next word.
  EXPECT_EQ(Lines("가 나다라마바사", 4.9f, 1, Ellipsis), "가 나다…");
  EXPECT_EQ(Lines("가\n나", 4, 1, Ellipsis), "가…");
  EXPECT_EQ(Lines("가나다라", 4, 1, Ellipsis), "가나다라");

  const Ref<Text> text =
      ShowText(R"("text": "아주 아주 아주 아주 아주 긴 이름", "horizontalOverflow": "Overflow")");
  EXPECT_GT(BoxOf(text->GetMesh().Vertices()).Max().x, 100);
  // The ellipsis holds the text to the box even though horizontal overflow is on.
  text->SetHasEllipsis(true);
  RunFrame();
  EXPECT_LE(BoxOf(text->GetMesh().Vertices()).Max().x, 100);
}

TEST_F(Texts, ReadMarkupOnlyWhenAsked) {
  const Ref<Text> text = ShowText(
      R"("text": "<color=#FF0000><size=40>A</size></color>A <x></b>", "color": "#0000FF80",
         "verticalOverflow": "Overflow")");
  EXPECT_EQ(text->GetMesh().VertexCount(), 4 * std::ssize(text->GetText()));

  text->SetSupportRichText(true);
  RunFrame();
  // The unknown tag and the unopened closing tag stay as text, which leaves ten characters.
  ASSERT_EQ(text->GetMesh().VertexCount(), 4 * std::ssize(std::string_view("AA <x></b>")));
  // The tag replaces the colour, but the component's alpha of 0x80 remains.
  EXPECT_EQ(QuadOf(text, 0)[0].color, (Color32{255, 0, 0, 128}));
  EXPECT_EQ(QuadOf(text, 1)[0].color, (Color32{0, 0, 255, 128}));
  EXPECT_NEAR(BoxOf(QuadOf(text, 0)).height, 2 * BoxOf(QuadOf(text, 1)).height, 2);
}

TEST_F(Texts, AreAlignedByMetricsOrByInk) {
  const Ref<Text> text = ShowText(R"("text": "...", "alignment": "LowerRight")");
  const auto inkBox = [&] {
    RunFrame();
    return BoxOf(text->GetMesh().Vertices());
  };
  EXPECT_NEAR(inkBox().Max().x, 99, 2);
  EXPECT_NEAR(inkBox().y, -45, 2);

  text->SetAlignment(TextAnchor::MiddleCenter);
  // Line metrics are centred here, and dots sit near the baseline, below the middle.
  EXPECT_LT(inkBox().Center().y, -3);
  text->SetAlignByGeometry(true);
  EXPECT_TRUE(Near(inkBox().Center(), {0, 0}, 1.2f));
}

TEST_F(Texts, MeasureTheirLinesAndFindTheBestFit) {
  const Ref<Text> text = ShowText(R"("text": "")");
  const float line = text->PreferredSize(Axis::Vertical);
  text->SetText("가\r\n나");
  EXPECT_FLOAT_EQ(text->PreferredSize(Axis::Vertical), 2 * line);
  text->SetLineSpacing(1.5f);
  // The spacing applies between lines: 1 + 1.5.
  EXPECT_FLOAT_EQ(text->PreferredSize(Axis::Vertical), 2.5f * line);

  text->SetText("가나다라마바사아");
  text->SetHorizontalOverflow(HorizontalOverflow::Overflow);
  text->SetResizeTextForBestFit(true);
  const auto inkWidth = [&] {
    RunFrame();
    return BoxOf(text->GetMesh().Vertices()).width;
  };
  EXPECT_NEAR(inkWidth(), 194, 6);
  // The minimum size outranks the fit, so the text leaves its box of 200.
  text->SetResizeTextMinSize(35);
  EXPECT_GT(inkWidth(), 230);
}

TEST_F(Texts, MapEachTexelToOnePixelAtAnyScale) {
  const Ref<Text> text = ShowText(R"("text": "한글Ag", "alignment": "MiddleCenter")");
  Get("Text")->SetAnchoredPosition({0.3f, 0.6f});
  const float unscaledHeight = BoxOf(Drawn().Vertices()).height;
  Screen::Report({1080, 1920}, {0, 0, 1080, 1920});
  RunFrame();

  EXPECT_NEAR(BoxOf(Drawn().Vertices()).height, unscaledHeight * 1080 / 405, 4);
  ASSERT_EQ(Drawn().Vertices().size(), 16);
  for (std::size_t at = 0; at < 16; at += 4) {
    const auto quad = Drawn().Vertices().subspan(at, 4);
    // The uv box times the texture's size is the glyph's extent in texels, which must equal its
    // extent in pixels.
    const Vector2 texels = BoxOf(quad, &Vertex::uv).Size() * ToVector2(text->GetTexture()->Size());
    EXPECT_TRUE(Near(BoxOf(quad).Size(), texels));
    EXPECT_TRUE(Near(BoxOf(quad).Min(), Map(roundf, BoxOf(quad).Min())));
  }
}

TEST_F(Texts, TakeBoldFacesAndMissingCharactersFromOtherFiles) {
  const Ref<Font> latin = MakeAsset<Font>();
  latin->family = "DejaVu Sans";
  FontFace& face = FontFace::Of(latin, FontStyle::Normal);
  // Index 0 is a font's glyph for missing characters.
  EXPECT_NE(face.GlyphOf(U'가').index, 0);
  EXPECT_NE(face.GlyphOf(U'가').file, face.GlyphOf(U'A').file);

  FontFace& regular = FontFace::Of(nullptr, FontStyle::Normal);
  EXPECT_NE(regular.GlyphOf(utf8::kReplacement).index, 0);
  // Imitated bold would have the regular measures.
  EXPECT_GT(FontFace::Of(nullptr, FontStyle::Bold).GlyphOf(U'l').ink.width,
            regular.GlyphOf(U'l').ink.width);
  EXPECT_GT(FontFace::Of(nullptr, FontStyle::Italic).GlyphOf(U'l').Rasterise(40, 0).size.x,
            regular.GlyphOf(U'l').Rasterise(40, 0).size.x);
}

TEST_F(Texts, KeepTheirGlyphsWhenOthersOverflowTheAtlas) {
  const Ref<Text> text = ShowText(R"("text": "가")");
  const Ref<Texture2D> texture = text->GetTexture().As<Texture2D>();
  const Rect place = BoxOf(QuadOf(text, 0), &Vertex::uv);

  std::vector<PlacedGlyph> glyphs;
  FontFace& face = FontFace::Of(nullptr, FontStyle::Normal);
  for (char32_t code = U'가'; glyphs.size() < 50; ++code)
    glyphs.push_back({&face.GlyphOf(code), 250});
  const GlyphQuads large = FontAtlas::QuadsOf(glyphs);
  EXPECT_GT(large.texture->Width(), texture->Width());
  for (const GlyphQuad& quad : large.quads) EXPECT_GT(quad.area.width, 100);

  RunFrame();
  // The text was not changed, so its old coordinates must still lead to its glyph in the old
  // texture.
  EXPECT_EQ(Drawn().Batches()[0].brush.texture, texture);
  EXPECT_EQ(BoxOf(Drawn().Vertices(), &Vertex::uv), place);
}

}  // namespace
}  // namespace platform
