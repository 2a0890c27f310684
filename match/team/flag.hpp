#pragma once
// The flag of a team battle: a zone whose capture takes 5 s of a car of a team
// that does not own it. The first claim that arrives on a client wins; each
// client counts the capture down on its own clock and decides the success
// when the slider reaches its minimum; an abort keeps the previous owner. The
// ring shows the owner (or the capturing team) green for the own team and
// red for the other.
#include <functional>
#include <vector>

#include "common/view_link.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/signal.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"
#include "match/team/flag_link.hpp"

namespace eng {
class Renderer;
class ParticleSystem;
}  // namespace eng
namespace eng::ui {
class Slider;
}

class Flag : public FlagLink {
 public:
  enum class ActiveState { active, nActive };
  static inline eng::PerWorld<eng::Ref<Flag>> Instance;
  static constexpr float kCaptureSeconds = 5;

  std::vector<eng::Ref<eng::Renderer>> renCages;  // the three cage meshes
  std::vector<eng::Ref<eng::ParticleSystem>> parFlags;
  eng::Ref<eng::GameObject> gObj;  // the own car
  bool isActive = false;
  int teamId = -1;
  int statusFlag = 0;
  eng::Ref<eng::GameObject> btnActive, pnUnActive;
  eng::Ref<eng::ui::Slider> slFlag;
  eng::Ref<eng::ui::Image> roundTeam;
  ActiveState acStt = ActiveState::nActive;
  eng::Ref<eng::GameObject> carActiveFlag;
  eng::ui::Sprite spriteFlagDefault, spriteFlagActive;
  eng::Ref<eng::ui::Image> imgFinishActive;
  // The two spawn markers beside the flag that the own car places by its team.
  eng::Ref<eng::GameObject> spawnColorA, spawnColorB;

  // Subscribers bind themselves to their object and drop out with it.
  eng::Signal<int, int> OnClickActiveFlag;
  eng::Signal<> OnSuccessfullActiveFlag;
  static void SubscribeSuccessfullActiveFlag(const eng::Object& owner, std::function<void()> handler);
  static void SubscribeClickActiveFlag(const eng::Object& owner, std::function<void(int, int)> handler);

  void Awake() override;
  void OnDestroy() override;

  void SetActivePlayer(eng::GameObject* objPlayer, int sttPlayer);
  void DataTransmission(eng::Renderer* cage1, eng::Renderer* cage2, eng::Renderer* cage3,
                        const std::vector<eng::ParticleSystem*>& particles);
  void ActiveFlag();
  void UnActiveFlag() override;
  bool CanActive() override;
  void ShowTimeActive(int teamID, eng::GameObject* car);
  void ShowTimeActive(int teamID, eng::GameObject& car) override { ShowTimeActive(teamID, &car); }
  void ShowBtnUnActive() override;
  void ReTimeActive() override;
  void IsCanvasScreen(bool check) override;
  float ActivationBar() const override;
  int GetTeamID() const { return teamId; }
  int getFlag() const { return statusFlag; }
  bool isActing() const override { return isActive; }
  eng::GameObject* GetCarActiveFlag() const override { return carActiveFlag.get(); }
  int GetStatusFlag() const;
  void CheckFlagStatus();
  void PushEventActiveFlag(int team, int status) { OnClickActiveFlag.Emit(team, status); }
  void PushEventSuccessFullActiveFlag() { OnSuccessfullActiveFlag.Emit(); }

 private:
  eng::Routine CaptureCountdown(int team);
  eng::Routine AbortCapture();
  void Paint(const eng::Ref<eng::ui::Image>& image, eng::Color32 color);
};

// The own car's side of the flag; nothing without an implementation.
class FlagCarLink : public ViewLink<FlagCarLink> {
 public:
  virtual ~FlagCarLink() = default;
  static FlagCarLink& Get() { return RegisteredOrEmpty(); }
  // The car asks every client to start (or abort) its capture.
  virtual void Active(eng::GameObject& /*car*/) {}
  virtual void UnActive(eng::GameObject& /*car*/) {}
};
