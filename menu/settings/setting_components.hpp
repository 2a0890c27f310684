#pragma once
// Declares the settings screen's field table for scene descriptions.
void RegisterSettingComponents();
