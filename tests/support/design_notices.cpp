#include "design_notices.h"

#include "toolkit/plane_record.h"

namespace {
const char* const MASS_NEEDED = "the flight model needs at least 2.205 lb (1 kg)!";

// The trainer with no engines: no engine rule stands beside its masses.
void glider()
{
    pln.numen = 0;
    pln.fusewash = 0;
}
} // namespace

const std::vector<design_row>& design_rows()
{
    static const std::vector<design_row> rows = {
        {"File › New, airplane", NEW_AIRPLANE, nullptr,
         {"The propeller 1 has a chord of zero.", "The propeller 1 has a radius of zero.", "You entered a Vno of zero!",
          "You entered a Vne of zero!", "You have entered an empty weight of zero!",
          "You have entered a maximum weight of zero!",
          "You have entered a maximum manifold pressure in Fabrex of 0!", "This aircraft has no flying surfaces!",
          "This aircraft has no wing or horizontal stabilizer on each side!",
          "The center of gravity is not between the nose gear and the main gear!",
          "You entered a maximum engine rpm of zero in Fabrex!",
          "You requested a reciprocating or turbine engine in Fabrex, but have entered an engine power of zero!"}},
        {"File › New, helicopter", NEW_HELICOPTER, nullptr,
         {"The main rotor has a chord of zero.", "The main rotor has a radius of zero.",
          "The tail rotor has a chord of zero.", "The tail rotor has a radius of zero.",
          "You have entered an empty weight of zero!", "You have entered a maximum weight of zero!",
          "You have entered a maximum manifold pressure in Fabrex of 0!",
          "The center of gravity is not between the nose gear and the main gear!",
          "You entered a maximum engine rpm of zero in Fabrex!",
          "You requested a reciprocating or turbine engine in Fabrex, but have entered an engine power of zero!"}},
        {"the trainer", TRAINER, nullptr, {}},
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
             pln.m_empty = 1.5f;
         },
         {std::string("You have entered an empty weight of 1.5 lb: ") + MASS_NEEDED}},
        {"the trainer as a glider, 1e-30 lb empty", TRAINER,
         [] {
             glider();
             pln.m_empty = 1e-30f;
         },
         {std::string("You have entered an empty weight of 1e-30 lb: ") + MASS_NEEDED}},
        {"the trainer as a glider, 0 lb empty", TRAINER,
         [] {
             glider();
             pln.m_empty = 0;
         },
         {"You have entered an empty weight of zero!"}},
        {"the trainer as a glider, 2.2 lb maximum", TRAINER,
         [] {
             glider();
             pln.m_empty = 2.2f;
             pln.m_max = 2.2f;
         },
         {std::string("You have entered an empty weight of 2.2 lb: ") + MASS_NEEDED,
          std::string("You have entered a maximum weight of 2.2 lb: ") + MASS_NEEDED}},
    };
    return rows;
}

const char* const NOTICE_HEADING =
    "This aircraft has an unflyable design! Korvan will refuse to fly it until these are mended here in Fabrex:";

bool lists_exactly(const std::string& notice, const std::vector<std::string>& reasons)
{
    std::string rest = notice;
    std::vector<std::string> told = {NOTICE_HEADING};
    told.insert(told.end(), reasons.begin(), reasons.end());
    size_t at = 0;
    for (const std::string& r : told) {
        size_t found = rest.find(r, at);
        if (found == std::string::npos) return false;
        rest.erase(found, r.size());
        at = found;
    }
    return rest.find_first_not_of(" \n") == std::string::npos;
}
