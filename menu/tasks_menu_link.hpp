#pragma once
// Registers the menu shell's services for the tasks screen. Called by the
// menu shell's own registration.
void RegisterTasksMenuLink();
