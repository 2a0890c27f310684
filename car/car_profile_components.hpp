#pragma once
// The field tables of the car's profile, look and attribute sync, and the
// profile's view for the match manager.
void RegisterCarProfileComponents();
// Makes the car's profile the one the match manager's CarProfileView reaches;
// called once by app's composition.
void RegisterCarProfileView();
