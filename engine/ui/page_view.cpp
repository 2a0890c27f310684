/*
 * Two helpers built on a ScrollRect. PageView moves the content's local x, at once or by easing
 * towards targetX_ in UiLateUpdate, and page changes pass through SetCurrent, which refreshes the
 * controls and then notifies. Beginning a drag clears moving_, so the easing leaves the content
 * alone until OnEndDrag picks a page for GoToPage. OcclusionList freezes the content's layout in
 * Init, then switches items on and off as they meet the view, until ResetObjects turns layout and
 * items on again.
 */
#include "engine/ui/page_view.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ui/layout.hpp"
#include "engine/ui/toggle.hpp"

namespace eng::ui {

ScrollRect* PageView::scroll() {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  return scrollRect.get();
}

std::vector<Transform*> PageView::pages() const {
  std::vector<Transform*> out;
  auto* self = const_cast<PageView*>(this);
  ScrollRect* s = self->scroll();
  if (!s || !s->content) return out;
  // Tests activeSelf, so pages still count while a parent is switched off. A page that is itself
  // off takes no index.
  for (auto* child : s->content->transform().children())
    if (child->gameObject().activeSelf() && RectTransform::Of(*child)) out.push_back(child);
  return out;
}

int PageView::pageCount() const { return static_cast<int>(pages().size()); }

void PageView::UpdateLayout() {
  ScrollRect* s = scroll();
  if (!s || !s->content) return;
  auto list = pages();
  if (distributePages) {
    const Rect view = s->viewRect().rect();
    RectTransform& content = *s->content;
    // Anchored and pivoted at the left edge, so page i is centred (i + 0.5) view widths along the
    // content: with width 300, page 2 sits at 750.
    content.SetAnchors({0, 0.5f}, {0, 0.5f});
    content.SetPivot({0, 0.5f});
    content.SetSizeDelta({view.width * static_cast<float>(list.size()), view.height});
    for (std::size_t i = 0; i < list.size(); ++i) {
      RectTransform* page = RectTransform::Of(*list[i]);
      page->SetAnchors({0, 0.5f}, {0, 0.5f});
      page->SetPivot({0.5f, 0.5f});
      page->SetSizeDelta(view.size());
      page->SetAnchoredPosition({view.width * (static_cast<float>(i) + 0.5f), 0});
    }
  }
  OnPagesBuilt();
  // A negative current_ means no page has been chosen yet, so startingPage applies; later calls
  // keep the page, clamped in case pages have gone. The inner max keeps the range valid for an
  // empty list.
  const int page =
      std::clamp(current_ < 0 ? startingPage : current_, 0, std::max(0, static_cast<int>(list.size()) - 1));
  SetPageImmediate(page);
  // Forced, because the set of pages may have changed while the number stayed the same; the
  // buttons, dots and hook still need a refresh.
  SetCurrent(page, true);
}

float PageView::ContentTargetX(int page) {
  ScrollRect* s = scroll();
  auto list = pages();
  if (!s || !s->content || list.empty()) return 0;
  page = std::clamp(page, 0, static_cast<int>(list.size()) - 1);
  RectTransform& view = s->viewRect();
  auto vc = view.GetWorldCorners();
  auto pc = RectTransform::Of(*list[page])->GetWorldCorners();
  const float viewCentre = (vc[0].x + vc[2].x) * 0.5f;
  const float pageCentre = (pc[0].x + pc[2].x) * 0.5f;
  const Transform* parent = s->content->transform().parent();
  float scale = parent ? parent->lossyScale().x : 1.0f;
  // A scale close to zero would blow up the division below.
  if (std::fabs(scale) < 1e-6f) scale = 1;
  // The centres are in world units and the position is local, hence the division: view centre 500,
  // page centre 800 and parent scale 2 move the content by -150.
  return s->content->transform().localPosition().x + (viewCentre - pageCentre) / scale;
}

int PageView::ClosestPage() {
  ScrollRect* s = scroll();
  auto list = pages();
  if (!s || list.empty()) return 0;
  auto vc = s->viewRect().GetWorldCorners();
  const float viewCentre = (vc[0].x + vc[2].x) * 0.5f;
  int best = 0;
  float bestDistance = 1e30f;
  for (std::size_t i = 0; i < list.size(); ++i) {
    auto pc = RectTransform::Of(*list[i])->GetWorldCorners();
    const float d = std::fabs((pc[0].x + pc[2].x) * 0.5f - viewCentre);
    // Strictly less, so of two equally near pages the lower index wins.
    if (d < bestDistance) {
      bestDistance = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void PageView::GoToPage(int page) {
  const int n = pageCount();
  if (n == 0) return;
  page = std::clamp(page, 0, n - 1);
  if (ScrollRect* s = scroll()) s->StopMovement();
  targetX_ = ContentTargetX(page);
  moving_ = true;
  // The page counts as current as soon as the move starts; onSelectionChangeEnd reports the
  // arrival later.
  SetCurrent(page, false);
}

void PageView::SetPageImmediate(int page) {
  ScrollRect* s = scroll();
  const int n = pageCount();
  if (!s || !s->content || n == 0) return;
  page = std::clamp(page, 0, n - 1);
  Transform& t = s->content->transform();
  Vector3 p = t.localPosition();
  p.x = ContentTargetX(page);
  t.SetLocalPosition(p);
  s->StopMovement();
  moving_ = false;
  SetCurrent(page, false);
}

void PageView::SetCurrent(int page, bool force) {
  if (page == current_ && !force) return;
  // Taken before current_ is overwritten. A forced call refreshes the controls, but the event
  // still needs a different page.
  const bool changed = page != current_;
  current_ = page;
  UpdateControls();
  OnCurrentPageChanged(page);
  if (changed) onPageChanged.Invoke(page);
}

void PageView::UpdateControls() {
  const int n = pageCount();
  if (auto* next = nextButton.get()) next->gameObject().SetActive(current_ < n - 1);
  if (auto* prev = prevButton.get()) prev->gameObject().SetActive(current_ > 0);
  if (auto* dots = pagination.get()) {
    int i = 0;
    for (auto* dot : dots->transform().children()) {
      if (auto* toggle = dot->gameObject().GetComponent<Toggle>()) toggle->SetIsOnWithoutNotify(i == current_);
      // Counts children without a Toggle too, so a dot's sibling position must match its page
      // index.
      ++i;
    }
  }
}

void PageView::Start() {
  started_ = true;
  // The page view moves the content itself: the scroll view only follows drags.
  if (ScrollRect* s = scroll()) {
    s->movementType = MovementType::Unrestricted;
    s->inertia = false;
  }
  // The buttons can outlive this component, so the listeners hold a Ref and test it instead of
  // capturing a raw this.
  Ref<PageView> self(this);
  if (auto* next = nextButton.get())
    next->onClick.AddPersistentListener([self] {
      if (self) self->NextPage();
    });
  if (auto* prev = prevButton.get())
    prev->onClick.AddPersistentListener([self] {
      if (self) self->PreviousPage();
    });
  // Without distributePages the pages stay where the content's own layout puts them, so it has to
  // run before their centres are measured.
  if (auto* s = scroll(); s && s->content) LayoutRebuilder::ForceRebuildLayoutImmediate(*s->content);
  UpdateLayout();
}

void PageView::OnEnable() {
  world().service<UiSystem>().AddLateUpdater(this);
  // Before Start has run this is skipped, as Start does the first layout itself.
  if (started_) UpdateLayout();
}

void PageView::OnDisable() {
  if (auto* ui = world().findService<UiSystem>()) ui->RemoveLateUpdater(this);
  moving_ = false;
}

void PageView::UiLateUpdate(float dt) {
  ScrollRect* s = scroll();
  if (!s || !s->content) return;
  if (moving_) {
    Transform& t = s->content->transform();
    Vector3 p = t.localPosition();
    // Covers a fraction of the remaining way each frame: speed 10 and dt 0.02 give 0.2, so 100
    // units left become 80. The clamp stops a long frame from overshooting, and the snap below
    // ends an approach that would otherwise only creep closer.
    p.x = p.x + (targetX_ - p.x) * std::clamp(transitionSpeed * dt, 0.0f, 1.0f);
    if (std::fabs(p.x - targetX_) < 0.5f) {
      p.x = targetX_;
      moving_ = false;
    }
    t.SetLocalPosition(p);
    if (!moving_) onSelectionChangeEnd.Invoke(current_);
  } else if (s->dragging()) {
    SetCurrent(ClosestPage(), false);
  }
}

void PageView::OnBeginDrag(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  ScrollRect* s = scroll();
  if (!s || !s->content) return;
  moving_ = false;
  dragStartX_ = s->content->transform().localPosition().x;
  // Remembered separately, because UiLateUpdate changes current_ during the drag.
  dragStartPage_ = current_;
  onSelectionChangeStart.Invoke();
}

void PageView::OnEndDrag(PointerEventData& e) {
  if (e.button != InputButton::Left) return;
  ScrollRect* s = scroll();
  if (!s || !s->content) return;
  const float moved = s->content->transform().localPosition().x - dragStartX_;
  int page = ClosestPage();
  // A swipe that is long enough but still nearest to its first page goes one page on: moved = -80
  // with threshold 50 on page 2 gives page 3. GoToPage clamps a result past either end.
  if (std::fabs(moved) >= fastSwipeThreshold && page == dragStartPage_) page = dragStartPage_ + (moved < 0 ? 1 : -1);
  GoToPage(page);
}

// ---- OcclusionList -------------------------------------------------------------

ScrollRect* OcclusionList::scroll() {
  if (!scrollRect) scrollRect = GetComponent<ScrollRect>();
  return scrollRect.get();
}

void OcclusionList::Init() {
  // Restores the state left by an earlier Init, so the layout below runs with its components and
  // rows switched on.
  ResetObjects();
  ScrollRect* s = scroll();
  if (!s || !s->content) {
    Log::Warning("occlusion list \"" + gameObject().name() + "\" has no scroll content");
    return;
  }
  RectTransform& content = *s->content;
  LayoutRebuilder::ForceRebuildLayoutImmediate(content);
  // Rows switched off must keep their places: the content's layout stops here.
  for (auto& c : content.gameObject().components()) {
    // Only components found enabled are recorded, so ResetObjects does not turn on one that was
    // already off.
    if ((ComponentAs<LayoutGroup>(c.get()) || ComponentAs<ContentSizeFitter>(c.get())) && c->enabled()) {
      c->SetEnabled(false);
      disabledLayout_.emplace_back(c.get());
    }
  }
  for (auto* child : content.transform().children()) items_.emplace_back(&child->gameObject());
  initialized_ = true;
  UpdateVisibility();
}

void OcclusionList::ResetObjects() {
  for (auto& c : disabledLayout_)
    if (c) c->SetEnabled(true);
  disabledLayout_.clear();
  for (auto& item : items_)
    if (item && !item->destroyPending()) item->SetActive(true);
  items_.clear();
  initialized_ = false;
}

void OcclusionList::UpdateVisibility() {
  ScrollRect* s = scroll();
  if (!initialized_ || !s) return;
  Rect view = s->viewRect().worldRect();
  // Grows the view on all sides so items switch on before they are seen: x 0 and width 100 with
  // margin 20 become -20 and 140.
  view = {view.x - margin, view.y - margin, view.width + 2 * margin, view.height + 2 * margin};
  for (auto& item : items_) {
    GameObject* go = item.get();
    if (!go || go->destroyPending()) continue;
    auto* rt = RectTransform::Of(*go);
    if (!rt) continue;
    // Items that are off are measured too, which is how they come back; the frozen layout keeps
    // their rectangles in place.
    const bool visible = view.Overlaps(rt->worldRect());
    if (go->activeSelf() != visible) go->SetActive(visible);
  }
}

void OcclusionList::OnEnable() { world().service<UiSystem>().AddLateUpdater(this); }

void OcclusionList::OnDisable() {
  if (auto* ui = world().findService<UiSystem>()) ui->RemoveLateUpdater(this);
}

void OcclusionList::UiLateUpdate(float) { UpdateVisibility(); }

}  // namespace eng::ui
