/*
 * Gathers the designs shared by the editor's and the simulator's tests, with the text each is
 * expected to produce, and checks a notice against them. design_rows builds its table once. Each
 * row starts from a base design, may run a change on pln, and lists both the reasons the load
 * refuses it and the notices it gives when it takes it. Repeated wordings come from the constants
 * and from below(). lists_exactly turns the reasons and notices into the expected run of headings
 * and lines, then consumes them from a copy of the notice in that order.
 */
#include "design_notices.h"

#include "aircraft_editor/prop_design.h"
#include "toolkit/plane_record.h"

#include <cstring>

namespace {
const char* const MASS_NEEDED = "the flight model needs at least 2.205 lb (1 kg)!";
const char* const NO_FUEL = "This aircraft has 0 lb of fuel, so its engines never run: enter the fuel it carries.";
const char* const NO_TRACK = "Its main wheels stand on its centre line: enter a larger Main beside.";
const char* const NO_TAIL =
    "It has no horizontal stabilizer or canard away from its CG: nothing holds its nose steady in pitch.";
const char* const NO_ELEVATOR = "It has no elevator: nothing pitches it.";
const char* const NO_AILERONS = "It has no ailerons: nothing banks it.";
const char* const NO_RUDDER = "It has no fin with a rudder: nothing holds or turns its heading.";
const char* const NO_CYCLIC = "It has no cyclic: nothing pitches or banks it.";
const char* const TAIL_ONE_WAY = "Its tail rotor's pitch cannot push both ways: nothing holds its heading.";
const char* const TAIL_AT_CG = "Its tail rotor stands at its CG: nothing holds its heading.";
const char* const TAIL_STILL = "Its tail rotor does not turn: nothing holds its heading.";

// With ("1.1", "skids", "Skid above") this gives "Its fuselage reaches 1.1 ft below its skids:
// lower them at least 1.1 ft (a smaller Skid above).", so the depth appears twice.
std::string below(const char* ft, const char* gear, const char* fields)
{
    return std::string("Its fuselage reaches ") + ft + " ft below its " + gear + ": lower them at least " + ft +
           " ft (a smaller " + fields + ").";
}

// The trainer with no engines: no engine rule stands beside its masses.
void glider()
{
    pln.numen = 0;
    pln.fusewash = 0;
}
} // namespace

const std::vector<design_row>& design_rows()
{
    // Built on the first call and kept. A row's change runs on the base already in pln, and a null
    // change tests the base as it stands. Empty reasons mean the load takes the design, and
    // omitted notices default to none.
    static const std::vector<design_row> rows = {
        {"File › New, airplane", NEW_AIRPLANE, nullptr,
         {"The propeller 1 has a chord of zero.", "The propeller 1 has a radius of zero.", "You entered a Vno of zero!",
          "You entered a Vne of zero!", "You have entered an empty weight of zero!",
          "You have entered a maximum weight of zero!",
          "You have entered a maximum manifold pressure in Fabrex of 0!", "This aircraft has no flying surfaces!",
          "This aircraft has no wing or horizontal stabilizer on each side!",
          "The center of gravity is not between the nose gear and the main gear!",
          below("3.0", "wheels", "Main above and Nose above"), NO_TRACK,
          "You entered a maximum engine rpm of zero in Fabrex!",
          "You requested a reciprocating or turbine engine in Fabrex, but have entered an engine power of zero!"},
         {NO_FUEL, NO_TAIL, NO_ELEVATOR, NO_AILERONS, NO_RUDDER}},
        {"File › New, helicopter", NEW_HELICOPTER, nullptr,
         {"The main rotor has a chord of zero.", "The main rotor has a radius of zero.",
          "The tail rotor has a chord of zero.", "The tail rotor has a radius of zero.",
          "You have entered an empty weight of zero!", "You have entered a maximum weight of zero!",
          "You have entered a maximum manifold pressure in Fabrex of 0!",
          "The center of gravity is not between the nose gear and the main gear!",
          below("3.0", "wheels", "Main above and Nose above"), NO_TRACK,
          "You entered a maximum engine rpm of zero in Fabrex!",
          "You requested a reciprocating or turbine engine in Fabrex, but have entered an engine power of zero!"},
         {NO_FUEL, NO_CYCLIC, TAIL_ONE_WAY, TAIL_AT_CG, TAIL_STILL}},
        {"the trainer", TRAINER, nullptr, {}},
        // What leaves a design unable to fly is told, and it is taken.
        {"the trainer, its propeller without pitch", TRAINER,
         [] {
             // Zeroes the incidence of all 8 elements of part 0, the propeller, so none of its
             // blades has pitch.
             for (int e = 0; e < 8; ++e) pln.anginc[0][e] = 0;
         },
         {}, {"The propeller 1 makes no thrust at any pitch: its blades have no pitch."}},
        {"the trainer without its horizontal stabilizer", TRAINER, [] { pln.semilen[10] = pln.semilen[11] = 0; }, {},
         {NO_TAIL, NO_ELEVATOR}},
        {"the trainer, its horizontal stabilizer at its CG", TRAINER,
         [] { pln.Zarm[10] = pln.Zarm[11] = pln.cgZ; }, {}, {NO_TAIL}},
        {"the trainer without elevators", TRAINER, [] { memset(pln.elev, 0, sizeof pln.elev); }, {}, {NO_ELEVATOR}},
        // Its rudder banks it through the wing's dihedral.
        {"the trainer without ailerons", TRAINER, [] { memset(pln.ailn, 0, sizeof pln.ailn); }, {}, {}},
        {"the trainer without ailerons or rudder", TRAINER,
         [] {
             // Removing the ailerons alone draws no notice, as the row above expects; removing the
             // rudder as well leaves nothing to bank it, so both notices appear.
             memset(pln.ailn, 0, sizeof pln.ailn);
             pln.rudd_def = 0;
         },
         {}, {NO_AILERONS, NO_RUDDER}},
        {"the trainer without a rudder", TRAINER, [] { pln.rudd_def = 0; }, {}, {NO_RUDDER}},
        {"the helicopter, collective 0 to 0", HELICOPTER, [] { pln.maxpitch[0] = 0; }, {},
         {"The main rotor makes no lift at any collective: its blades have no pitch."}},
        // Blades designed for 120 knots have a propeller's pitch, at rest
        // beyond the stall.
        {"the helicopter, its rotor designed for 120 knots", HELICOPTER,
         [] {
             pln.varpitchEQ = 0;
             pln.des_vel[0] = 120;
             fabrex::design_prop(0, 1);
         },
         {},
         {"The main rotor makes no lift at any collective: its blades stall, pitched up to 78 degrees as a "
          "propeller's are for its design speed."}},
        {"the helicopter without cyclic", HELICOPTER, [] { pln.elevcyclic = 0; }, {}, {NO_CYCLIC}},
        {"the helicopter, tail rotor pitch 0 to 18", HELICOPTER, [] { pln.minpitch[1] = 0; }, {}, {TAIL_ONE_WAY}},
        {"the helicopter, tail rotor at its CG", HELICOPTER, [] { pln.Zarm[1] = pln.cgZ; }, {}, {TAIL_AT_CG}},
        {"the helicopter, tail ratio 0", HELICOPTER, [] { pln.trotor_rat = 0; }, {}, {TAIL_STILL}},
        {"the trainer, Main beside 0", TRAINER, [] { pln.mgearX = 0; }, {NO_TRACK}},
        {"the trainer without fuel", TRAINER, [] { pln.m_fuel = 0; }, {}, {NO_FUEL}},
        // Skids raised toward the body put the fuselage below them; lowered
        // a foot, as the words say, it reaches a foot less low.
        {"the helicopter, Skid above -2", HELICOPTER, [] { pln.skidY = -2; },
         {below("1.1", "skids", "Skid above")}},
        {"the helicopter, Skid above -3", HELICOPTER, [] { pln.skidY = -3; },
         {below("0.1", "skids", "Skid above")}},
        {"the trainer, propeller chord 0", TRAINER, [] { pln.Croot[0] = 0; }, {"The propeller 1 has a chord of zero."}},
        {"the trainer, Vno 0", TRAINER, [] { pln.Vno = 0; }, {"You entered a Vno of zero!"}},
        {"the helicopter", HELICOPTER, nullptr, {}},
        {"the helicopter, Max MP 0", HELICOPTER, [] { pln.mpmax = 0; },
         {"You have entered a maximum manifold pressure in Fabrex of 0!"}},
        {"the helicopter, skid length 0", HELICOPTER, [] { pln.skidl = 0; },
         {"Its skids have a length of zero.", "The center of gravity is not between the front and back of the skid!"}},
        // Masses below the flight model's least are told in pounds with the
        // figure needed; zero keeps its own words.
        {"the trainer as a glider, 1.5 lb empty", TRAINER,
         [] {
             glider();
             // 1.5 lb is above zero but under the 2.205 lb least, so it gets the wording that
             // carries the figure.
             pln.m_empty = 1.5f;
         },
         {std::string("You have entered an empty weight of 1.5 lb: ") + MASS_NEEDED}},
        {"the trainer as a glider, 1e-30 lb empty", TRAINER,
         [] {
             glider();
             // A tiny but nonzero mass is still reported by its figure, printed as 1e-30, not as
             // zero.
             pln.m_empty = 1e-30f;
         },
         {std::string("You have entered an empty weight of 1e-30 lb: ") + MASS_NEEDED}},
        {"the trainer as a glider, 0 lb empty", TRAINER,
         [] {
             glider();
             // Exactly zero takes the zero wording instead of MASS_NEEDED.
             pln.m_empty = 0;
         },
         {"You have entered an empty weight of zero!"}},
        {"the trainer as a glider, 2.2 lb maximum", TRAINER,
         [] {
             glider();
             // The empty mass is set to the maximum too, so both masses fall under the least and
             // two reasons appear, empty first.
             pln.m_empty = 2.2f;
             pln.m_max = 2.2f;
         },
         {std::string("You have entered an empty weight of 2.2 lb: ") + MASS_NEEDED,
          std::string("You have entered a maximum weight of 2.2 lb: ") + MASS_NEEDED}},
    };
    return rows;
}

// Opens the notice whenever there is at least one reason; lists_exactly expects it first.
const char* const NOTICE_HEADING =
    "This aircraft has an unflyable design! Korvan will refuse to fly it until these are mended here in Fabrex:";

// Rebuilds the expected order, then finds each entry in the notice copy no earlier than where the
// previous match was cut and removes it, so both the order and a single appearance of each entry
// are enforced.
bool lists_exactly(const std::string& notice, const std::vector<std::string>& reasons,
                   const std::vector<std::string>& notices)
{
    struct told {
        std::string text;
        // True for a reason or notice line, which may carry a bracket and counts toward "more";
        // false for a heading.
        bool where;
    };
    std::vector<told> all;
    if (!reasons.empty()) all.push_back({NOTICE_HEADING, false});
    for (const std::string& r : reasons) all.push_back({r, true});
    // The second heading's wording depends on whether reasons came before it.
    if (!notices.empty())
        all.push_back({reasons.empty() ? "Korvan will fly this aircraft, but:" : "Korvan will also tell:", false});
    for (const std::string& n : notices) all.push_back({n, true});
    std::string rest = notice;
    size_t at = 0, shown = 0;
    for (const told& t : all) {
        // Searching from at, where the last match was cut, keeps the entries in order; the first
        // missing entry ends the scan, and it and everything after it count as not shown.
        size_t found = rest.find(t.text, at);
        if (found == std::string::npos) break;
        size_t end = found + t.text.size();
        // Where it is mended, " (... screen ...)", unless the next names
        // the same place.
        if (t.where && rest.compare(end, 2, " (") == 0) {
            size_t close = rest.find(')', end);
            if (close == std::string::npos || rest.substr(end, close - end).find(" screen") == std::string::npos)
                return false;
            end = close + 1;
        }
        // Cutting the match out means the final check sees only leftover text, so a repeated line
        // remains behind and fails it.
        rest.erase(found, end - found);
        at = found;
        ++shown;
    }
    // A cut-short notice must show at least its first entry and then " And N more.", where N
    // counts only unshown lines: with 3 reasons, of which only the heading and one reason are
    // shown, N is 2.
    if (shown < all.size()) {
        size_t left = 0;   // the reasons and notices not shown; headings are not counted
        for (size_t k = shown; k < all.size(); ++k) left += all[k].where;
        const std::string more = " And " + std::to_string(left) + " more.";
        size_t found = rest.find(more);
        if (shown == 0 || found == std::string::npos) return false;
        rest.erase(found, more.size());
    }
    // Once everything expected has been cut out, only spaces and newlines may remain.
    return rest.find_first_not_of(" \n") == std::string::npos;
}
