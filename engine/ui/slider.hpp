/*
 * Declares two draggable widgets that build on Selectable for press and selection state and share
 * one direction type. Their value setters meet in a private Set that either raises onValueChanged
 * or stays silent. The direction and the rectangle references are plain fields, so after assigning
 * them UpdateVisuals must be called to show the change at once.
 */
#pragma once
// Slider (a value between min and max, optionally whole numbers) and
// Scrollbar (a value 0..1 with a handle size and optional steps). Both place
// their fill/handle rectangles by anchors and follow pointer presses and drags.
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_event.hpp"

namespace eng::ui {

// The first two run along x, the last two along y. RightToLeft and TopToBottom count as reversed:
// the value grows toward the lower coordinate.
enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  UiEvent<float> onValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  // Still moves the fill and handle; only the event is left out.
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  bool wholeNumbers() const { return whole_; }
  void SetWholeNumbers(bool v);
  float normalizedValue() const;
  // Limits v to 0..1, then goes through SetValue, so a change raises the event.
  void SetNormalizedValue(float v);
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  // The press has already moved the handle, so the drag should follow from the first movement.
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 private:
  void Set(float v, bool notify);
  float Clamp(float v) const;
  void UpdateDrag(const PointerEventData& e);
  // min_ may exceed max_; Clamp sorts them before use.
  float value_ = 0, min_ = 0, max_ = 1;
  bool whole_ = false;
};

class Scrollbar : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  UiEvent<float> onValueChanged;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void SetSize(float v);
  int numberOfSteps() const { return steps_; }
  void SetNumberOfSteps(int n);
  void UpdateVisuals();

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override { e.useDragThreshold = false; }

 private:
  void Set(float v, bool notify);
  void UpdateDrag(const PointerEventData& e);
  // size_ is the handle's share of the track, 0..1, not a length.
  float value_ = 0, size_ = 0.2f;
  // 0 or 1 means continuous; a larger n allows n evenly spaced values, both ends included.
  int steps_ = 0;
};

}  // namespace eng::ui
