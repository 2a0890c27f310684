#pragma once
// Field tables of the reward popup and the reward items.
void RegisterRewardComponents();
