// The preferences file "Korvan 4.prf" and situation files (".sit"): the same
// text file of 153 lines, written on Quit or from the File menu.
#pragma once

// The trees switch of the rendering options, kept in the preferences.
extern int ogl_trees;

// Reads a preferences (206) or situation (202) file; 1 when read. A missing,
// foreign or wrong-version file returns 0 and changes nothing (a wrong
// version is fatal when `alert` is set); so does a damaged or short file,
// after a notice.
int grab_prefs(const char* path, int ftype, int alert);
// File > Load Situation judges a situation with its own aircraft, in steps:
// read_situation reads and checks the file without taking anything (1 when
// read; 0 when missing, foreign, or damaged after the notice);
// situation_aircraft puts the aircraft it names into pln's names, with the
// world window's corner of its airport, for load_plane; situation_start_flies
// flies its start with the aircraft now loaded (1 when it flies);
// take_situation takes the rest of it, the aircraft names in pln as the load
// left them. tell_damaged is the notice of a damaged file.
int read_situation(const char* path);
void situation_aircraft();
int situation_start_flies();
void take_situation();
void tell_damaged(const char* path, int ftype);
// Reads the preferences at the start; 1 when read. A file there that cannot
// be read is kept beside under another name, with a notice, so the quit
// does not write over it unseen.
int start_prefs(const char* path);
// The i-th numeric line whose range the reader checks (lines counted from
// the first after the header): 1 with its line and range, 0 past the last.
int situation_line_range(int i, int* line, double* lo, double* hi);
// Writes the file, every number within what the reader takes; 1 when it is
// in place.
int dump_prefs(const char* path, int ftype);
// First-run defaults: asks for an aircraft and starts at the home airport.
void hardprefs();
// The defaults of hardprefs, without the welcome and the aircraft choice.
void first_run_defaults();
// Rebuilds the cockpit and graph channel choices from the channel flags and
// clears the graph history.
void set_rlt_grf_choices();
// The start position of a read file is kept relative to its region's corner;
// once that region is loaded, this makes it absolute again (before a
// situation start uses it).
void cus_to_region();
