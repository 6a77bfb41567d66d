#pragma once

#include "framework/tween_shortcuts/shortcut.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

// Shortcuts for single properties of the UI's components; shortcut.h gives their forms.

namespace ZAvedureve {

namespace STweenTextExtension {

inline constexpr Changes<&Text::LineSpacing, &Text::SetLineSpacing> twnLineSpacing;
inline constexpr Changes<&Text::FontSize, &Text::SetFontSize> twnFontSize;
inline constexpr Changes<&Text::ResizeTextMaxSize, &Text::SetResizeTextMaxSize>
    twnResizeTextMaxSize;
inline constexpr Changes<&Text::ResizeTextMinSize, &Text::SetResizeTextMinSize>
    twnResizeTextMinSize;

}  // namespace STweenTextExtension

namespace STweenInputFieldExtension {

inline constexpr Changes<&InputField::caretColor> twnCaretColor;
inline constexpr Changes<&InputField::selectionColor> twnSelectionColor;
inline constexpr Changes<&InputField::caretBlinkRate> twnCaretBlinkRate;
inline constexpr Changes<&InputField::caretPosition> twnCaretPosition;
inline constexpr Changes<&InputField::caretWidth> twnCaretWidth;
inline constexpr Changes<&InputField::characterLimit> twnCharacterLimit;
inline constexpr Changes<&InputField::selectionAnchorPosition> twnSelectionAnchorPosition;
inline constexpr Changes<&InputField::selectionFocusPosition> twnSelectionFocusPosition;

}  // namespace STweenInputFieldExtension

namespace STweenButtonExtension {

template <auto Entry>
using ChangesColors = ChangesProperty<
    TweenPropertyField<TweenProperty<&Selectable::Colors, &Selectable::SetColors>, Entry>>;

inline constexpr ChangesColors<&ColorBlock::normalColor> twnNormalColor;
inline constexpr ChangesColors<&ColorBlock::highlightedColor> twnHighlightedColor;
inline constexpr ChangesColors<&ColorBlock::pressedColor> twnPressedColor;
inline constexpr ChangesColors<&ColorBlock::disabledColor> twnDisabledColor;
inline constexpr ChangesColors<&ColorBlock::colorMultiplier> twnColorMultiplier;

}  // namespace STweenButtonExtension

namespace STweenSliderExtension {

inline constexpr Changes<&Slider::MaxValue, &Slider::SetMaxValue> twnMaxValue;
inline constexpr Changes<&Slider::MinValue, &Slider::SetMinValue> twnMinValue;
inline constexpr Changes<&Slider::NormalizedValue, &Slider::SetNormalizedValue> twnNormalizedValue;
inline constexpr Changes<&Slider::GetValue, &Slider::SetValue> twnValue;

}  // namespace STweenSliderExtension

namespace STweenScrollBarExtension {

inline constexpr Changes<&Scrollbar::Size, &Scrollbar::SetSize> twnSize;
inline constexpr Changes<&Scrollbar::GetValue, &Scrollbar::SetValue> twnValue;
inline constexpr Changes<&Scrollbar::NumberOfSteps, &Scrollbar::SetNumberOfSteps> twnNumberOfSteps;

}  // namespace STweenScrollBarExtension

namespace STweenScrollRectExtension {

inline constexpr Changes<&ScrollRect::decelerationRate> twnDecelerationRate;
inline constexpr Changes<&ScrollRect::elasticity> twnElasticity;
inline constexpr Changes<&ScrollRect::scrollSensitivity> twnScrollSensitivity;
inline constexpr Changes<&ScrollRect::horizontalScrollbarSpacing> twnHorizontalScrollbarSpacing;
inline constexpr Changes<&ScrollRect::verticalScrollbarSpacing> twnVerticalScrollbarSpacing;
inline constexpr Changes<&ScrollRect::HorizontalNormalizedPosition,
                         &ScrollRect::SetHorizontalNormalizedPosition>
    twnHorizontalNormalizedPosition;
inline constexpr Changes<&ScrollRect::VerticalNormalizedPosition,
                         &ScrollRect::SetVerticalNormalizedPosition>
    twnVerticalNormalizedPosition;
inline constexpr Changes<&ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition>
    twnNormalizedPosition;
inline constexpr Changes<&ScrollRect::Velocity, &ScrollRect::SetVelocity> twnVelocity;

}  // namespace STweenScrollRectExtension

namespace STweenLayoutExtension {

using Group = HorizontalOrVerticalLayoutGroup;

inline constexpr Changes<&Group::Spacing, &Group::SetSpacing> twnSpacing;
inline constexpr Changes<&Group::Padding, &Group::SetPadding> twnPadding;

}  // namespace STweenLayoutExtension

namespace STweenDropdownExtension {

inline constexpr Changes<&Dropdown::GetValue, &Dropdown::SetValue> twnValue;

}  // namespace STweenDropdownExtension

namespace STweenRawImageExtension {

inline constexpr Changes<&RawImage::UvRect, &RawImage::SetUvRect> twnUvRect;

}  // namespace STweenRawImageExtension

namespace STweenRectTransformExtension2 {

inline constexpr Changes<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>
    twnAnchored2D;
inline constexpr Changes<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax> twnAnchorMax;
inline constexpr Changes<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin> twnAnchorMin;
inline constexpr Changes<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax> twnOffsetMax;
inline constexpr Changes<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin> twnOffsetMin;
inline constexpr Changes<&RectTransform::Pivot, &RectTransform::SetPivot> twnPivot;
inline constexpr Changes<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta> twnSizeDelta;

}  // namespace STweenRectTransformExtension2

}  // namespace ZAvedureve
