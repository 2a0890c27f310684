#pragma once
// The object templates the shipped asset bundles name: the menu car models,
// the chest-opening animations, the match cars and bots and the offer popup.
// Their descriptions are in content/templates (an object of that name each
// until the menu, chest, car, bot and offer screens describe them fully).
#include <string>
#include <vector>

// Every template name the five bundles list.
std::vector<std::string> BundleTemplateNames();
