#pragma once
// The field tables of social/'s scene components.
void RegisterSocialComponents();
