#pragma once
// Registers the menu shell's services of the friends screen and the mailbox.
// Called once at composition, with the menu shell's other links.
void RegisterSocialMenuLink();
