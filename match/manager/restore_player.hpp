#pragma once
// The match scene's registry of cars and map points. Players' cars and bots
// register here once their profiles are ready; bots read their mates, their
// enemies and the points they steer by. Whenever a list changes, the bots on
// it rebuild their target lists. Team 0 is team A, team 1 team B; outside a
// team match cars are not split (bots there have team -1). Entries of
// destroyed cars read as absent and stay until the next CheckList.
#include <vector>

#include "engine/core/per_world.hpp"
#include "engine/core/world.hpp"
#include "engine/math/vector.hpp"

class RestorePlayer : public eng::Component {
 public:
  using Points = std::vector<eng::Ref<eng::GameObject>>;
  using Cars = std::vector<eng::Ref<eng::GameObject>>;

  static inline eng::PerWorld<eng::Ref<RestorePlayer>> Instance;

  // Map points, set by the scene.
  Points borderTeamA, borderTeamB;
  Points setBorderA, setBorderB;
  eng::Ref<eng::GameObject> flag;  // may be absent
  eng::Ref<eng::GameObject> flagA, flagB;
  eng::Ref<eng::GameObject> hide;
  Points events;  // may be absent
  Points leftHideAreaNearFlagA, rightHideAreaNearFlagA, leftHideAreaNearFlagB, rightHideAreaNearFlagB;
  Points leftHideAreaTeamA, rightHideAreaTeamA, leftHideAreaTeamB, rightHideAreaTeamB;
  Points hideAreaAround;  // may be absent

  // The cars of every match but a team match, and the two teams'.
  Cars players, teamA, teamB;

  void Awake() override { Instance = this; }

  void AddPlayer(eng::GameObject* car);
  void AddTeamA(eng::GameObject* car);
  void AddTeamB(eng::GameObject* car);
  void DeletePlayerAt(int i) { DeleteAt(players, i); }
  void DeleteTeamAAt(int i) { DeleteAt(teamA, i); }
  void DeleteTeamBAt(int i) { DeleteAt(teamB, i); }
  eng::GameObject* GetElementPlayerAt(int i) const { return ElementAt(players, i); }
  eng::GameObject* GetElementTeamAAt(int i) const { return ElementAt(teamA, i); }
  eng::GameObject* GetElementTeamBAt(int i) const { return ElementAt(teamB, i); }
  // The live lists; callers copy from them and add or remove nothing while walking.
  Cars& GetAllPlayers() { return players; }
  Cars& GetAllTeamA() { return teamA; }
  Cars& GetAllTeamB() { return teamB; }
  Cars& GetTeamEnemy(int teamID) { return teamID == 0 ? teamB : teamA; }

  // Drops destroyed entries, then has the bots rebuild: those in `players`
  // when it holds any, otherwise those of team A and then team B.
  void CheckList();
  // Bots among `players` (cars with a bot health part), never this object.
  int GetNumberBotIO() const;
  // Bots (cars with a bot controller) of the given team and of its enemy.
  void GetNumberBotInSide(int teamID, int& botTeam, int& botEnemy) const;

  // The X/Z bounding rectangle of a team's zone corners; an empty set leaves
  // the minima at the largest float and the maxima at its negative.
  void GetBorder(int teamID, float& minX, float& maxX, float& minZ, float& maxZ) const;
  // A random point of the team's border set; the zero vector when it has none.
  eng::Vector3 GetNearBorder(int teamID) const;
  eng::Vector3 GetFlag() const;
  // The zero vector when the map has no hide point.
  eng::Vector3 GetHide() const;
  eng::Vector3 GetPositionFlag(int teamID) const;
  std::vector<eng::Vector3> GetPositionEvents() const;
  std::vector<eng::Vector3> GetLeftHideArea(int teamID) const;
  std::vector<eng::Vector3> GetRightHideArea(int teamID) const;
  std::vector<eng::Vector3> GetLeftNearHideArea(int teamID) const;
  std::vector<eng::Vector3> GetRightNearHideArea(int teamID) const;
  // Left, right, left-near-flag and right-near-flag points of the team, in
  // that order; a set the map lacks adds nothing.
  std::vector<eng::Vector3> GetHideArearInside(int teamID) const;
  std::vector<eng::Vector3> GetHideAreaAround() const;

  // A car of `teamID` entered (isPush) or left a hide area on `layer`: the
  // bot profiles of that team add or drop the layer. Only teams 0 and 1.
  void PushOrRemoveHideArea(int teamID, int layer, bool isPush);

 private:
  static void DeleteAt(Cars& list, int i);
  static eng::GameObject* ElementAt(const Cars& list, int i);
  static void RefreshBots(const Cars& list);
  // A team's points of one side: team 0 reads `a`, team 1 `b` (as many as
  // team A has, never past b's end), another team zero vectors of a's length.
  static std::vector<eng::Vector3> SidePoints(int teamID, const Points& a, const Points& b);
};
