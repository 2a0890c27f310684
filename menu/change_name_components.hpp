#pragma once
// The field tables of the rename dialog, its floating notice and the profile
// screen's rename objects.
#include "engine/scene/describe.hpp"
#include "menu/tab_menu_profile.hpp"

void RegisterChangeNameComponents();
// Adds the profile screen's rename objects and operations to its table.
void DescribeProfileRename(eng::scene::Describe<TabMenuProfile>& profile);
