#pragma once
// The field tables of the home screen's components.
void RegisterHomeComponents();
