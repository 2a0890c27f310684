#pragma once
// The field tables of common/'s scene components.
void RegisterCommonComponents();
