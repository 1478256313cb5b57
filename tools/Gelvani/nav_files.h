// The airport and navaid databases "apt_dat" and "nav_dat" in
// "additional nav data": loaded at start-up, saved on request.
#pragma once

namespace gelvani {

// apt_path and nav_path from the program folder.
void set_nav_paths();
// Each loads its whole table; a missing file or too many records is fatal.
void load_airports();
void load_navaids();
// 1 on success (the dirty flag then cleared). Records the editor cannot
// edit (a navaid type other than 2..9, a control character) are written
// back as they were read, where they stood.
int write_airports();
int write_navaids();
// Empty tables hold no kept record either.
void forget_kept_records();
// A slot inserted or removed by the screens: the kept records stay between
// the same neighbours.
void airport_inserted(int a);
void airport_removed(int a);
void navaid_inserted(int n);
void navaid_removed(int n);

} // namespace gelvani
