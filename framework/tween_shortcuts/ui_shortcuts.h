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

// Shortcuts for single properties of the UI's components; shortcut.h gives their forms. Each
// property has its changer, which its shortcut writes through.

namespace ZAvedureve {

using platform::ColorBlock;
using platform::Dropdown;
using platform::HorizontalOrVerticalLayoutGroup;
using platform::InputField;
using platform::RawImage;
using platform::RectTransform;
using platform::Scrollbar;
using platform::ScrollRect;
using platform::Selectable;
using platform::Slider;
using platform::Text;

namespace STweenTextExtension {

inline constexpr Changer<&Text::LineSpacing, &Text::SetLineSpacing> _changeTextLineSpacing;
inline constexpr Changer<&Text::FontSize, &Text::SetFontSize> _changeTextFontSize;
inline constexpr Changer<&Text::ResizeTextMaxSize, &Text::SetResizeTextMaxSize>
    _changeTextResizeTextMaxSize;
inline constexpr Changer<&Text::ResizeTextMinSize, &Text::SetResizeTextMinSize>
    _changeTextResizeTextMinSize;

inline constexpr Changes<_changeTextLineSpacing> twnLineSpacing;
inline constexpr Changes<_changeTextFontSize> twnFontSize;
inline constexpr Changes<_changeTextResizeTextMaxSize> twnResizeTextMaxSize;
inline constexpr Changes<_changeTextResizeTextMinSize> twnResizeTextMinSize;

}  // namespace STweenTextExtension

namespace STweenInputFieldExtension {

inline constexpr Changer<&InputField::caretColor> _changeInputFieldCaretColor;
inline constexpr Changer<&InputField::selectionColor> _changeInputFieldSelectionColor;
inline constexpr Changer<&InputField::caretBlinkRate> _changeInputFieldCaretBlinkRate;
inline constexpr Changer<&InputField::caretPosition> _changeInputFieldCaretPosition;
inline constexpr Changer<&InputField::caretWidth> _changeInputFieldCaretWidth;
inline constexpr Changer<&InputField::characterLimit> _changeInputFieldCharacterLimit;
inline constexpr Changer<&InputField::selectionAnchorPosition>
    _changeInputFieldSelectionAnchorPosition;
inline constexpr Changer<&InputField::selectionFocusPosition>
    _changeInputFieldSelectionFocusPosition;

inline constexpr Changes<_changeInputFieldCaretColor> twnCaretColor;
inline constexpr Changes<_changeInputFieldSelectionColor> twnSelectionColor;
inline constexpr Changes<_changeInputFieldCaretBlinkRate> twnCaretBlinkRate;
inline constexpr Changes<_changeInputFieldCaretPosition> twnCaretPosition;
inline constexpr Changes<_changeInputFieldCaretWidth> twnCaretWidth;
inline constexpr Changes<_changeInputFieldCharacterLimit> twnCharacterLimit;
inline constexpr Changes<_changeInputFieldSelectionAnchorPosition> twnSelectionAnchorPosition;
inline constexpr Changes<_changeInputFieldSelectionFocusPosition> twnSelectionFocusPosition;

}  // namespace STweenInputFieldExtension

namespace STweenButtonExtension {

/// Each writes the whole block back, so that the selectable shows the change.
template <auto Entry>
using ColorsChanger = PropertyChanger<
    TweenPropertyField<TweenProperty<&Selectable::Colors, &Selectable::SetColors>, Entry>>;

inline constexpr ColorsChanger<&ColorBlock::normalColor> _changeSelectableNormalColor;
inline constexpr ColorsChanger<&ColorBlock::highlightedColor> _changeSelectableHighlightedColor;
inline constexpr ColorsChanger<&ColorBlock::pressedColor> _changeSelectablePressedColor;
inline constexpr ColorsChanger<&ColorBlock::disabledColor> _changeSelectableDisabledColor;
inline constexpr ColorsChanger<&ColorBlock::colorMultiplier> _changeSelectableColorMultiplier;

inline constexpr Changes<_changeSelectableNormalColor> twnNormalColor;
inline constexpr Changes<_changeSelectableHighlightedColor> twnHighlightedColor;
inline constexpr Changes<_changeSelectablePressedColor> twnPressedColor;
inline constexpr Changes<_changeSelectableDisabledColor> twnDisabledColor;
inline constexpr Changes<_changeSelectableColorMultiplier> twnColorMultiplier;

}  // namespace STweenButtonExtension

namespace STweenSliderExtension {

inline constexpr Changer<&Slider::MaxValue, &Slider::SetMaxValue> _changeSliderMaxValue;
inline constexpr Changer<&Slider::MinValue, &Slider::SetMinValue> _changeSliderMinValue;
inline constexpr Changer<&Slider::NormalizedValue, &Slider::SetNormalizedValue>
    _changeSliderNormalizedValue;
inline constexpr Changer<&Slider::GetValue, &Slider::SetValue> _changeSliderValue;

inline constexpr Changes<_changeSliderMaxValue> twnMaxValue;
inline constexpr Changes<_changeSliderMinValue> twnMinValue;
inline constexpr Changes<_changeSliderNormalizedValue> twnNormalizedValue;
inline constexpr Changes<_changeSliderValue> twnValue;

}  // namespace STweenSliderExtension

namespace STweenScrollBarExtension {

inline constexpr Changer<&Scrollbar::Size, &Scrollbar::SetSize> _changeScrollbarSize;
inline constexpr Changer<&Scrollbar::GetValue, &Scrollbar::SetValue> _changeScrollbarValue;
inline constexpr Changer<&Scrollbar::NumberOfSteps, &Scrollbar::SetNumberOfSteps>
    _changeScrollbarNumberOfSteps;

inline constexpr Changes<_changeScrollbarSize> twnSize;
inline constexpr Changes<_changeScrollbarValue> twnValue;
inline constexpr Changes<_changeScrollbarNumberOfSteps> twnNumberOfSteps;

}  // namespace STweenScrollBarExtension

namespace STweenScrollRectExtension {

inline constexpr Changer<&ScrollRect::decelerationRate> _changeScrollRectDecelerationRate;
inline constexpr Changer<&ScrollRect::elasticity> _changeScrollRectElasticity;
inline constexpr Changer<&ScrollRect::scrollSensitivity> _changeScrollRectScrollSensitivity;
inline constexpr Changer<&ScrollRect::horizontalScrollbarSpacing>
    _changeScrollRectHorizontalScrollbarSpacing;
inline constexpr Changer<&ScrollRect::verticalScrollbarSpacing>
    _changeScrollRectVerticalScrollbarSpacing;
inline constexpr Changer<&ScrollRect::HorizontalNormalizedPosition,
                         &ScrollRect::SetHorizontalNormalizedPosition>
    _changeScrollRectHorizontalNormalizedPosition;
inline constexpr Changer<&ScrollRect::VerticalNormalizedPosition,
                         &ScrollRect::SetVerticalNormalizedPosition>
    _changeScrollRectVerticalNormalizedPosition;
inline constexpr Changer<&ScrollRect::NormalizedPosition, &ScrollRect::SetNormalizedPosition>
    _changeScrollRectNormalizedPosition;
inline constexpr Changer<&ScrollRect::Velocity, &ScrollRect::SetVelocity> _changeScrollRectVelocity;

inline constexpr Changes<_changeScrollRectDecelerationRate> twnDecelerationRate;
inline constexpr Changes<_changeScrollRectElasticity> twnElasticity;
inline constexpr Changes<_changeScrollRectScrollSensitivity> twnScrollSensitivity;
inline constexpr Changes<_changeScrollRectHorizontalScrollbarSpacing> twnHorizontalScrollbarSpacing;
inline constexpr Changes<_changeScrollRectVerticalScrollbarSpacing> twnVerticalScrollbarSpacing;
inline constexpr Changes<_changeScrollRectHorizontalNormalizedPosition>
    twnHorizontalNormalizedPosition;
inline constexpr Changes<_changeScrollRectVerticalNormalizedPosition> twnVerticalNormalizedPosition;
inline constexpr Changes<_changeScrollRectNormalizedPosition> twnNormalizedPosition;
inline constexpr Changes<_changeScrollRectVelocity> twnVelocity;

}  // namespace STweenScrollRectExtension

namespace STweenLayoutExtension {

using Group = HorizontalOrVerticalLayoutGroup;

inline constexpr Changer<&Group::Spacing, &Group::SetSpacing>
    _changeHorizontalOrVerticalLayoutGroupSpacing;
inline constexpr Changer<&Group::Padding, &Group::SetPadding>
    _changeHorizontalOrVerticalLayoutGroupPadding;

inline constexpr Changes<_changeHorizontalOrVerticalLayoutGroupSpacing> twnSpacing;
inline constexpr Changes<_changeHorizontalOrVerticalLayoutGroupPadding> twnPadding;

}  // namespace STweenLayoutExtension

namespace STweenDropdownExtension {

inline constexpr Changer<&Dropdown::GetValue, &Dropdown::SetValue> _changeDropdownValue;

inline constexpr Changes<_changeDropdownValue> twnValue;

}  // namespace STweenDropdownExtension

namespace STweenRawImageExtension {

inline constexpr Changer<&RawImage::UvRect, &RawImage::SetUvRect> _changeRawImageUvRect;

inline constexpr Changes<_changeRawImageUvRect> twnUvRect;

}  // namespace STweenRawImageExtension

namespace STweenRectTransformExtension2 {

inline constexpr Changer<&RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition>
    _changeRectTransformAnchored2D;
inline constexpr Changer<&RectTransform::AnchorMax, &RectTransform::SetAnchorMax>
    _changeRectTransformAnchorMax;
inline constexpr Changer<&RectTransform::AnchorMin, &RectTransform::SetAnchorMin>
    _changeRectTransformAnchorMin;
inline constexpr Changer<&RectTransform::OffsetMax, &RectTransform::SetOffsetMax>
    _changeRectTransformOffsetMax;
inline constexpr Changer<&RectTransform::OffsetMin, &RectTransform::SetOffsetMin>
    _changeRectTransformOffsetMin;
inline constexpr Changer<&RectTransform::Pivot, &RectTransform::SetPivot> _changeRectTransformPivot;
inline constexpr Changer<&RectTransform::SizeDelta, &RectTransform::SetSizeDelta>
    _changeRectTransformSizeDelta;

inline constexpr Changes<_changeRectTransformAnchored2D> twnAnchored2D;
inline constexpr Changes<_changeRectTransformAnchorMax> twnAnchorMax;
inline constexpr Changes<_changeRectTransformAnchorMin> twnAnchorMin;
inline constexpr Changes<_changeRectTransformOffsetMax> twnOffsetMax;
inline constexpr Changes<_changeRectTransformOffsetMin> twnOffsetMin;
inline constexpr Changes<_changeRectTransformPivot> twnPivot;
inline constexpr Changes<_changeRectTransformSizeDelta> twnSizeDelta;

}  // namespace STweenRectTransformExtension2

}  // namespace ZAvedureve
