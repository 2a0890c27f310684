#pragma once
// The replies the menu shell shows itself, subscribed bound to it.
class UIcontrol;

void SubscribeShellReplies(UIcontrol& shell);
