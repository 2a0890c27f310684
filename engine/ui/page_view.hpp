#pragma once
// A snapping horizontal page view, on the object of a ScrollRect: the
// content's children are pages of the view's size placed side by side; a
// drag ends on the closest page, or one page on when it was at least
// fastSwipeThreshold long; next/previous buttons and page dots follow the
// current page. Moves to a page ease in at transitionSpeed per second. The
// page view owns the content's motion: at start it makes the scroll view
// unrestricted and without inertia.
//
// Subclasses extend it through OnPagesBuilt (after the pages are laid out)
// and OnCurrentPageChanged (whenever the current page is set, rebuilt or
// snapped to).
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/event_handlers.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/ui_event.hpp"
#include "engine/ui/ui_system.hpp"

namespace eng::ui {

class PageView : public Component, public UiLateUpdater, public IBeginDragHandler, public IEndDragHandler {
 public:
  UiEvent<int> onPageChanged;         // the current page changed
  UiEvent<> onSelectionChangeStart;   // a drag began
  UiEvent<int> onSelectionChangeEnd;  // a move reached its page

  Ref<ScrollRect> scrollRect;  // empty: the one on this object
  Ref<GameObject> pagination;  // page dots: one child per page
  Ref<Button> nextButton;
  Ref<Button> prevButton;
  int startingPage = 0;
  float transitionSpeed = 7.5f;
  float fastSwipeThreshold = 100;
  bool distributePages = true;  // false: keep the pages where the scene placed them

  int currentPage() const { return current_; }
  int pageCount() const;
  // Eases to the page (clamped); the current page changes at once.
  void GoToPage(int page);
  void SetPageImmediate(int page);
  void NextPage() { GoToPage(current_ + 1); }
  void PreviousPage() { GoToPage(current_ - 1); }
  bool isMoving() const { return moving_; }
  // Lays the pages out again (after pages were added or removed).
  void UpdateLayout();
  // The page whose centre is closest to the view's centre.
  int ClosestPage();
  // The content's local x that centres the page in the view.
  float ContentTargetX(int page);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void UiLateUpdate(float dt) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  virtual void OnPagesBuilt() {}
  virtual void OnCurrentPageChanged(int /*page*/) {}
  std::vector<Transform*> pages() const;
  ScrollRect* scroll();

 private:
  void SetCurrent(int page, bool force);
  void UpdateControls();
  int current_ = -1;
  bool moving_ = false;
  float targetX_ = 0;
  float dragStartX_ = 0;
  int dragStartPage_ = 0;
  bool started_ = false;
};

// A scroll list whose rows outside the viewport are switched off. Init
// (after the rows are built and laid out) fixes the layout and starts the
// culling; ResetObjects switches every row back on and stops it.
class OcclusionList : public Component, public UiLateUpdater {
 public:
  Ref<ScrollRect> scrollRect;  // empty: the one on this object
  float margin = 0;            // extra room around the viewport, in pixels

  void Init();
  void ResetObjects();
  bool initialized() const { return initialized_; }
  // Applies the viewport test now.
  void UpdateVisibility();

  void OnEnable() override;
  void OnDisable() override;
  void UiLateUpdate(float dt) override;

 private:
  ScrollRect* scroll();
  bool initialized_ = false;
  std::vector<Ref<GameObject>> items_;
  std::vector<Ref<Component>> disabledLayout_;
};

}  // namespace eng::ui
