#pragma once
// The field tables of the bot components.
void RegisterBotComponents();
