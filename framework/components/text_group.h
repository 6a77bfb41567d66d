/*
 * Forwards text settings to a list of texts and stores none of them itself. Getters go through
 * First and setters through SetAll, so these two helpers hold the rules for the whole class. A
 * text added later keeps its own settings until the next write.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/runtime/s_behaviour.h"
#include "platform/ui/text.h"

namespace ZAvedureve {

/// Several texts as one: a property is written to all of them and read from the first. Reading
/// raises OutOfRangeError when there is none.
class TextGroup : public SBehaviour {
 public:
  static void Describe(platform::TypeBuilder<TextGroup>& type);

  // A reference, not a copy: take a copy if the value must outlast a change to the texts.
  const std::string& text() const { return First().GetText(); }
  void SetText(const std::string& text) { SetAll(&platform::Text::SetText, text); }
  const platform::Ref<platform::Font>& font() const { return First().GetFont(); }
  void SetFont(const platform::Ref<platform::Font>& font) {
    SetAll(&platform::Text::SetFont, font);
  }
  // With members of size 14 and 20 this gives 14; after SetFontSize(18) both are 18.
  int fontSize() const { return First().FontSize(); }
  void SetFontSize(int size) { SetAll(&platform::Text::SetFontSize, size); }
  platform::FontStyle fontStyle() const { return First().GetFontStyle(); }
  void SetFontStyle(platform::FontStyle style) { SetAll(&platform::Text::SetFontStyle, style); }
  float lineSpacing() const { return First().LineSpacing(); }
  void SetLineSpacing(float spacing) { SetAll(&platform::Text::SetLineSpacing, spacing); }
  bool supportRichText() const { return First().SupportRichText(); }
  void SetSupportRichText(bool support) { SetAll(&platform::Text::SetSupportRichText, support); }

  platform::TextAnchor alignment() const { return First().Alignment(); }
  void SetAlignment(platform::TextAnchor alignment) {
    SetAll(&platform::Text::SetAlignment, alignment);
  }
  bool alignByGeometry() const { return First().AlignByGeometry(); }
  void SetAlignByGeometry(bool byGeometry) {
    SetAll(&platform::Text::SetAlignByGeometry, byGeometry);
  }
  platform::HorizontalOverflow horizontalOverflow() const {
    return First().GetHorizontalOverflow();
  }
  void SetHorizontalOverflow(platform::HorizontalOverflow mode) {
    SetAll(&platform::Text::SetHorizontalOverflow, mode);
  }
  platform::VerticalOverflow verticalOverflow() const { return First().GetVerticalOverflow(); }
  void SetVerticalOverflow(platform::VerticalOverflow mode) {
    SetAll(&platform::Text::SetVerticalOverflow, mode);
  }

  bool resizeTextForBestFit() const { return First().ResizeTextForBestFit(); }
  void SetResizeTextForBestFit(bool bestFit) {
    SetAll(&platform::Text::SetResizeTextForBestFit, bestFit);
  }
  int resizeTextMinSize() const { return First().ResizeTextMinSize(); }
  void SetResizeTextMinSize(int size) { SetAll(&platform::Text::SetResizeTextMinSize, size); }
  int resizeTextMaxSize() const { return First().ResizeTextMaxSize(); }
  void SetResizeTextMaxSize(int size) { SetAll(&platform::Text::SetResizeTextMaxSize, size); }

  // The order counts, since the first entry answers the reads. Entries must not be null, as both
  // helpers use them directly.
  std::vector<platform::Ref<platform::Text>> texts;

 private:
  // The index is checked before the element is touched, so an empty list raises the error instead
  // of reading past the end.
  const platform::Text& First() const { return *texts[platform::CheckedIndex(0, texts.size())]; }

  // `Setting` is deduced from both arguments, and the two must agree. The setter of Text must
  // therefore take its parameter by value: one that takes a const reference would not compile
  // here.
  template <class Setting>
  void SetAll(void (platform::Text::*set)(Setting), const Setting& value) {
    // With an empty list a write does nothing, whereas a read raises an error.
    for (const platform::Ref<platform::Text>& member : texts) ((*member).*set)(value);
  }
};

}  // namespace ZAvedureve
