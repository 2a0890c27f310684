/*
 * Decodes the skill list, which arrives as JSON text inside the message, into typed records.
 */
#include "net/messages/sc_profile.hpp"

#include "net/reactions.hpp"

#include "data/json_reader.hpp"

namespace OSNet {

void SCSkillConfig::OnData() {
  if (status != 1) return;
  auto node = jr::Parse(skillConfig);
  if (!node) return;
  std::vector<SkillInfor> skills;
  for (const auto& element : jr::Elements(*node)) {
    SkillInfor skill;
    skill.id = jr::Int(element, "id");
    skill.name = jr::Str(element, "name");
    skill.type = jr::Int(element, "type");
    skill.description = jr::Str(element, "description");
    // Without a value object, `dame` and `rank` keep the defaults of SkillInfor.
    if (const jr::Json& value = jr::Get(element, "value"); !jr::IsNull(value)) {
      skill.dame = jr::Int(value, "dame");
      skill.rank = jr::Float(value, "rank");
    }
    skills.push_back(std::move(skill));
  }
  // Replaced only after the whole list is read; a failed status or parse keeps the earlier skills.
  listSkills = std::move(skills);
}

}  // namespace OSNet
