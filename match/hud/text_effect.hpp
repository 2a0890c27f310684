#pragma once
// Two small display components of the match scenes. TextEffect: a pooled
// floating text that shows its text and returns itself to the pool after its
// time or as soon as the object it belongs to disappears. TxtScore: splits
// the combined text of its parent ("score_name") into its two child texts,
// every 0.2 s.
#include <string>

#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

class TextEffect : public eng::Component {
 public:
  float timerOff = 0;
  std::string nameEffect;
  eng::Ref<eng::GameObject> parent;
  eng::Ref<eng::ui::Text> txtEffect;

  void SetInfor(const std::string& nameEffect_, float timer, eng::GameObject* parent_);
  void OnEnable() override;
  virtual void DisableObj();

 private:
  eng::Routine Despawn(float timer);
};

class TxtScore : public eng::Component {
 public:
  eng::Ref<eng::ui::Text> txtScoreName, txtScore, txtName;
  std::string scoreName;

  void Start() override;
  // One refresh from the parent's text.
  void Refresh();

 private:
  eng::Routine IEUpgradeScore();
};

// The free-for-all respawn label: a 5 s countdown with three stage images.
class LableRespawn : public eng::Component {
 public:
  eng::Ref<eng::ui::Text> txtRespawn;
  eng::Ref<eng::GameObject> imgReSpawn1, imgReSpawn2, imgReSpawn3;
  float timeCount = 0;

  void OnEnable() override;
  void SetImageRespawn(bool value1, bool value2, bool value3);

 private:
  eng::Routine CountDown();
};
