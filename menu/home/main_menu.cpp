// The home screen's carousel and chest slots: decoding the server's slot list
// and binding it to the slot items.
#include "menu/main_menu.hpp"

#include <algorithm>

#include "data/json_reader.hpp"
#include "engine/core/log.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/ui/rect_transform.hpp"
#include "menu/box_bonus_item.hpp"
#include "menu/home/chest_price.hpp"
#include "menu/home/chest_sources.hpp"
#include "menu/home/home_carousel.hpp"
#include "net/messages/cs_profile.hpp"
#include "net/messages/sc_profile.hpp"
#include "net/netwowk_data.hpp"
#include "net/reactions.hpp"

namespace {

// Without a slot holder the count is 0, which the button handlers turn into a highest index of 0.
int SlotCount(const eng::Ref<eng::GameObject>& items) { return items ? items->transform().childCount() : 0; }

// Reads 0 for an object without a rect, so a slot like that is current only when the content sits
// exactly at its position.
float Width(const eng::Transform& t) {
  const auto* rect = t.gameObject().GetComponent<eng::ui::RectTransform>();
  return rect ? rect->width() : 0;
}

// Returns a reference, so the fallback has to be static: it must outlive the call when the table
// is empty.
const eng::ui::Sprite& SpriteFor(const std::vector<eng::ui::Sprite>& table, int type) {
  static const eng::ui::Sprite none;
  const eng::ui::Sprite* found = MainMenu::ForType(table, type);
  return found ? *found : none;
}

}  // namespace

void MainMenu::Awake() {
  _mainMenu = this;
  using namespace OSNet;
  // Each of the four replies acts only on status 1; with another status the slots and the reveal
  // stay as they are.
  Reactions<SCBoxList>::Subscribe(*this, [](MainMenu& self, SCBoxList& m) {
    if (m.status == 1) self.ActiveMainMenu(rec::TextString(m.boxList));
  });
  Reactions<SCStartOpenBox>::Subscribe(*this, [](MainMenu& self, SCStartOpenBox& m) {
    // The handler takes nothing but the status from this reply; the slot is the one remembered in
    // boxSlotID.
    if (m.status == 1) self.StartOpenBoxFinished();
  });
  // After the shell's wallet and the request for a fresh slot list.
  Reactions<SCEndOpenBox>::Subscribe(
      *this,
      [](MainMenu& self, SCEndOpenBox& m) {
        if (m.status == 1) self.DecodeGiftInfor(rec::TextString(m.gifts), m.slotId);
      },
      reaction_order::kAfterShell);
  Reactions<SCBoxDetail>::Subscribe(*this, [](MainMenu& self, SCBoxDetail& m) {
    if (m.status != 1) return;
    auto node = jr::Parse(m.box);
    if (!node) return;
    self.SetDetailGem(jr::Int(*node, "slotId"), jr::Float(*node, "remainTime"), jr::Float(*node, "maxTime"),
                      jr::Int(*node, "maxGemRewardNow"));
  });
  // OnEnable tests the same flag the other way round, so while the flag does not change only one
  // of the two sends the request. With no user id neither does.
  if (!ChestSources::Get().oneCallFunction() && !NetwowkData::uid->empty()) OSNet::CSGameData{*NetwowkData::uid}.Send();
  if (eng::ui::ScrollRect* view = scrollRect.get()) {
    carousel_ = view->GetComponent<HomeCarousel>();
    view->onValueChanged.AddListener([this](eng::Vector2) { OnBoxIndexChanged(); });
  }
}

// Returns the carousel to the first slot each time the screen is shown, and asks for fresh data if
// the flag allows it.
void MainMenu::OnEnable() {
  boxIndex = 0;
  if (scrollRect) MoveToSlot(0);
  if (_mainMenu.get() && !NetwowkData::uid->empty() && ChestSources::Get().oneCallFunction())
    OSNet::CSGameData{*NetwowkData::uid}.Send();
}

void MainMenu::MoveToSlot(int index) {
  eng::GameObject* items = listBoxesItems.get();
  if (!items || index < 0 || index >= items->transform().childCount()) return;
  const eng::Transform& slot = *items->transform().GetChild(index);
  // Puts the slot at the middle of the range that OnBoxIndexChanged accepts for it. A slot at x
  // 600 that is 400 wide gives 200 - 600 = -400, and its range is -600 to -200.
  const eng::Vector3 target{Width(slot) * 0.5f - slot.localPosition().x, items->transform().localPosition().y, 0};
  eng::ui::ScrollRect* view = scrollRect.get();
  // Moves the scroll view's content where there is one, otherwise the slot holder itself.
  eng::Transform* content = view && view->content ? &view->content->transform() : &items->transform();
  eng::tween::LocalMove(*content, target, 0.5f, true);
}

void MainMenu::ButtonNextBox() {
  // Stops at the last slot: with five slots index 4 stays 4. The inner max keeps the upper bound
  // at 0 when there are no slots, since clamp needs its bounds in order.
  boxIndex = std::clamp(boxIndex + 1, 0, std::max(0, SlotCount(listBoxesItems) - 1));
  MoveToSlot(boxIndex);
}

void MainMenu::ButtonPreBox() {
  boxIndex = std::clamp(boxIndex - 1, 0, std::max(0, SlotCount(listBoxesItems) - 1));
  MoveToSlot(boxIndex);
}

// Works out the current slot from the content's position, so dragging and the two buttons both end
// up with the same index and header.
void MainMenu::OnBoxIndexChanged() {
  eng::GameObject* items = listBoxesItems.get();
  if (!items) return;
  const int count = items->transform().childCount();
  const float x = items->transform().localPosition().x;
  // Runs from last to first so that the lowest index wins where two ranges meet. With 400-wide
  // slots at 200 and 600, x = -200 fits both and slot 0 is kept. If no range fits, boxIndex keeps
  // its value.
  for (int i = count - 1; i >= 0; --i) {
    const eng::Transform& slot = *items->transform().GetChild(i);
    const float cx = slot.localPosition().x;
    if (-cx <= x && x <= Width(slot) - cx) boxIndex = i;
  }
  // All headers go off before the current one goes on, so no earlier slot stays marked.
  for (const auto& item : listbox)
    if (BoxBonusItem* slot = item.get()) slot->ActiveHeader(false);
  if (boxIndex >= 0 && static_cast<std::size_t>(boxIndex) < listbox.size())
    if (BoxBonusItem* slot = listbox[static_cast<std::size_t>(boxIndex)].get()) slot->ActiveHeader(true);

  if (boxIndex == count - 1) {
    screen::Show(buttonNextBox, false);
  } else if (boxIndex == 0) {
    screen::Show(buttonPreBox, false);
  } else if (boxIndex == 1) {
    screen::Show(buttonPreBox, true);
  } else if (boxIndex == count - 2) {
    screen::Show(buttonNextBox, true);
  }
}

// Replaces the slot list with the server's. The old list is dropped before parsing, so an empty or
// unreadable text leaves no entries and the binding at the end clears the slot items.
void MainMenu::ActiveMainMenu(const std::string& jsonString) {
  listBonusBoxes.clear();
  const auto node = jsonString.empty() ? std::nullopt : jr::Parse(std::string_view(jsonString));
  if (node && jr::Count(*node) > 0) {
    bool counting = false;
    std::size_t read = 0;
    for (const jr::Json& e : jr::Elements(*node)) {
      // Compares before counting, so exactly kMaxListItems entries are kept and the next one logs
      // the warning and ends the loop.
      if (read++ == screen::kMaxListItems) {
        eng::Log::Warning("boxlist: slots beyond " + std::to_string(screen::kMaxListItems) + " ignored");
        break;
      }
      RovarkGenericInfor::BoxInfor box;
      box.slotId = jr::Int(e, "slotId");
      // Types start at 1, so 0 or less becomes 1 and takes the first sprites.
      box.type = std::max(1, jr::Int(e, "type"));
      box.state = jr::Int(e, "state");
      box.remainTime = jr::Float(e, "remainTime");
      box.maxTime = jr::Float(e, "maxTime");
      box.gemMax = jr::Int(e, "maxGem");
      box.valueCombo = jr::Int(e, "valueCombo");
      box.minCoinValue = jr::Int(e, "minCoinValue");
      box.maxCoinValue = jr::Int(e, "maxCoinValue");
      box.minGemValue = jr::Int(e, "minGemValue");
      box.maxGemValue = jr::Int(e, "maxGemValue");
      // Needs the three values read above: 1800 of 3600 left with a full price of 20 gives 10.
      box.gem = chest_price::Now(box.remainTime, box.maxTime, box.gemMax);
      // State 1 with time left is a running unlock; one such slot is enough to set the flag.
      counting = counting || (box.state == 1 && box.remainTime > 0);
      listBonusBoxes.push_back(box);
    }
    *isCountDown = counting;
  }
  InitBonusesList();
}

// Restarts the binding from the first item. An earlier run may still be waiting for an inactive
// item, so it is stopped first and two runs never fill the items side by side.
void MainMenu::InitBonusesList() {
  if (!gameObject().activeInHierarchy()) return;  // the list waits for the next call
  if (binding_.running()) StopCoroutine(binding_);
  binding_ = StartCoroutine(BindItems());
}

eng::Routine MainMenu::BindItems() {
  // The items are collected once, on the first run that finds any; later runs reuse them.
  if (listbox.empty() && listBoxesItems) {
    for (eng::Transform* child : listBoxesItems->transform().children())
      if (auto* item = child->gameObject().GetComponent<BoxBonusItem>()) listbox.emplace_back(item);
  }
  for (std::size_t i = 0; i < listbox.size(); ++i) {
    // Holds its own reference because the routine can pause below, and the item may be gone when
    // it resumes.
    eng::Ref<BoxBonusItem> item = listbox[i];
    if (!item) continue;
    if (listBonusBoxes.empty()) {
      item->Clear();
      continue;
    }
    // An inactive item holds up the ones after it as well. The wait also ends when the item is
    // destroyed, which is why it is tested again afterwards.
    if (!item->gameObject().activeInHierarchy())
      co_await eng::WaitUntil([item] { return !item || item->gameObject().activeInHierarchy(); });
    if (!item) continue;
    item->Clear();
    for (const RovarkGenericInfor::BoxInfor& box : listBonusBoxes) {
      // Matches by slot id, not by position, so the server may send slots in any order. If an id
      // occurs twice, the later entry is applied last.
      if (box.slotId != item->slotID) continue;
      item->InitInfor(true, SpriteFor(listspDotBox, box.type), SpriteFor(listspBox, box.type),
                      SpriteFor(listBoxEffect, box.type), box.type, box.state, box.remainTime, box.maxTime, box.gem,
                      box.gemMax, box.valueCombo, box.minCoinValue, box.maxCoinValue, box.minGemValue, box.maxGemValue);
    }
  }
}

// Starts the countdown locally without waiting for a new list. The whole time is left, so the
// price is the full one, the same result chest_price::Now gives when both times are equal.
void MainMenu::StartOpenBoxFinished() {
  for (RovarkGenericInfor::BoxInfor& box : listBonusBoxes) {
    if (box.slotId != boxSlotID) continue;
    box.state = 1;
    box.gem = box.gemMax;
    box.remainTime = box.maxTime;
  }
  InitBonusesList();
}

// Goes straight to the slot items and leaves listBonusBoxes as it was. Before the first binding
// listbox is empty, so the call changes nothing.
void MainMenu::SetDetailGem(int slotID, float remainTime, float maxTime, int maxGem) {
  for (const auto& item : listbox)
    if (BoxBonusItem* slot = item.get(); slot && slot->slotID == slotID)
      slot->SetDataFromServer(remainTime, maxTime, maxGem);
}
