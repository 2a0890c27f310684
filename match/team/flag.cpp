/*
 * Drives the capture of a battle's flag and the widgets that show it. A claim through CanActive
 * sets isActive, ShowTimeActive announces the capture and starts CaptureCountdown, and the slider
 * then runs down until the flag changes hands or AbortCapture clears isActive. The claim has to
 * come first, because the countdown loop runs only while isActive is set. Progress is reported by
 * events carrying 1 for a start, 2 for success and -1 for an abort.
 */
#include "match/team/flag.hpp"

#include "engine/render/particle_system.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/slider.hpp"
#include "match/match_constants.hpp"
#include "net/netwowk_data.hpp"

namespace {
int OwnTeam() {
  const NetwowkData* net = NetwowkData::instance_.get();
  // Without network data the player counts as team 0.
  return net ? net->teamID : 0;
}
// Colours are relative to the viewer: a flag held by team 1 shows the team colour to its members
// and the enemy colour to team 0.
eng::Color32 TeamColour(int team) {
  return team == OwnTeam() ? TextureColor::colorFlagTeam : TextureColor::colorFlagEnemy;
}
}  // namespace

void Flag::SubscribeSuccessfullActiveFlag(const eng::Object& owner, std::function<void()> handler) {
  // With no flag registered the handler is dropped, so subscribers must come after Awake.
  if (Flag* flag = Instance.get()) flag->OnSuccessfullActiveFlag.Connect(owner, std::move(handler));
}

void Flag::SubscribeClickActiveFlag(const eng::Object& owner, std::function<void(int, int)> handler) {
  if (Flag* flag = Instance.get()) flag->OnClickActiveFlag.Connect(owner, std::move(handler));
}

void Flag::Awake() {
  FlagLink::Awake();
  Instance = this;
}

void Flag::OnDestroy() {
  // Leaves the entry alone when another flag has since registered itself.
  if (Instance.get() == this) Instance = nullptr;
}

// Keeps the car that ActiveFlag and UnActiveFlag fall back on when no player is registered.
void Flag::SetActivePlayer(eng::GameObject* objPlayer, int /*sttPlayer*/) { gObj = objPlayer; }

void Flag::DataTransmission(eng::Renderer* cage1, eng::Renderer* cage2, eng::Renderer* cage3,
                            const std::vector<eng::ParticleSystem*>& particles) {
  renCages = {cage1, cage2, cage3};
  parFlags.assign(particles.begin(), particles.end());
}

void Flag::ActiveFlag() {
  // The local player's car manager, when it registered itself; else the car link.
  if (IPlayerFlag* own = Player())
    own->Active();
  else if (eng::GameObject* car = gObj.get())
    FlagCarLink::Get().Active(*car);
  if (eng::GameObject* b = btnActive.get()) b->SetActive(false);
}

// Switches the car and the buttons back but does not release the claim; AbortCapture does that.
void Flag::UnActiveFlag() {
  if (IPlayerFlag* own = Player())
    own->UnActive();
  else if (eng::GameObject* car = gObj.get())
    FlagCarLink::Get().UnActive(*car);
  if (eng::GameObject* p = pnUnActive.get()) p->SetActive(false);
  if (eng::GameObject* b = btnActive.get()) b->SetActive(true);
}

bool Flag::CanActive() {
  // Main thread only: the claim is a plain test-and-set.
  if (isActive) return false;
  isActive = true;
  return true;
}

void Flag::ShowTimeActive(int teamID, eng::GameObject* car) {
  carActiveFlag = car;
  PushEventActiveFlag(teamID, 1);
  teamId = teamID;
  statusFlag = 1;
  StartCoroutine(CaptureCountdown(teamID));
}

float Flag::ActivationBar() const {
  const eng::ui::Slider* slider = slFlag.get();
  return slider ? slider->value() : kBarRest;
}

void Flag::ShowBtnUnActive() {
  if (eng::GameObject* p = pnUnActive.get()) p->SetActive(true);
}

void Flag::ReTimeActive() { StartCoroutine(AbortCapture()); }

void Flag::IsCanvasScreen(bool check) {
  if (eng::GameObject* b = btnActive.get()) b->SetActive(check);
  if (eng::GameObject* p = pnUnActive.get()) p->SetActive(check);
}

int Flag::GetStatusFlag() const {
  // Ownership comes before a running capture: a flag held by team 1 gives 3 even while team 0 is
  // taking it. An unowned flag gives the capturing team's id, or -1 when idle.
  if (flagOfTeam == 0 || flagOfTeam == 1) return flagOfTeam + 2;
  return isActive ? teamId : -1;
}

void Flag::Paint(const eng::Ref<eng::ui::Image>& image, eng::Color32 color) {
  if (eng::ui::Image* i = image.get()) i->color = color.ToColor();
}

void Flag::CheckFlagStatus() {
  const bool owned = flagOfTeam == 0 || flagOfTeam == 1;
  const eng::Color32 colour = owned ? TeamColour(flagOfTeam) : TextureColor::colorWhite;
  Paint(roundTeam, colour);
  Paint(imgFinishActive, colour);
  if (eng::ui::Image* i = imgFinishActive.get()) i->gameObject().SetActive(owned);
  if (eng::ui::Image* r = roundTeam.get()) r->SetSprite(spriteFlagDefault);
}

eng::Routine Flag::CaptureCountdown(int team) {
  // The widgets may not be set yet when the capture starts.
  co_await eng::WaitUntil([this] { return slFlag && btnActive && pnUnActive; });
  Paint(roundTeam, TeamColour(team));
  if (eng::ui::Image* r = roundTeam.get()) r->SetSprite(spriteFlagActive);
  if (eng::ui::Image* i = imgFinishActive.get()) i->gameObject().SetActive(false);
  while (isActive) {
    acStt = ActiveState::active;
    eng::ui::Slider* slider = slFlag.get();
    if (!slider) co_return;
    // The slider stops at its minimum, so the value reaches it exactly.
    slider->SetValue(slider->value() - world().clock().deltaTime);
    // Repeated every frame because IsCanvasScreen can show the button again during a capture.
    if (eng::GameObject* b = btnActive.get()) b->SetActive(false);
    if (slider->value() <= slider->minValue()) {
      acStt = ActiveState::nActive;
      // Set before the events, so a handler that asks GetStatusFlag sees the new owner. The car
      // and the claim are cleared after them, so carActiveFlag still names the capturing car and
      // CanActive still refuses meanwhile.
      flagOfTeam = team;
      if (eng::GameObject* p = pnUnActive.get()) p->SetActive(false);
      PushEventActiveFlag(flagOfTeam, 2);
      PushEventSuccessFullActiveFlag();
      carActiveFlag = nullptr;
      statusFlag = 2;
      isActive = false;
      // Refilled for the next capture, which counts down from whatever value the slider holds.
      slider->SetValue(kCaptureSeconds);
      co_return;
    }
    co_await eng::NextFrame();
  }
}

eng::Routine Flag::AbortCapture() {
  co_await eng::NextFrame();
  co_await eng::WaitUntil([this] { return static_cast<bool>(slFlag); });
  // Ends the loop in CaptureCountdown at its next check.
  isActive = false;
  acStt = ActiveState::nActive;
  if (eng::ui::Slider* slider = slFlag.get()) slider->SetValue(kCaptureSeconds);
  // flagOfTeam was not changed by the unfinished capture, so this brings back the previous owner's
  // colours, or white.
  CheckFlagStatus();
  // teamId still names the team whose attempt was broken off.
  PushEventActiveFlag(teamId, -1);
  carActiveFlag = nullptr;
  statusFlag = -1;
}
