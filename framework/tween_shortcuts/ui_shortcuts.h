/*
 * Binds properties of UI components to tween shortcuts at compile time, through pairs of constants
 * and without a function body. Pointers to a component's members are the template arguments of a
 * changer, and the changer is in turn the template argument of a shortcut, so a caller names the
 * shortcut and the writes end at those members. Within each namespace the changers therefore come
 * before the shortcuts that name them. Being inline constexpr, each constant is one unchangeable
 * object for the whole program and keeps nothing about a running tween.
 */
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

// The getter comes first and the setter second: LineSpacing reads the property and SetLineSpacing
// writes it. Each name must stand for one member function, because an overloaded name gives the
// template argument no single type to take.
inline constexpr shortcut::Changer<&platform::Text::LineSpacing, &platform::Text::SetLineSpacing>
    _changeTextLineSpacing;
inline constexpr shortcut::Changer<&platform::Text::FontSize, &platform::Text::SetFontSize>
    _changeTextFontSize;
// Getter and setter must belong to the same property. The getter of the maximum beside the setter
// of the minimum could still compile, and the tween would then read one property and write
// another.
inline constexpr shortcut::Changer<&platform::Text::ResizeTextMaxSize,
                                   &platform::Text::SetResizeTextMaxSize>
    _changeTextResizeTextMaxSize;
inline constexpr shortcut::Changer<&platform::Text::ResizeTextMinSize,
                                   &platform::Text::SetResizeTextMinSize>
    _changeTextResizeTextMinSize;

// The shortcut takes its changer as a constant, not as a type, hence the variable's name in the
// angle brackets. A tween of the line spacing thus runs from twnLineSpacing to
// _changeTextLineSpacing and on to Text::SetLineSpacing.
inline constexpr shortcut::Changes<_changeTextLineSpacing> twnLineSpacing;
inline constexpr shortcut::Changes<_changeTextFontSize> twnFontSize;
inline constexpr shortcut::Changes<_changeTextResizeTextMaxSize> twnResizeTextMaxSize;
inline constexpr shortcut::Changes<_changeTextResizeTextMinSize> twnResizeTextMinSize;

}  // namespace STweenTextExtension

namespace STweenInputFieldExtension {

// A single argument names a data member, in place of a getter and a setter. The tween then works
// on the member itself, and no setter of InputField is named that could check the value or react
// to it.
inline constexpr shortcut::Changer<&platform::InputField::caretColor> _changeInputFieldCaretColor;
inline constexpr shortcut::Changer<&platform::InputField::selectionColor>
    _changeInputFieldSelectionColor;
inline constexpr shortcut::Changer<&platform::InputField::caretBlinkRate>
    _changeInputFieldCaretBlinkRate;
inline constexpr shortcut::Changer<&platform::InputField::caretPosition>
    _changeInputFieldCaretPosition;
inline constexpr shortcut::Changer<&platform::InputField::caretWidth> _changeInputFieldCaretWidth;
inline constexpr shortcut::Changer<&platform::InputField::characterLimit>
    _changeInputFieldCharacterLimit;
// Each changer names one member, so moving both ends of a selection takes two tweens,
// twnSelectionAnchorPosition and twnSelectionFocusPosition.
inline constexpr shortcut::Changer<&platform::InputField::selectionAnchorPosition>
    _changeInputFieldSelectionAnchorPosition;
inline constexpr shortcut::Changer<&platform::InputField::selectionFocusPosition>
    _changeInputFieldSelectionFocusPosition;

// Whether a property is a field or a pair of accessors is settled in its changer. If a field is
// given a setter later, the changer's arguments change and these lines stay as they are.
inline constexpr shortcut::Changes<_changeInputFieldCaretColor> twnCaretColor;
inline constexpr shortcut::Changes<_changeInputFieldSelectionColor> twnSelectionColor;
inline constexpr shortcut::Changes<_changeInputFieldCaretBlinkRate> twnCaretBlinkRate;
inline constexpr shortcut::Changes<_changeInputFieldCaretPosition> twnCaretPosition;
inline constexpr shortcut::Changes<_changeInputFieldCaretWidth> twnCaretWidth;
inline constexpr shortcut::Changes<_changeInputFieldCharacterLimit> twnCharacterLimit;
inline constexpr shortcut::Changes<_changeInputFieldSelectionAnchorPosition>
    twnSelectionAnchorPosition;
inline constexpr shortcut::Changes<_changeInputFieldSelectionFocusPosition>
    twnSelectionFocusPosition;

}  // namespace STweenInputFieldExtension

namespace STweenButtonExtension {

/// Each writes the whole block back, so that the selectable shows the change.
template <auto Entry>
using ColorsChanger = shortcut::PropertyChanger<TweenPropertyField<
    TweenProperty<&platform::Selectable::Colors, &platform::Selectable::SetColors>, Entry>>;

// The entry is a member of ColorBlock, not of Selectable, so it is reached in two stages. For
// normalColor the path is Colors, then the normalColor entry of that block, then SetColors with
// the block, in which the other entries travel along.
inline constexpr ColorsChanger<&platform::ColorBlock::normalColor> _changeSelectableNormalColor;
inline constexpr ColorsChanger<&platform::ColorBlock::highlightedColor>
    _changeSelectableHighlightedColor;
inline constexpr ColorsChanger<&platform::ColorBlock::pressedColor> _changeSelectablePressedColor;
inline constexpr ColorsChanger<&platform::ColorBlock::disabledColor> _changeSelectableDisabledColor;
// Entry is declared auto, so the multiplier fits the same template as the colours, whatever its
// own type is.
inline constexpr ColorsChanger<&platform::ColorBlock::colorMultiplier>
    _changeSelectableColorMultiplier;

// The changers name Selectable, so the reach of these shortcuts is set by that class and not by
// the button in the namespace's name.
inline constexpr shortcut::Changes<_changeSelectableNormalColor> twnNormalColor;
inline constexpr shortcut::Changes<_changeSelectableHighlightedColor> twnHighlightedColor;
inline constexpr shortcut::Changes<_changeSelectablePressedColor> twnPressedColor;
inline constexpr shortcut::Changes<_changeSelectableDisabledColor> twnDisabledColor;
inline constexpr shortcut::Changes<_changeSelectableColorMultiplier> twnColorMultiplier;

}  // namespace STweenButtonExtension

namespace STweenSliderExtension {

// Both ends of the slider's range go through setters, which gives Slider the chance to react to a
// write; a plain write to a field would not.
inline constexpr shortcut::Changer<&platform::Slider::MaxValue, &platform::Slider::SetMaxValue>
    _changeSliderMaxValue;
inline constexpr shortcut::Changer<&platform::Slider::MinValue, &platform::Slider::SetMinValue>
    _changeSliderMinValue;
inline constexpr shortcut::Changer<&platform::Slider::NormalizedValue,
                                   &platform::Slider::SetNormalizedValue>
    _changeSliderNormalizedValue;
// The getter is called GetValue here and in Scrollbar and Dropdown, while the other getters in
// this header carry the bare name of the property.
inline constexpr shortcut::Changer<&platform::Slider::GetValue, &platform::Slider::SetValue>
    _changeSliderValue;

// Only the argument ties a shortcut to its changer, not the likeness of their names. With
// _changeSliderMinValue in this place, twnMaxValue would move the minimum.
inline constexpr shortcut::Changes<_changeSliderMaxValue> twnMaxValue;
inline constexpr shortcut::Changes<_changeSliderMinValue> twnMinValue;
inline constexpr shortcut::Changes<_changeSliderNormalizedValue> twnNormalizedValue;
// Scrollbar and Dropdown have a twnValue as well. These are variables, which cannot be overloaded
// as functions can, so where using-directives bring two of the namespaces into scope a bare
// twnValue is ambiguous and needs its namespace in front, as in STweenSliderExtension::twnValue.
inline constexpr shortcut::Changes<_changeSliderValue> twnValue;

}  // namespace STweenSliderExtension

namespace STweenScrollBarExtension {

inline constexpr shortcut::Changer<&platform::Scrollbar::Size, &platform::Scrollbar::SetSize>
    _changeScrollbarSize;
inline constexpr shortcut::Changer<&platform::Scrollbar::GetValue, &platform::Scrollbar::SetValue>
    _changeScrollbarValue;
inline constexpr shortcut::Changer<&platform::Scrollbar::NumberOfSteps,
                                   &platform::Scrollbar::SetNumberOfSteps>
    _changeScrollbarNumberOfSteps;

inline constexpr shortcut::Changes<_changeScrollbarSize> twnSize;
// An object of another type than the slider's twnValue, because _changeScrollbarValue and
// _changeSliderValue are different template arguments.
inline constexpr shortcut::Changes<_changeScrollbarValue> twnValue;
inline constexpr shortcut::Changes<_changeScrollbarNumberOfSteps> twnNumberOfSteps;

}  // namespace STweenScrollBarExtension

namespace STweenScrollRectExtension {

// The first five changers here name plain fields; the four after them go through accessors, so
// that ScrollRect takes part in the write.
inline constexpr shortcut::Changer<&platform::ScrollRect::decelerationRate>
    _changeScrollRectDecelerationRate;
inline constexpr shortcut::Changer<&platform::ScrollRect::elasticity> _changeScrollRectElasticity;
inline constexpr shortcut::Changer<&platform::ScrollRect::scrollSensitivity>
    _changeScrollRectScrollSensitivity;
inline constexpr shortcut::Changer<&platform::ScrollRect::horizontalScrollbarSpacing>
    _changeScrollRectHorizontalScrollbarSpacing;
inline constexpr shortcut::Changer<&platform::ScrollRect::verticalScrollbarSpacing>
    _changeScrollRectVerticalScrollbarSpacing;
// A tween of one axis uses this changer or the vertical one. _changeScrollRectNormalizedPosition
// goes through a third pair of accessors, for the position as one value.
inline constexpr shortcut::Changer<&platform::ScrollRect::HorizontalNormalizedPosition,
                                   &platform::ScrollRect::SetHorizontalNormalizedPosition>
    _changeScrollRectHorizontalNormalizedPosition;
inline constexpr shortcut::Changer<&platform::ScrollRect::VerticalNormalizedPosition,
                                   &platform::ScrollRect::SetVerticalNormalizedPosition>
    _changeScrollRectVerticalNormalizedPosition;
inline constexpr shortcut::Changer<&platform::ScrollRect::NormalizedPosition,
                                   &platform::ScrollRect::SetNormalizedPosition>
    _changeScrollRectNormalizedPosition;
inline constexpr shortcut::Changer<&platform::ScrollRect::Velocity,
                                   &platform::ScrollRect::SetVelocity>
    _changeScrollRectVelocity;

// A new property takes an entry in both groups: a changer above, and here a shortcut that names
// it.
inline constexpr shortcut::Changes<_changeScrollRectDecelerationRate> twnDecelerationRate;
inline constexpr shortcut::Changes<_changeScrollRectElasticity> twnElasticity;
inline constexpr shortcut::Changes<_changeScrollRectScrollSensitivity> twnScrollSensitivity;
inline constexpr shortcut::Changes<_changeScrollRectHorizontalScrollbarSpacing>
    twnHorizontalScrollbarSpacing;
inline constexpr shortcut::Changes<_changeScrollRectVerticalScrollbarSpacing>
    twnVerticalScrollbarSpacing;
inline constexpr shortcut::Changes<_changeScrollRectHorizontalNormalizedPosition>
    twnHorizontalNormalizedPosition;
inline constexpr shortcut::Changes<_changeScrollRectVerticalNormalizedPosition>
    twnVerticalNormalizedPosition;
inline constexpr shortcut::Changes<_changeScrollRectNormalizedPosition> twnNormalizedPosition;
inline constexpr shortcut::Changes<_changeScrollRectVelocity> twnVelocity;

}  // namespace STweenScrollRectExtension

namespace STweenLayoutExtension {

using Group = platform::HorizontalOrVerticalLayoutGroup;

// The alias Group belongs to this namespace and only shortens the pointers; they are the same as
// with the full class name.
inline constexpr shortcut::Changer<&Group::Spacing, &Group::SetSpacing>
    _changeHorizontalOrVerticalLayoutGroupSpacing;
// The padding is read and written as a whole. A shortcut for a single side would need a changer
// that goes through the whole value, as ColorsChanger does for a colour.
inline constexpr shortcut::Changer<&Group::Padding, &Group::SetPadding>
    _changeHorizontalOrVerticalLayoutGroupPadding;

inline constexpr shortcut::Changes<_changeHorizontalOrVerticalLayoutGroupSpacing> twnSpacing;
inline constexpr shortcut::Changes<_changeHorizontalOrVerticalLayoutGroupPadding> twnPadding;

}  // namespace STweenLayoutExtension

namespace STweenDropdownExtension {

inline constexpr shortcut::Changer<&platform::Dropdown::GetValue, &platform::Dropdown::SetValue>
    _changeDropdownValue;

inline constexpr shortcut::Changes<_changeDropdownValue> twnValue;

}  // namespace STweenDropdownExtension

namespace STweenRawImageExtension {

// UvRect and SetUvRect handle the rectangle as one value, hence one shortcut and not one for each
// of its numbers.
inline constexpr shortcut::Changer<&platform::RawImage::UvRect, &platform::RawImage::SetUvRect>
    _changeRawImageUvRect;

inline constexpr shortcut::Changes<_changeRawImageUvRect> twnUvRect;

}  // namespace STweenRawImageExtension

namespace STweenRectTransformExtension2 {

// Here the shortcut's name departs from the property's: twnAnchored2D moves what AnchoredPosition
// reads. RectTransform itself is declared by a header that the includes above bring in.
inline constexpr shortcut::Changer<&platform::RectTransform::AnchoredPosition,
                                   &platform::RectTransform::SetAnchoredPosition>
    _changeRectTransformAnchored2D;
inline constexpr shortcut::Changer<&platform::RectTransform::AnchorMax,
                                   &platform::RectTransform::SetAnchorMax>
    _changeRectTransformAnchorMax;
inline constexpr shortcut::Changer<&platform::RectTransform::AnchorMin,
                                   &platform::RectTransform::SetAnchorMin>
    _changeRectTransformAnchorMin;
inline constexpr shortcut::Changer<&platform::RectTransform::OffsetMax,
                                   &platform::RectTransform::SetOffsetMax>
    _changeRectTransformOffsetMax;
inline constexpr shortcut::Changer<&platform::RectTransform::OffsetMin,
                                   &platform::RectTransform::SetOffsetMin>
    _changeRectTransformOffsetMin;
inline constexpr shortcut::Changer<&platform::RectTransform::Pivot,
                                   &platform::RectTransform::SetPivot>
    _changeRectTransformPivot;
inline constexpr shortcut::Changer<&platform::RectTransform::SizeDelta,
                                   &platform::RectTransform::SetSizeDelta>
    _changeRectTransformSizeDelta;

inline constexpr shortcut::Changes<_changeRectTransformAnchored2D> twnAnchored2D;
// Maximum and minimum are tweened apart. To move both anchors, start twnAnchorMax and
// twnAnchorMin, with equal durations if they are to arrive together.
inline constexpr shortcut::Changes<_changeRectTransformAnchorMax> twnAnchorMax;
inline constexpr shortcut::Changes<_changeRectTransformAnchorMin> twnAnchorMin;
inline constexpr shortcut::Changes<_changeRectTransformOffsetMax> twnOffsetMax;
inline constexpr shortcut::Changes<_changeRectTransformOffsetMin> twnOffsetMin;
inline constexpr shortcut::Changes<_changeRectTransformPivot> twnPivot;
inline constexpr shortcut::Changes<_changeRectTransformSizeDelta> twnSizeDelta;

}  // namespace STweenRectTransformExtension2

}  // namespace ZAvedureve
