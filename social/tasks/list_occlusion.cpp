#include "social/tasks/list_occlusion.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/layout.hpp"

namespace {

bool Overlaps(const eng::ui::Rect& a, const eng::ui::Rect& b) {
  return a.xMin() <= b.xMax() && b.xMin() <= a.xMax() && a.yMin() <= b.yMax() && b.yMin() <= a.yMax();
}

// The list's layout is frozen while rows are switched off: the layout group
// and size fitter skip inactive rows and would close up the gaps.
void Freeze(eng::GameObject& list, bool frozen) {
  if (auto* group = list.GetComponent<eng::ui::LayoutGroup>()) group->SetEnabled(!frozen);
  if (auto* fitter = list.GetComponent<eng::ui::ContentSizeFitter>()) fitter->SetEnabled(!frozen);
}

}  // namespace

void ListOcclusion::Init() {
  rows_.clear();
  // A hidden list has no layout yet: it is left live, rows all on.
  if (eng::GameObject* list = content.get(); list && list->activeInHierarchy()) {
    if (auto* rect = list->GetComponent<eng::ui::RectTransform>())
      eng::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
    Freeze(*list, true);
    eng::Transform& at = list->transform();
    for (int i = 0; i < at.childCount(); ++i) rows_.emplace_back(&at.GetChild(i)->gameObject());
    initialised_ = true;
  }
}

void ListOcclusion::Reset() {
  for (const auto& row : rows_)
    if (eng::GameObject* object = row.get()) object->SetActive(true);
  rows_.clear();
  if (eng::GameObject* list = content.get()) Freeze(*list, false);
  initialised_ = false;
}

void ListOcclusion::LateUpdate() {
  const eng::ui::RectTransform* view = viewport.get();
  if (!initialised_ || !view) return;
  const eng::ui::Rect seen = view->worldRect();
  for (const auto& ref : rows_) {
    eng::GameObject* row = ref.get();
    const auto* rect = row ? row->GetComponent<eng::ui::RectTransform>() : nullptr;
    if (rect) row->SetActive(Overlaps(seen, rect->worldRect()));
  }
}
