#pragma once

#include <string>
#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/ui/text.h"

namespace ZAvedureve {

using platform::CheckedIndex;
using platform::Font;
using platform::FontStyle;
using platform::HorizontalOverflow;
using platform::Text;
using platform::TextAnchor;
using platform::VerticalOverflow;

/// Several texts as one: a property is written to all of them and read from the first. Reading
/// raises OutOfRangeError when there is none.
class TextGroup : public SBehaviour {
 public:
  static void Describe(TypeBuilder<TextGroup>& type);

  const std::string& text() const { return First().GetText(); }
  void SetText(const std::string& text) { SetAll(&Text::SetText, text); }
  const Ref<Font>& font() const { return First().GetFont(); }
  void SetFont(const Ref<Font>& font) { SetAll(&Text::SetFont, font); }
  int fontSize() const { return First().FontSize(); }
  void SetFontSize(int size) { SetAll(&Text::SetFontSize, size); }
  FontStyle fontStyle() const { return First().GetFontStyle(); }
  void SetFontStyle(FontStyle style) { SetAll(&Text::SetFontStyle, style); }
  float lineSpacing() const { return First().LineSpacing(); }
  void SetLineSpacing(float spacing) { SetAll(&Text::SetLineSpacing, spacing); }
  bool supportRichText() const { return First().SupportRichText(); }
  void SetSupportRichText(bool support) { SetAll(&Text::SetSupportRichText, support); }

  TextAnchor alignment() const { return First().Alignment(); }
  void SetAlignment(TextAnchor alignment) { SetAll(&Text::SetAlignment, alignment); }
  bool alignByGeometry() const { return First().AlignByGeometry(); }
  void SetAlignByGeometry(bool byGeometry) { SetAll(&Text::SetAlignByGeometry, byGeometry); }
  HorizontalOverflow horizontalOverflow() const { return First().GetHorizontalOverflow(); }
  void SetHorizontalOverflow(HorizontalOverflow mode) {
    SetAll(&Text::SetHorizontalOverflow, mode);
  }
  VerticalOverflow verticalOverflow() const { return First().GetVerticalOverflow(); }
  void SetVerticalOverflow(VerticalOverflow mode) { SetAll(&Text::SetVerticalOverflow, mode); }

  bool resizeTextForBestFit() const { return First().ResizeTextForBestFit(); }
  void SetResizeTextForBestFit(bool bestFit) { SetAll(&Text::SetResizeTextForBestFit, bestFit); }
  int resizeTextMinSize() const { return First().ResizeTextMinSize(); }
  void SetResizeTextMinSize(int size) { SetAll(&Text::SetResizeTextMinSize, size); }
  int resizeTextMaxSize() const { return First().ResizeTextMaxSize(); }
  void SetResizeTextMaxSize(int size) { SetAll(&Text::SetResizeTextMaxSize, size); }

  std::vector<Ref<Text>> texts;

 private:
  const Text& First() const { return *texts[CheckedIndex(0, texts.size())]; }

  template <class Setting>
  void SetAll(void (Text::*set)(Setting), const Setting& value) {
    for (const Ref<Text>& member : texts) ((*member).*set)(value);
  }
};

}  // namespace ZAvedureve
