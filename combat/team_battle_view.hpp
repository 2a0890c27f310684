#pragma once
// The own car's side of a team battle's end: it stops, takes its result from
// the two scores, opens the result panel 2 s later and sends the report.
// Registered once by app's composition.
void RegisterTeamBattleView();
