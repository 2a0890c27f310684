#pragma once
// The object templates the shipped asset bundles name: the menu car models,
// the chest-opening animations, the match cars and bots and the offer popup.
// Their real builders belong to the menu, chest, car, bot and offer screens;
// until a screen registers its own, a placeholder (an empty object of that
// name) stands in so that the bundles open and the start-up road completes.
#include <string>
#include <vector>

// Every template name the five bundles list.
std::vector<std::string> BundleTemplateNames();
// Registers a placeholder for each name that has no builder yet; a name
// registered later by its real builder replaces the placeholder.
void RegisterBundleTemplates();
