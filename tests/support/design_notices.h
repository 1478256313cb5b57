// Test support: designs whose fate is known before any flight, shared by the
// editor's tests (Fabrex's notice at save) and the simulator's (the load's
// refusal): File › New of either mode, the bundled trainer and a helicopter
// made through the screens, each as it stands or with one field left at 0.
#pragma once

#include <string>
#include <vector>

enum design_base { NEW_AIRPLANE, NEW_HELICOPTER, TRAINER, HELICOPTER };

struct design_row {
    const char* what;
    design_base base;
    void (*change)();                  // on the base in pln (file units), or none
    std::vector<std::string> reasons;  // in the load's words and order; none: taken
    std::vector<std::string> notices = {};  // what the load tells of it taken (Fabrex too)
};

const std::vector<design_row>& design_rows();

// Fabrex's notice: its heading, then the reasons, each with the screens and
// fields that mend it in brackets; then what the load tells of a design it
// takes, under its own heading.
extern const char* const NOTICE_HEADING;
// Whether `notice` holds the headings, the reasons and the notices, each once
// and in this order, with where they are mended in brackets, and nothing
// else; or, when they do not all fit, the first of them and how
// many more there are.
bool lists_exactly(const std::string& notice, const std::vector<std::string>& reasons,
                   const std::vector<std::string>& notices = {});
