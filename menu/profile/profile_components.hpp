#pragma once
// Field tables of the profile screen and its rows.
void RegisterProfileComponents();
