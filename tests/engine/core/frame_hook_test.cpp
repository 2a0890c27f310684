// The per-frame hooks: which components get them, and changes made by an
// earlier component's hook in the same pass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.hpp"

namespace frame_hook_test {

using namespace eng;

namespace {
using V = std::vector<std::string>;

struct Noter : Component {
  V* journal;
  std::string id;
  Noter(V* j, std::string i) : journal(j), id(std::move(i)) {}
  void Note(const char* hook) { journal->push_back(id + ":" + hook); }
};
struct Updater : Noter {
  using Noter::Noter;
  std::function<void()> onUpdate;
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate();
  }
};
// Overrides reached through an intermediate class, privately, and one phase only.
struct UpdaterChild : Updater {
  using Updater::Updater;
};
class PrivateHooks : public Noter {
 public:
  using Noter::Noter;

 private:
  void FixedUpdate() override { Note("FixedUpdate"); }
  void LateUpdate() override { Note("LateUpdate"); }
};
struct LateOnly : Noter {
  using Noter::Noter;
  void LateUpdate() override { Note("LateUpdate"); }
};

struct FrameHookTest : ::testing::Test {
  V log;
  World world;
  template <class T>
  T* Make(const std::string& id) {
    return world.CreateObject(id)->AddComponent<T>(&log, id);
  }
  V Frame(float dt = 0.02f) {
    log.clear();
    world.Step(dt);
    return std::exchange(log, {});
  }
};
}  // namespace

TEST_F(FrameHookTest, EachComponentGetsTheHooksItsTypeOverrides) {
  Make<UpdaterChild>("child");
  Make<PrivateHooks>("private");
  Make<LateOnly>("late");
  Make<Noter>("none");
  EXPECT_EQ(Frame(), (V{"private:FixedUpdate", "child:Update", "private:LateUpdate", "late:LateUpdate"}));
}

TEST_F(FrameHookTest, ChangesMadeByAnEarlierHookAreJudgedAtEachComponentsTurn) {
  auto* first = Make<Updater>("first");
  auto* enabledLater = Make<Updater>("enabled-later");
  auto* disabledLater = Make<Updater>("disabled-later");
  auto* hiddenLater = Make<Updater>("hidden-later");
  Frame();  // all started
  enabledLater->SetEnabled(false);
  GameObject* added = nullptr;
  first->onUpdate = [&] {
    enabledLater->SetEnabled(true);
    disabledLater->SetEnabled(false);
    hiddenLater->gameObject().SetActive(false);
    if (!added) {
      added = world.CreateObject("added");
      added->AddComponent<Updater>(&log, "added");
    }
  };
  EXPECT_EQ(Frame(), (V{"first:Update", "enabled-later:Update"}));
  first->onUpdate = nullptr;
  // The one added during the pass starts, then updates, in the next frame.
  EXPECT_EQ(Frame(), (V{"first:Update", "enabled-later:Update", "added:Update"}));
  // A component whose destroy is pending gets no more updates.
  world.Destroy(first);
  EXPECT_EQ(Frame(), (V{"enabled-later:Update", "added:Update"}));
  EXPECT_EQ(Frame(), (V{"enabled-later:Update", "added:Update"}));
}

}  // namespace frame_hook_test
