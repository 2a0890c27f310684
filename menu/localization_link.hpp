#pragma once
// Registers the settings screen's language list, the language update request
// and the tutorial start with the localization manager. Called once by app's
// composition.
void RegisterLocalizationLink();
