#pragma once
// The match's kill notices. The upper banner tells every client of the room
// about each kill (both cars' pictures and names and the kind of kill); the
// lower banner is the own player's reward (one to five lit kill images, the
// victim's name and the multi-kill sound). Each banner shows one notice at a
// time for 2 s; a notice arriving while it shows waits in that banner's
// queue. Binds `instance` while it lives. The names and car ids come from
// the scoreboard's map of cars.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/core/per_world.hpp"
#include "engine/core/routine.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/graphic.hpp"

namespace eng {
class Animator;
}
namespace eng::ui {
class CanvasGroup;
}
namespace plat::room {
class NetworkView;
}

class NoticeManager : public eng::Component {
 public:
  static inline eng::PerWorld<eng::Ref<NoticeManager>> instance;
  static constexpr double kShowSeconds = 2;
  static constexpr int kKillImages = 5;

  // Scene-supplied: the upper banner.
  eng::Ref<eng::GameObject> panelTop;
  eng::Ref<eng::ui::CanvasGroup> canvasTop;
  eng::Ref<eng::ui::Image> imgLeft, imgRight;
  eng::Ref<eng::ui::Text> txtNameleft, txtNameRight, txtKillDes;
  // Scene-supplied: the lower banner.
  eng::Ref<eng::GameObject> panelDown;
  eng::Ref<eng::ui::CanvasGroup> canvasDown;
  eng::Ref<eng::Animator> animDown;
  eng::Ref<eng::ui::Text> txtNameEnemy;
  std::vector<eng::Ref<eng::GameObject>> listImgKill;
  // Car pictures: car id n at n - 1.
  std::vector<eng::ui::Sprite> listNoticeCar;

  struct ItemNoticeAll {
    std::string name1, name2;
    int carID1 = 0, carID2 = 0, type = 0;
  };
  struct ItemNoticeOwn {
    std::string name;
    int type = 0;
  };
  std::deque<ItemNoticeAll> listItemNoticeAlls;
  std::deque<ItemNoticeOwn> listItemNoticeOwns;
  bool isHasLockAll = false, isHasLockOwn = false;
  eng::Ref<eng::GameObject> tfParent;

  // What the cars asked for, oldest first (at most kKept of each): the own
  // kills shown at a car and the notices sent to the room.
  struct Notice {
    std::string killer, victim;
    int type = 0;
    bool operator==(const Notice&) const = default;
  };
  static constexpr std::size_t kKept = 64;
  std::vector<Notice> ownKills, sent;

  void Awake() override;
  void OnDestroy() override;
  void SetSceneViewId(int id);

  // The own-kill banner at the car that made the kill; a type of 0 or less
  // only records where the multi-kill sounds play.
  void ShowOwnKill(eng::GameObject& car, const std::string& victim, int type);
  // Broadcasts the kill to every client of the room, this one included.
  void SendNotice(const std::string& killer, const std::string& victim, int type);
  void RPCSendNotice(std::vector<std::uint8_t> user1, std::vector<std::uint8_t> user2, std::int16_t type);
  // The name and car id shown for a scoreboard key; nullopt when the key is
  // missing, its car is gone or a bot has no car in play.
  struct Shown {
    std::string name;
    int carID = 0;
  };
  static std::optional<Shown> GetData(const std::string& userID);
  void ShowNotice(std::string name1, std::string name2, int carID1, int carID2, int type);
  void SetTextDesKill(int type);

 private:
  plat::room::NetworkView* View();
  eng::Routine ShowAll(ItemNoticeAll notice);
  eng::Routine StartShowOwnKill(ItemNoticeOwn notice);
  static void Keep(std::vector<Notice>& list, Notice notice);
};
