#pragma once
// The field tables of match/'s scene components.
void RegisterMatchComponents();
// The team battle's state, the HUD and its end screens (team_components.cpp).
void RegisterTeamComponents();
// The small match scene components and the in-game settings (match_scene_descriptions.cpp).
void RegisterMatchSceneComponents();
// The tutorial's step machine and screens (tutorial_components.cpp).
void RegisterTutorialComponents();
