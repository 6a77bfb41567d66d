/*
 * Finds the device's fonts with Fontconfig and reads them with FreeType. FontFace::Of keeps one
 * face for each family and style; its Candidates hold the sorted matches and open files on demand.
 * GlyphOf picks the first file that has the character and measures it without a size, and
 * Glyph::Rasterise later goes back to that same file for a picture at a given size. Glyphs point
 * to their FontFile, so an opened file must neither move nor close while its glyphs are in use.
 */
#include "platform/graphics/font_face.h"

#include <map>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "platform/base/numeric.h"
#include "platform/scene/engine.h"

namespace platform {
namespace {

// Makes a C release function part of the type, so that a Handle stores no function pointer. A
// unique_ptr does not call it for null.
template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

/// FreeType counts in 64ths of a pixel.
constexpr float kStepsPerPixel = 64;

// True when adding the part changes nothing, that is, when the style already contains it.
bool Has(FontStyle style, FontStyle part) { return (style | part) == style; }

struct FontLibrary {
  FontLibrary() {
    FT_Library opened = nullptr;
    // The catalogue is loaded by its member initialiser, before this body runs.
    if (!catalogue || FT_Init_FreeType(&opened) != 0) {
      throw InvalidOperationError("The device's fonts cannot be read");
    }
    rasteriser.reset(opened);
  }

  // Members are destroyed from the last to the first: the families close their faces before
  // FreeType shuts down, because FT_Done_FreeType frees faces that are still open.
  Handle<FcConfig, FcConfigDestroy> catalogue{FcInitLoadConfigAndFonts()};
  Handle<FT_LibraryRec_, FT_Done_FreeType> rasteriser;
  // One slot for each combination of bold and italic. The transparent comparison lets a
  // string_view be looked up without making a string.
  std::map<std::string, std::array<std::unique_ptr<FontFace>, 4>, std::less<>> families;
};

}  // namespace

struct FontFile {
  float ToFraction(FT_Pos units) const {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
  }

  // Works in font units: an advance of 1024 in a font with 2048 units per em gives 0.5. The result
  // keeps `this`, so call it only on a file that already has its final place in files_. If loading
  // fails, the glyph has no file and Rasterise gives an empty picture for it.
  Glyph Measure(unsigned index) const {
    if (FT_Load_Glyph(face.get(), index, FT_LOAD_NO_SCALE) != 0) return {};
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    // The lower edge is the top bearing less the height: 1400 - 1500 gives -100, which is below
    // the baseline.
    const Rect ink{ToFraction(metrics.horiBearingX),
                   ToFraction(metrics.horiBearingY - metrics.height), ToFraction(metrics.width),
                   ToFraction(metrics.height)};
    return {ToFraction(metrics.horiAdvance), ink, this, index};
  }

  Handle<FT_FaceRec_, FT_Done_Face> face;
  bool imitatesBold = false, imitatesItalic = false;
};

/// The device's fonts, the best match first. A file is opened when a character needs it.
class FontFace::Candidates {
 public:
  Candidates(const std::string& family, FontStyle style) : style_(style) {
    FcConfig* const catalogue = Engine::State<FontLibrary>().catalogue.get();
    const Handle<FcPattern, FcPatternDestroy> wish(FcPatternCreate());
    FcPatternAddString(wish.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wish.get(), FC_WEIGHT,
                        Has(style, FontStyle::Bold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wish.get(), FC_SLANT,
                        Has(style, FontStyle::Italic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // Fontconfig expects both substitutions before a sort: the first applies the configured rules,
    // the second fills in what the wish leaves open.
    FcConfigSubstitute(catalogue, wish.get(), FcMatchPattern);
    FcDefaultSubstitute(wish.get());
    FcResult result{};
    // FcTrue drops fonts that add no characters to those before them.
    fonts_.reset(FcFontSort(catalogue, wish.get(), FcTrue, nullptr, &result));
  }

  const FontFile& Best() {
    for (const FcPattern* font : Fonts()) {
      if (const FontFile* file = Open(font)) return *file;
    }
    throw InvalidOperationError("The device has no font");
  }

  // Asks the catalogue for the character set first, so a file without the character is not opened
  // for it. When no font has the character, the best font stands in, and FreeType's index 0 then
  // selects its mark for missing characters.
  const FontFile& BestFor(char32_t character) {
    for (const FcPattern* font : Fonts()) {
      FcCharSet* characters = nullptr;
      FcPatternGetCharSet(font, FC_CHARSET, 0, &characters);
      if (!characters || !FcCharSetHasChar(characters, character)) continue;
      if (const FontFile* file = Open(font)) return *file;
    }
    return Best();
  }

 private:
  // An empty span when sorting gave nothing, so that the loops simply find no font.
  std::span<FcPattern* const> Fonts() const {
    if (!fonts_) return {};
    return {fonts_->fonts, static_cast<std::size_t>(fonts_->nfont)};
  }

  /// Null for a file that cannot be read or has no outlines.
  const FontFile* Open(const FcPattern* font) {
    // An entry without a face records a failure, so a bad file is not tried again. Map entries
    // stay in place as others are added, which keeps the glyphs' pointers valid.
    const auto [entry, isNew] = files_.try_emplace(font);
    if (isNew) entry->second = Read(font);
    return entry->second.face ? &entry->second : nullptr;
  }

  FontFile Read(const FcPattern* font) const {
    FcChar8* path = nullptr;
    int index = 0;
    FcPatternGetString(font, FC_FILE, 0, &path);
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FT_Library rasteriser = Engine::State<FontLibrary>().rasteriser.get();
    FT_Face face = nullptr;
    if (FT_New_Face(rasteriser, reinterpret_cast<const char*>(path), index, &face) != 0) return {};

    FontFile file;
    // Owned from here on, so the return below closes the face.
    file.face.reset(face);
    if (!FT_IS_SCALABLE(face)) return {};
    // Stays regular if the pattern states no weight. Fonts up to medium are thickened for a bold
    // style; heavier ones pass as bold.
    int weight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    file.imitatesBold = Has(style_, FontStyle::Bold) && weight <= FC_WEIGHT_MEDIUM;
    file.imitatesItalic =
        Has(style_, FontStyle::Italic) && (face->style_flags & FT_STYLE_FLAG_ITALIC) == 0;
    return file;
  }

  FontStyle style_;
  Handle<FcFontSet, FcFontSetDestroy> fonts_;
  std::map<const FcPattern*, FontFile> files_;
};

// Sets the size on each call, because the face is shared by its glyphs at all sizes. The glyph
// slot belongs to the face and the next load overwrites it, so the coverage is copied out before
// returning.
GlyphPicture Glyph::Rasterise(float pixelSize, float shift) const {
  if (!file) return {};
  FT_Face face = file->face.get();
  // A size of 13.25 becomes 848. With the resolutions left at 0, FreeType assumes 72 dpi, where a
  // point is a pixel.
  const auto size = Truncate<FT_F26Dot6>(pixelSize * kStepsPerPixel);
  // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
  if (FT_Set_Char_Size(face, 0, size, 0, 0) != 0 ||
      FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
    return {};
  }

  FT_GlyphSlotRec& slot = *face->glyph;
  // In 16.16 fixed point, 0x3600 is about 0.21: a point 10 pixels up moves about 2 pixels right.
  constexpr FT_Matrix kSlant{.xx = 0x10000, .xy = 0x3600, .yx = 0, .yy = 0x10000};
  // The outline must be changed before FT_Render_Glyph turns it into a bitmap. At 24 pixels the
  // size is 1536, so the strength is 64, one pixel, and only sideways.
  if (file->imitatesBold) FT_Outline_EmboldenXY(&slot.outline, size / 24, 0);
  if (file->imitatesItalic) FT_Outline_Transform(&slot.outline, &kSlant);
  FT_Outline_Translate(&slot.outline, Truncate<FT_Pos>(shift * kStepsPerPixel), 0);
  if (FT_Render_Glyph(&slot, FT_RENDER_MODE_LIGHT) != 0) return {};

  const auto width = static_cast<int>(slot.bitmap.width);
  const auto height = static_cast<int>(slot.bitmap.rows);
  // bitmap_top is the height of the upper edge: 10 with 12 rows puts the lower edge at -2.
  GlyphPicture picture{{slot.bitmap_left, slot.bitmap_top - height}, {width, height}};
  for (std::ptrdiff_t row = 0; row < height; ++row) {
    // Rows are `pitch` bytes apart, which can differ from the width; the copy has no padding.
    const std::uint8_t* first = slot.bitmap.buffer + row * slot.bitmap.pitch;
    picture.coverage.insert(picture.coverage.end(), first, first + width);
  }
  return picture;
}

FontFace& FontFace::Of(const Ref<Font>& font, FontStyle style) {
  const std::string_view family = font ? std::string_view(font->family) : Font::kDefaultFamily;
  auto& families = Engine::State<FontLibrary>().families;
  auto found = families.find(family);
  if (found == families.end()) found = families.try_emplace(std::string(family)).first;

  // The remainder keeps the index inside the array. If the constructor throws, the slot stays null
  // and the next call tries again.
  std::unique_ptr<FontFace>& face = found->second[static_cast<std::size_t>(style) % 4];
  if (!face) face = std::make_unique<FontFace>(family, style);
  return *face;
}

// The line measures come from the best font alone, not from fallbacks. FreeType's descender is
// normally negative, hence the sign: -512 of 2048 units gives 0.25.
FontFace::FontFace(std::string_view family, FontStyle style)
    : candidates_(std::make_unique<Candidates>(std::string(family), style)) {
  const FontFile& file = candidates_->Best();
  ascent_ = file.ToFraction(file.face->ascender);
  descent_ = -file.ToFraction(file.face->descender);
}

// Defined here because the unique_ptr needs the complete Candidates to delete it.
FontFace::~FontFace() = default;

// Measures a character on its first use only. References stay valid as the map grows, since an
// unordered_map does not move its elements. BestFor finds at least the file that the constructor
// opened.
const Glyph& FontFace::GlyphOf(char32_t character) {
  const auto [entry, isNew] = glyphs_.try_emplace(character);
  if (isNew) {
    const FontFile& file = candidates_->BestFor(character);
    entry->second = file.Measure(FT_Get_Char_Index(file.face.get(), character));
  }
  return entry->second;
}

}  // namespace platform
