#pragma once
// The field tables of the eleven bot car types.
void RegisterBotCarComponents();
