#include "net/messages/sc_profile.hpp"

#include "net/reactions.hpp"

#include "net/json_fields.hpp"

namespace OSNet {
void SCCarProfile::OnData() { RunReactions(*this); }

void SCGameData::OnData() { RunReactions(*this); }

void SCBoxList::OnData() { RunReactions(*this); }

void SCBoxDetail::OnData() { RunReactions(*this); }

void SCStartOpenBox::OnData() { RunReactions(*this); }

void SCEndOpenBox::OnData() { RunReactions(*this); }

void SCRename::OnData() { RunReactions(*this); }

void SCBattleHistory::OnData() { RunReactions(*this); }

void SCFavorite::OnData() { RunReactions(*this); }

void SCLevelUp::OnData() { RunReactions(*this); }

void SCSkillConfig::OnData() {
  if (status != 1) return;
  auto node = jsonf::Parse(skillConfig);
  if (!node) return;
  std::vector<SkillInfor> skills;
  for (const auto& element : jsonf::Elements(*node)) {
    SkillInfor skill;
    skill.id = jsonf::Int(element, "id");
    skill.name = jsonf::Str(element, "name");
    skill.type = jsonf::Int(element, "type");
    skill.description = jsonf::Str(element, "description");
    if (const auto* value = jsonf::Member(element, "value")) {
      skill.dame = jsonf::Int(*value, "dame");
      skill.rank = static_cast<float>(jsonf::Number(*value, "rank"));
    }
    skills.push_back(std::move(skill));
  }
  listSkills = std::move(skills);
}

void SCMainNoti::OnData() { RunReactions(*this); }

}  // namespace OSNet
