// Test support: an aircraft begun with the editor's File › New, given what
// its screens ask for, saved as the editor saves it.
#pragma once

// Writes it to `path` (named "New.acf"); 1 when the file was written. Leaves
// pln as the editor had it before the save.
int save_new_aircraft(const char* path);

// A piston helicopter begun with File › New in helicopter mode and given
// what its screens ask for, left in pln (file units): two-bladed main rotor
// of 12.6 ft turning at 530 rpm, skids, 1,370 lb. Its RPM fields hold
// `rpm`, turned into the rotor's speed by `gearrat` (New leaves 1 and the
// helicopter screens show no ratio: a file from elsewhere may hold another).
void new_helicopter(float rpm, float gearrat);
