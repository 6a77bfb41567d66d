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

namespace STweenTextExtension {

inline constexpr Changer<&platform::Text::LineSpacing, &platform::Text::SetLineSpacing>
    _changeTextLineSpacing;
inline constexpr Changer<&platform::Text::FontSize, &platform::Text::SetFontSize>
    _changeTextFontSize;
inline constexpr Changer<&platform::Text::ResizeTextMaxSize, &platform::Text::SetResizeTextMaxSize>
    _changeTextResizeTextMaxSize;
inline constexpr Changer<&platform::Text::ResizeTextMinSize, &platform::Text::SetResizeTextMinSize>
    _changeTextResizeTextMinSize;

inline constexpr Changes<_changeTextLineSpacing> twnLineSpacing;
inline constexpr Changes<_changeTextFontSize> twnFontSize;
inline constexpr Changes<_changeTextResizeTextMaxSize> twnResizeTextMaxSize;
inline constexpr Changes<_changeTextResizeTextMinSize> twnResizeTextMinSize;

}  // namespace STweenTextExtension

namespace STweenInputFieldExtension {

inline constexpr Changer<&platform::InputField::caretColor> _changeInputFieldCaretColor;
inline constexpr Changer<&platform::InputField::selectionColor> _changeInputFieldSelectionColor;
inline constexpr Changer<&platform::InputField::caretBlinkRate> _changeInputFieldCaretBlinkRate;
inline constexpr Changer<&platform::InputField::caretPosition> _changeInputFieldCaretPosition;
inline constexpr Changer<&platform::InputField::caretWidth> _changeInputFieldCaretWidth;
inline constexpr Changer<&platform::InputField::characterLimit> _changeInputFieldCharacterLimit;
inline constexpr Changer<&platform::InputField::selectionAnchorPosition>
    _changeInputFieldSelectionAnchorPosition;
inline constexpr Changer<&platform::InputField::selectionFocusPosition>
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
using ColorsChanger = PropertyChanger<TweenPropertyField<
    TweenProperty<&platform::Selectable::Colors, &platform::Selectable::SetColors>, Entry>>;

inline constexpr ColorsChanger<&platform::ColorBlock::normalColor> _changeSelectableNormalColor;
inline constexpr ColorsChanger<&platform::ColorBlock::highlightedColor>
    _changeSelectableHighlightedColor;
inline constexpr ColorsChanger<&platform::ColorBlock::pressedColor> _changeSelectablePressedColor;
inline constexpr ColorsChanger<&platform::ColorBlock::disabledColor> _changeSelectableDisabledColor;
inline constexpr ColorsChanger<&platform::ColorBlock::colorMultiplier>
    _changeSelectableColorMultiplier;

inline constexpr Changes<_changeSelectableNormalColor> twnNormalColor;
inline constexpr Changes<_changeSelectableHighlightedColor> twnHighlightedColor;
inline constexpr Changes<_changeSelectablePressedColor> twnPressedColor;
inline constexpr Changes<_changeSelectableDisabledColor> twnDisabledColor;
inline constexpr Changes<_changeSelectableColorMultiplier> twnColorMultiplier;

}  // namespace STweenButtonExtension

namespace STweenSliderExtension {

inline constexpr Changer<&platform::Slider::MaxValue, &platform::Slider::SetMaxValue>
    _changeSliderMaxValue;
inline constexpr Changer<&platform::Slider::MinValue, &platform::Slider::SetMinValue>
    _changeSliderMinValue;
inline constexpr Changer<&platform::Slider::NormalizedValue, &platform::Slider::SetNormalizedValue>
    _changeSliderNormalizedValue;
inline constexpr Changer<&platform::Slider::GetValue, &platform::Slider::SetValue>
    _changeSliderValue;

inline constexpr Changes<_changeSliderMaxValue> twnMaxValue;
inline constexpr Changes<_changeSliderMinValue> twnMinValue;
inline constexpr Changes<_changeSliderNormalizedValue> twnNormalizedValue;
inline constexpr Changes<_changeSliderValue> twnValue;

}  // namespace STweenSliderExtension

namespace STweenScrollBarExtension {

inline constexpr Changer<&platform::Scrollbar::Size, &platform::Scrollbar::SetSize>
    _changeScrollbarSize;
inline constexpr Changer<&platform::Scrollbar::GetValue, &platform::Scrollbar::SetValue>
    _changeScrollbarValue;
inline constexpr Changer<&platform::Scrollbar::NumberOfSteps,
                         &platform::Scrollbar::SetNumberOfSteps>
    _changeScrollbarNumberOfSteps;

inline constexpr Changes<_changeScrollbarSize> twnSize;
inline constexpr Changes<_changeScrollbarValue> twnValue;
inline constexpr Changes<_changeScrollbarNumberOfSteps> twnNumberOfSteps;

}  // namespace STweenScrollBarExtension

namespace STweenScrollRectExtension {

inline constexpr Changer<&platform::ScrollRect::decelerationRate> _changeScrollRectDecelerationRate;
inline constexpr Changer<&platform::ScrollRect::elasticity> _changeScrollRectElasticity;
inline constexpr Changer<&platform::ScrollRect::scrollSensitivity>
    _changeScrollRectScrollSensitivity;
inline constexpr Changer<&platform::ScrollRect::horizontalScrollbarSpacing>
    _changeScrollRectHorizontalScrollbarSpacing;
inline constexpr Changer<&platform::ScrollRect::verticalScrollbarSpacing>
    _changeScrollRectVerticalScrollbarSpacing;
inline constexpr Changer<&platform::ScrollRect::HorizontalNormalizedPosition,
                         &platform::ScrollRect::SetHorizontalNormalizedPosition>
    _changeScrollRectHorizontalNormalizedPosition;
inline constexpr Changer<&platform::ScrollRect::VerticalNormalizedPosition,
                         &platform::ScrollRect::SetVerticalNormalizedPosition>
    _changeScrollRectVerticalNormalizedPosition;
inline constexpr Changer<&platform::ScrollRect::NormalizedPosition,
                         &platform::ScrollRect::SetNormalizedPosition>
    _changeScrollRectNormalizedPosition;
inline constexpr Changer<&platform::ScrollRect::Velocity, &platform::ScrollRect::SetVelocity>
    _changeScrollRectVelocity;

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

using Group = platform::HorizontalOrVerticalLayoutGroup;

inline constexpr Changer<&Group::Spacing, &Group::SetSpacing>
    _changeHorizontalOrVerticalLayoutGroupSpacing;
inline constexpr Changer<&Group::Padding, &Group::SetPadding>
    _changeHorizontalOrVerticalLayoutGroupPadding;

inline constexpr Changes<_changeHorizontalOrVerticalLayoutGroupSpacing> twnSpacing;
inline constexpr Changes<_changeHorizontalOrVerticalLayoutGroupPadding> twnPadding;

}  // namespace STweenLayoutExtension

namespace STweenDropdownExtension {

inline constexpr Changer<&platform::Dropdown::GetValue, &platform::Dropdown::SetValue>
    _changeDropdownValue;

inline constexpr Changes<_changeDropdownValue> twnValue;

}  // namespace STweenDropdownExtension

namespace STweenRawImageExtension {

inline constexpr Changer<&platform::RawImage::UvRect, &platform::RawImage::SetUvRect>
    _changeRawImageUvRect;

inline constexpr Changes<_changeRawImageUvRect> twnUvRect;

}  // namespace STweenRawImageExtension

namespace STweenRectTransformExtension2 {

inline constexpr Changer<&platform::RectTransform::AnchoredPosition,
                         &platform::RectTransform::SetAnchoredPosition>
    _changeRectTransformAnchored2D;
inline constexpr Changer<&platform::RectTransform::AnchorMax,
                         &platform::RectTransform::SetAnchorMax>
    _changeRectTransformAnchorMax;
inline constexpr Changer<&platform::RectTransform::AnchorMin,
                         &platform::RectTransform::SetAnchorMin>
    _changeRectTransformAnchorMin;
inline constexpr Changer<&platform::RectTransform::OffsetMax,
                         &platform::RectTransform::SetOffsetMax>
    _changeRectTransformOffsetMax;
inline constexpr Changer<&platform::RectTransform::OffsetMin,
                         &platform::RectTransform::SetOffsetMin>
    _changeRectTransformOffsetMin;
inline constexpr Changer<&platform::RectTransform::Pivot, &platform::RectTransform::SetPivot>
    _changeRectTransformPivot;
inline constexpr Changer<&platform::RectTransform::SizeDelta,
                         &platform::RectTransform::SetSizeDelta>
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
