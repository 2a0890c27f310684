// The auto-bonus panel's part in the tutorial's tour: pick the first car,
// save, collect, close. While the tutorial is unfinished each step raises the
// next control's canvas above the tutorial's mask and tells the step machine.
#include "match/tutorial/auto_bonus_tour.hpp"
#include "engine/core/game_object.hpp"
#include "match/tutorial/tutorial_manager.hpp"
#include "shop/garage/auto_bonus_control.hpp"
#include "shop/garage/auto_bonus_tour_link.hpp"

namespace {

constexpr int kTourSorting = 3;

void Raise(eng::ui::Canvas* canvas) {
  if (!canvas) return;
  canvas->overrideSorting = true;
  canvas->sortingOrder = kTourSorting;
}

void Lower(eng::ui::Canvas* canvas) {
  if (canvas) canvas->overrideSorting = false;
}

class PanelTour final : public AutoBonusTour {
 public:
  void HideAllCanvas() override {
    if (AutoBonusControl* panel = AutoBonusControl::instance.get()) panel->HideAllCanvas();
  }
};

}  // namespace

bool AutoBonusControl::TourRunning() { return TutorialManager::Instance && !TutorialManager::FinishTutStored(); }

// The panel opened during the auto-battle hint: the first-car hint follows.
void AutoBonusControl::TourOpened() {
  TutorialManager* machine = TutorialManager::Instance.get();
  if (machine && TourRunning() && machine->GetCurrentStep() == TutorialStep::AUTOBATTLE) machine->ShowPopuAutoBattle();
}

void AutoBonusControl::TourFirstCar(eng::GameObject& tile) {
  TutorialManager* machine = TutorialManager::Instance.get();
  if (!machine || !TourRunning() || machine->GetCurrentStep() > TutorialStep::AUTOCAR) return;
  auto* canvas = tile.GetOrAddComponent<eng::ui::Canvas>();
  canvasFirstCar_ = canvas;
  Raise(canvas);
  if (auto* button = tile.GetComponent<eng::ui::Button>())
    button->onClick.AddListener([this] {
      if (!TourRunning()) return;
      if (TutorialManager* tour = TutorialManager::Instance.get()) tour->ShowAutoSave();
      Lower(canvasFirstCar_.get());
      Raise(canvasSave.get());
    });
}

void AutoBonusControl::TourSaved() {
  if (!TourRunning()) return;
  Lower(canvasSave.get());
  Raise(canvasReward.get());
  if (TutorialManager* machine = TutorialManager::Instance.get()) machine->ShowAutoGet();
}

void AutoBonusControl::TourCollected() {
  if (!TourRunning()) return;
  Lower(canvasReward.get());
  Raise(canvasClose.get());
  if (TutorialManager* machine = TutorialManager::Instance.get()) machine->ShowAutoClose();
}

// Only the close the tour points at ends it: the home screen closes the panel
// too whenever it opens, and that must not end the tutorial.
void AutoBonusControl::TourClosed() {
  TutorialManager* machine = TutorialManager::Instance.get();
  if (!machine || !TourRunning() || machine->GetCurrentStep() != TutorialStep::AUTOINCOME) return;
  Lower(canvasClose.get());
  machine->SetAutoClose();
}

void AutoBonusControl::HideAllCanvas() {
  for (const auto* canvas : {&canvasFirstCar_, &canvasSave, &canvasReward, &canvasClose}) Lower(canvas->get());
}

void RegisterAutoBonusTour() { AutoBonusTour::Provide<PanelTour>(); }
