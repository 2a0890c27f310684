/*
 * Three timed labels, each driven by a coroutine that it starts itself. TextEffect must be given
 * its data through SetInfor before its object is activated, because OnEnable reads the text and
 * the time; it switches itself off when done. TxtScore polls its parent's text from Start on, and
 * LableRespawn begins a new countdown at every activation.
 */
#include "match/hud/text_effect.hpp"

#include <cmath>

namespace {
constexpr double kScoreRefreshSeconds = 0.2;
constexpr float kRespawnSeconds = 5, kStage2From = 3, kStage3From = 1.5f;

eng::ui::Text* TextOn(eng::Transform* t) { return t ? t->gameObject().GetComponent<eng::ui::Text>() : nullptr; }
}  // namespace

void TextEffect::SetInfor(const std::string& nameEffect_, float timer, eng::GameObject* parent_) {
  nameEffect = nameEffect_;
  timerOff = timer;
  parent = parent_;
}

void TextEffect::OnEnable() {
  if (eng::ui::Text* t = txtEffect.get()) t->SetText(nameEffect);
  DisableObj();
}

void TextEffect::DisableObj() { StartCoroutine(Despawn(timerOff)); }

// The time is fixed when the coroutine starts, while the parent is looked up on every pass. An
// inactive ancestor of the parent also ends the effect. The test comes before the wait, so a time
// of 0 or a missing parent ends it in the first pass.
eng::Routine TextEffect::Despawn(float timer) {
  float elapsed = 0;
  while (true) {
    const eng::GameObject* owner = parent.get();
    if (elapsed >= timer || !owner || !owner->activeInHierarchy()) {
      gameObject().SetActive(false);
      co_return;
    }
    co_await eng::NextFrame();
    elapsed += world().clock().deltaTime;
  }
}

void TxtScore::Start() {
  txtScoreName = TextOn(transform().parent());
  if (transform().childCount() > 0) txtScore = TextOn(transform().GetChild(0));
  if (transform().childCount() > 1) txtName = TextOn(transform().GetChild(1));
  StartCoroutine(IEUpgradeScore());
}

void TxtScore::Refresh() {
  const eng::ui::Text* source = txtScoreName.get();
  if (!source) return;
  scoreName = source->text() == "0" ? "0_0" : source->text();
  const std::size_t cut = scoreName.find('_');
  if (eng::ui::Text* t = txtScore.get()) t->SetText(scoreName.substr(0, cut));
  // Without an underscore the score child has received the whole text and the name child keeps its
  // earlier one.
  if (cut == std::string::npos) return;
  // A second underscore ends the name: in "7_Ann_3" the cuts are at 1 and 5, so the name is 5 - 1
  // - 1 = 3 characters, "Ann". Without a second one, npos as the length takes the rest.
  const std::size_t next = scoreName.find('_', cut + 1);
  if (eng::ui::Text* t = txtName.get())
    t->SetText(scoreName.substr(cut + 1, next == std::string::npos ? next : next - cut - 1));
}

eng::Routine TxtScore::IEUpgradeScore() {
  while (true) {
    Refresh();
    co_await eng::WaitSeconds(kScoreRefreshSeconds);
  }
}

void LableRespawn::OnEnable() {
  SetImageRespawn(false, false, false);
  StartCoroutine(CountDown());
}

void LableRespawn::SetImageRespawn(bool value1, bool value2, bool value3) {
  if (eng::GameObject* i = imgReSpawn1.get()) i->SetActive(value1);
  if (eng::GameObject* i = imgReSpawn2.get()) i->SetActive(value2);
  if (eng::GameObject* i = imgReSpawn3.get()) i->SetActive(value3);
}

eng::Routine LableRespawn::CountDown() {
  timeCount = kRespawnSeconds;
  while (timeCount > 0) {
    // Rounding up shows 4.2 s left as "5" and keeps "0" from being written, since the loop ends at
    // 0; the last text and image stay.
    if (eng::ui::Text* t = txtRespawn.get()) t->SetText(std::to_string(static_cast<int>(std::ceil(timeCount))));
    // The ranges don't overlap, so one image shows at a time: exactly 3 s left belongs to the
    // second and exactly 1.5 s to the third.
    SetImageRespawn(timeCount > kStage2From, timeCount > kStage3From && timeCount <= kStage2From,
                    timeCount <= kStage3From);
    timeCount -= world().clock().deltaTime;
    co_await eng::NextFrame();
  }
}
