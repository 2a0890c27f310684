/*
 * Keeps the match's car lists, prompts the bots on them to rebuild their targets, and answers
 * queries on cars and map points. The add calls go on to RefreshBots, while a delete by index
 * changes just the list, so bots hear of it at the next refresh. Point queries copy positions out
 * as plain vectors, so callers hold values and not scene objects. References are resolved at the
 * time of use: an absent point reads as the zero vector, and an absent car is skipped.
 */
#include "match/manager/restore_player.hpp"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/core/game_object.hpp"
#include "match/manager/bot_parts.hpp"

namespace {

eng::Vector3 PositionOf(const eng::Ref<eng::GameObject>& point) {
  const eng::GameObject* o = point.get();
  return o ? o->transform().position() : eng::Vector3{};
}

// An absent point still takes its place as a zero vector, so index i of the result matches index i
// of the set.
std::vector<eng::Vector3> Positions(const RestorePlayer::Points& points, std::size_t count) {
  std::vector<eng::Vector3> out;
  count = std::min(count, points.size());
  out.reserve(count);
  for (std::size_t i = 0; i < count; ++i) out.push_back(PositionOf(points[i]));
  return out;
}

template <class Part>
int CountWith(const RestorePlayer::Cars& list, const eng::GameObject* except = nullptr) {
  // Counts cars carrying the component Part, which tells bots from players; destroyed cars and
  // `except` are left out.
  return static_cast<int>(std::count_if(list.begin(), list.end(), [&](const eng::Ref<eng::GameObject>& car) {
    const eng::GameObject* o = car.get();
    return o && o != except && o->HasComponent<Part>();
  }));
}

void DropDestroyed(RestorePlayer::Cars& list) {
  std::erase_if(list, [](const auto& car) { return !car; });
}

void Append(std::vector<eng::Vector3>& to, const std::vector<eng::Vector3>& points) {
  to.insert(to.end(), points.begin(), points.end());
}

}  // namespace

void RestorePlayer::AddPlayer(eng::GameObject* car) {
  players.emplace_back(car);
  RefreshBots(players);
}

// Both teams rebuild, since the new car is a mate to one and an enemy to the other. It is already
// on the list by then, so its own bot part rebuilds too.
void RestorePlayer::AddTeamA(eng::GameObject* car) {
  teamA.emplace_back(car);
  RefreshBots(teamA);
  RefreshBots(teamB);
}

void RestorePlayer::AddTeamB(eng::GameObject* car) {
  teamB.emplace_back(car);
  RefreshBots(teamA);
  RefreshBots(teamB);
}

// An index out of range is ignored. Later cars move down by one, so several deletes by index must
// run from the highest down.
void RestorePlayer::DeleteAt(Cars& list, int i) {
  if (i >= 0 && static_cast<std::size_t>(i) < list.size()) list.erase(list.begin() + i);
}

// Null means either a bad index or a destroyed car.
eng::GameObject* RestorePlayer::ElementAt(const Cars& list, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)].get() : nullptr;
}

void RestorePlayer::RefreshBots(const Cars& list) {
  // A copy: a rebuild reads the lists, and the walk must not see them move.
  const Cars cars = list;
  for (const auto& car : cars)
    if (eng::GameObject* o = car.get())
      if (auto* brain = o->GetComponent<BotLists>()) brain->UpdateListObject();
}

void RestorePlayer::CheckList() {
  // All three lists are cleaned before a bot rebuilds, because a bot may read a list other than
  // the one it is on.
  DropDestroyed(players);
  DropDestroyed(teamA);
  DropDestroyed(teamB);
  if (!players.empty()) {
    RefreshBots(players);
  } else {
    RefreshBots(teamA);
    RefreshBots(teamB);
  }
}

int RestorePlayer::GetNumberBotIO() const { return CountWith<HealthBot>(players, &gameObject()); }

// Any team but 0 counts as team B. With 3 bots in A and 2 in B, team 1 gets botTeam 2 and botEnemy
// 3.
void RestorePlayer::GetNumberBotInSide(int teamID, int& botTeam, int& botEnemy) const {
  const int a = CountWith<BotLife>(teamA);
  const int b = CountWith<BotLife>(teamB);
  botTeam = teamID == 0 ? a : b;
  botEnemy = teamID == 0 ? b : a;
}

void RestorePlayer::GetBorder(int teamID, float& minX, float& maxX, float& minZ, float& maxZ) const {
  // The bounds start inverted so the first point replaces both ends: corners (-4, 10) and (6, -2)
  // give X from -4 to 6 and Z from -2 to 10. The maxima need the negated max, as min() of a float
  // is a tiny positive number.
  minX = minZ = std::numeric_limits<float>::max();
  maxX = maxZ = -std::numeric_limits<float>::max();
  for (const auto& point : teamID == 0 ? borderTeamA : borderTeamB) {
    // An absent corner is skipped here, since PositionOf would return the origin and stretch the
    // rectangle to it.
    if (!point) continue;
    const eng::Vector3 p = PositionOf(point);
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minZ = std::min(minZ, p.z);
    maxZ = std::max(maxZ, p.z);
  }
}

eng::Vector3 RestorePlayer::GetNearBorder(int teamID) const {
  const Points& set = teamID == 0 ? setBorderA : setBorderB;
  // Tested before the draw, because an empty set has no valid index.
  if (set.empty()) return {};
  return PositionOf(set[static_cast<std::size_t>(world().random().Range(0, static_cast<int>(set.size())))]);
}

eng::Vector3 RestorePlayer::GetFlag() const { return PositionOf(flag); }
eng::Vector3 RestorePlayer::GetHide() const { return PositionOf(hide); }
eng::Vector3 RestorePlayer::GetPositionFlag(int teamID) const { return PositionOf(teamID == 0 ? flagA : flagB); }
std::vector<eng::Vector3> RestorePlayer::GetPositionEvents() const { return Positions(events, events.size()); }

// With 3 points in `a` and 2 in `b`, team 0 gets 3, team 1 gets 2 and team -1 gets 3 zero vectors.
std::vector<eng::Vector3> RestorePlayer::SidePoints(int teamID, const Points& a, const Points& b) {
  if (teamID == 0) return Positions(a, a.size());
  if (teamID == 1) return Positions(b, a.size());
  return std::vector<eng::Vector3>(a.size());
}

std::vector<eng::Vector3> RestorePlayer::GetLeftHideArea(int teamID) const {
  // Both teams' sets must be filled: a map with points for one team alone gives neither team any.
  if (leftHideAreaTeamA.empty() || leftHideAreaTeamB.empty()) return {};
  return SidePoints(teamID, leftHideAreaTeamA, leftHideAreaTeamB);
}

std::vector<eng::Vector3> RestorePlayer::GetRightHideArea(int teamID) const {
  if (rightHideAreaTeamA.empty() || rightHideAreaTeamB.empty()) return {};
  return SidePoints(teamID, rightHideAreaTeamA, rightHideAreaTeamB);
}

std::vector<eng::Vector3> RestorePlayer::GetLeftNearHideArea(int teamID) const {
  if (leftHideAreaNearFlagA.empty()) return {};
  return SidePoints(teamID, leftHideAreaNearFlagA, leftHideAreaNearFlagB);
}

std::vector<eng::Vector3> RestorePlayer::GetRightNearHideArea(int teamID) const {
  if (rightHideAreaNearFlagA.empty()) return {};
  return SidePoints(teamID, rightHideAreaNearFlagA, rightHideAreaNearFlagB);
}

std::vector<eng::Vector3> RestorePlayer::GetHideArearInside(int teamID) const {
  std::vector<eng::Vector3> all;
  Append(all, GetLeftHideArea(teamID));
  Append(all, GetRightHideArea(teamID));
  Append(all, GetLeftNearHideArea(teamID));
  Append(all, GetRightNearHideArea(teamID));
  return all;
}

std::vector<eng::Vector3> RestorePlayer::GetHideAreaAround() const {
  return Positions(hideAreaAround, hideAreaAround.size());
}

void RestorePlayer::PushOrRemoveHideArea(int teamID, int layer, bool isPush) {
  // Without this test, the choice below would treat team -1 as team B.
  if (teamID != 0 && teamID != 1) return;
  for (const auto& car : teamID == 0 ? teamA : teamB) {
    eng::GameObject* o = car.get();
    auto* profile = o ? o->GetComponent<ProfileBotController>() : nullptr;
    // Cars without a bot profile, such as players' cars, are passed over.
    if (!profile) continue;
    if (isPush)
      profile->AddListHide(layer);
    else
      profile->RemoveListHide(layer);
  }
}
