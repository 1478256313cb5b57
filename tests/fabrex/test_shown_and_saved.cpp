// The screens used as a designer uses them, headless: a field shows what the
// record holds, the panel refuses a row the simulator cannot lay out, and
// whatever the fields can be set to is saved and opens again.
#include "fabrex_fixture.h"

#include "aircraft_editor/default_plane.h"
#include "aircraft_editor/editor.h"
#include "aircraft_editor/fabrex_records.h"
#include "aircraft_editor/screen_table.h"
#include "platform/window.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/panel_rows.h"
#include "toolkit/plane_file.h"
#include "toolkit/design_checks.h"
#include "toolkit/plane_ranges.h"
#include "toolkit/plane_record.h"
#include "tests/support/design_notices.h"
#include "tests/support/new_aircraft.h"

#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

using namespace fabrex;

// The numbers the screens draw, and where.
struct drawn_number {
    float x, y, value;
};
static std::vector<drawn_number> numbers;
extern "C" void __real__Z10OGL_numberifffiifi(int, float, float, float, int, int, float, int);
extern "C" void __wrap__Z10OGL_numberifffiifi(int c, float x, float y, float v, int dig, int dec, float pitch, int sign)
{
    numbers.push_back({x, y, v});
    __real__Z10OGL_numberifffiifi(c, x, y, v, dig, dec, pitch, sign);
}

namespace {
std::vector<std::string> alerts;

class Designer : public Screens {
protected:
    void SetUp() override
    {
        Screens::SetUp();
        prompt_answer = 2;   // a change not saved yet is let go
        alerts.clear();
        plat_set_message_box_handler([](const char*, const char* text) { alerts.push_back(text); });
    }
    void TearDown() override
    {
        plat_set_message_box_handler(nullptr);
        Screens::TearDown();
    }
    // A copy of the bundled trainer under `name`, opened with File > Open.
    void open_trainer_as(const std::string& name)
    {
        std::vector<unsigned char> bundled = read_file(PROGRAM_DIR "/Aircraft/Trainer.acf");
        FILE* f = fopen(path(name).c_str(), "wb");
        ASSERT_TRUE(f);
        fwrite(bundled.data(), 1, bundled.size(), f);
        fclose(f);
        chooser_file = name;
        APPLICATION_handlemenu(101);
        ASSERT_STREQ(pln.C_file, name.c_str());
    }
};

// File > Save As under `name`, then File > Open of it; the alerts of each.
void save_and_open(const std::string& name, std::vector<std::string>* saved, std::vector<std::string>* opened)
{
    chooser_file = name;
    alerts.clear();
    APPLICATION_handlemenu(103);
    *saved = alerts;
    alerts.clear();
    APPLICATION_handlemenu(101);
    *opened = alerts;
}

int shown_on(const field_entry& f, const screen_entry& s)
{
    return !strcmp(f.bitmap, s.bitmap) && (f.mode == BOTH || (f.mode == HELI) == (pln.is_heli == 1));
}

// What field f holds, in the units it shows.
float held(const field_entry& f, const screen_entry& s)
{
    const char* at = (const char*)&pln + f.offset;
    const int part = f.per_part ? (s.part < 0 ? 0 : s.part) : 0;
    if (f.is_int) return (float)((const int*)at)[part];
    const float v = ((const float*)at)[part];
    return f.shown == CHORD_INCHES ? v * 12 : f.shown == DISC_TILT ? 90 - v : v;
}

// The number drawn this frame at field f's place; NaN when none was.
float shown(const field_entry& f, const screen_entry& s)
{
    float lx, vx, y;
    field_place(f, s, &lx, &vx, &y);
    float v = NAN;
    for (const drawn_number& n : numbers)
        if (n.x == vx + 3 && n.y == y) v = n.value;
    return v;
}

// A frame of screen id looked at, its numbers recorded.
void look_at(int id)
{
    numbers.clear();
    frame(id, 0, 0, 0);
}

// Clicks field f of screen s to the end of what it takes: its top digit
// stepped up (or down) until the value stays; a radio group's last (or
// first) box.
void click_to_end(const field_entry& f, const screen_entry& s, int up)
{
    float lx, vx, y;
    field_place(f, s, &lx, &vx, &y);
    if (f.kind == F_RADIO) {
        frame(s.id, vx + 14.0f * ((up ? f.dig : 1) - 1) + 5, y + 5);
        return;
    }
    for (int n = 0; n < 30; ++n) {
        const float before = held(f, s);
        frame(s.id, vx + 5, up ? y + 10 : y - 5);
        if (held(f, s) == before) break;
    }
}

int settable(const field_entry& f)
{
    return f.kind == F_NUMBER || f.kind == F_COUNT || f.kind == F_RADIO;
}

std::string joined(const std::vector<std::string>& v)
{
    std::string all;
    for (const std::string& s : v) all += s + "\n";
    return all;
}

// A new aircraft's Weight & Balance and Landing Gear screens filled in, as a
// designer does first: its notice then has room for what a test is about.
void weighed_and_on_its_gear()
{
    pln.m_empty = 1450, pln.m_max = 2300, pln.m_fuel = 250;
    pln.ngearZ = -4, pln.mgearZ = 3, pln.mgearX = 4;
    pln.ngearY = pln.mgearY = -4;
}
} // namespace

// A new aircraft of either mode and the bundled trainer: every number on
// every screen is the record's value, also where it lies outside the
// field's own range (a new aircraft's zeros).
TEST_F(Designer, EveryNumberShowsWhatTheRecordHolds)
{
    for (int base = 0; base < 3; ++base) {
        pln.is_heli = base == 1;
        setup_baseplane("Untitled.acf", "Untitled.acf");
        if (base == 2) open_trainer_as("Trainer.acf");
        int fields = 0;
        for (const screen_entry* s = pln.is_heli ? heli_screens : plane_screens; s->id; ++s) {
            look_at(s->id);
            for (int k = 0; k < screen_field_count; ++k) {
                const field_entry& f = screen_fields[k];
                if (!shown_on(f, *s) || f.kind != F_NUMBER) continue;
                ++fields;
                EXPECT_FLOAT_EQ(shown(f, *s), held(f, *s)) << s->title << " \"" << f.label << "\", base " << base;
            }
        }
        EXPECT_GT(fields, 40) << base;
    }
}

// A helicopter's Engine screen has no gear ratio: its RPM fields are the
// main rotor's, and its help says so. A piston helicopter set through the
// screens at its engine's 2,700 rpm is saved with a notice that names the
// main rotor, its tip speed and that field; set to its rotor's 530 rpm, it
// saves and opens without one.
TEST_F(Designer, AHelicoptersRpmIsItsMainRotors)
{
    APPLICATION_handlemenu(511);
    ASSERT_EQ(pln.is_heli, 1);
    weighed_and_on_its_gear();
    const size_t rpm = offsetof(planestruct, omegamax);
    float x, y;
    value_at(205, rpm, &x, &y);
    frame(205, x + 5, y + 2, 0);
    EXPECT_NE(std::string(mnw.help_message).find("main rotor"), std::string::npos) << mnw.help_message;

    // A 12.6 ft main rotor, then its Max RPM.
    const size_t radius = offsetof(planestruct, semilen);
    for (int k : {0, 1, 1, 2, 2, 2, 2, 2, 2}) click_digit(206, radius, k, 1);
    ASSERT_NEAR(pln.semilen[0], 12.6f, 1e-4f);
    for (int k : {1, 1, 2, 2, 2, 2, 2, 2, 2}) click_digit(205, rpm, k, 1);
    ASSERT_FLOAT_EQ(pln.omegamax, 2700);
    const char* rule = plane_cross_fault();
    ASSERT_NE(rule, nullptr);
    const std::string why = rule;
    for (const char* named : {"main rotor", "3563 ft/s", "Max RPM on the Engine screen", "Main Rotor screen"})
        EXPECT_NE(why.find(named), std::string::npos) << named << " in: " << why;
    std::vector<std::string> saved, opened;
    save_and_open("Rotor.acf", &saved, &opened);
    ASSERT_EQ(saved.size(), 1u) << joined(saved);
    EXPECT_NE(saved[0].find(why), std::string::npos) << saved[0];
    EXPECT_EQ(opened, saved);

    // 2700 down to 530.
    for (int k : {1, 1, 2, 2}) click_digit(205, rpm, k, 0);
    for (int n = 0; n < 3; ++n) click_digit(205, rpm, 3, 1);
    ASSERT_FLOAT_EQ(pln.omegamax, 530);
    EXPECT_EQ(plane_cross_fault(), nullptr);
    // Still a blank to fill in, its rotor's speed no longer among the reasons.
    save_and_open("Rotor.acf", &saved, &opened);
    ASSERT_EQ(saved.size(), 1u) << joined(saved);
    EXPECT_EQ(saved[0].find("ft/s"), std::string::npos) << saved[0];
    EXPECT_EQ(opened, saved);
    pln.is_heli = 0;
}

// The new helicopter's tail ratio holds 0 and shows it; each click of +1
// counts from the value shown, and the record follows.
TEST_F(Designer, AClickEditsFromTheValueShown)
{
    pln.is_heli = 1;
    setup_baseplane("Untitled.acf", "Untitled.acf");
    const screen_entry* rotor = find_screen(208, 1);
    const field_entry* ratio = nullptr;
    for (int k = 0; k < screen_field_count; ++k)
        if (shown_on(screen_fields[k], *rotor) && screen_fields[k].offset == offsetof(planestruct, trotor_rat))
            ratio = &screen_fields[k];
    ASSERT_NE(ratio, nullptr);
    look_at(208);
    float before = shown(*ratio, *rotor);
    EXPECT_EQ(before, pln.trotor_rat);
    for (int n = 1; n <= 5; ++n) {
        click_digit(208, offsetof(planestruct, trotor_rat), 1, 1);
        look_at(208);
        EXPECT_FLOAT_EQ(pln.trotor_rat, before + 1) << "click " << n;
        EXPECT_FLOAT_EQ(shown(*ratio, *rotor), pln.trotor_rat) << "click " << n;
        before = pln.trotor_rat;
    }
}

// Panel slots: a pick that would put a fourth wide instrument in a row is
// refused with the simulator's words and leaves the panel as it was; the
// default panel holds kinds 1-8 in slots 1-8.
TEST_F(Designer, ThePanelNeverMakesARowOfFourWideInstruments)
{
    const struct {
        const char* what;
        int slot, kind;
        int refused;
    } picks[] = {
        {"turn-slip into the top row's narrow slot", 4, 5, 1},
        {"airspeed into the bottom row's narrow slot", 8, 1, 1},
        {"turn-slip in place of the airspeed", 1, 5, 0},
        {"the top row's narrow slot emptied", 4, 0, 0},
        {"the A.D.F. moved to the top row", 4, 8, 0},
    };
    for (const auto& p : picks) {
        setup_baseplane("Untitled.acf", "Untitled.acf");
        int before[9], after[9];
        memcpy(before, pln.ins_of_loc, sizeof before);
        memcpy(after, before, sizeof after);
        for (int o = 1; o <= 8; ++o)
            if (p.kind != 0 && after[o] == p.kind) after[o] = 0;
        after[p.slot] = p.kind;
        alerts.clear();
        const float x = 130.0f * ((p.slot - 1) % 4) + 24, y = (p.slot <= 4 ? 234.0f : 104.0f) - 20 + 10.0f * p.kind;
        frame(201, x + 50, y + 4);
        const int* want = p.refused ? before : after;
        for (int o = 1; o <= 8; ++o) EXPECT_EQ(pln.ins_of_loc[o], want[o]) << p.what << ", slot " << o;
        EXPECT_FALSE(panel_rows_overfull(pln.ins_of_loc)) << p.what;
        ASSERT_EQ(alerts.size(), (size_t)p.refused) << p.what;
        for (size_t a = 0; a < alerts.size(); ++a)
            for (const char* line : panel_rows_alert) EXPECT_NE(alerts[a].find(line), std::string::npos) << p.what;
    }

    // A panel of four wide instruments from an older file is saved with the
    // same words, and opens again (the trainer: nothing else to tell).
    open_trainer_as("Four.acf");
    pln.ins_of_loc[4] = 5;
    pln.ins_of_loc[5] = 0;
    std::vector<std::string> saved, opened;
    save_and_open("Four.acf", &saved, &opened);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_NE(saved[0].find(panel_rows_alert[1]), std::string::npos);
    EXPECT_STREQ(pln.C_file, "Four.acf");
    EXPECT_EQ(pln.ins_of_loc[4], 5);
}

// A design set through the fields to break a rule that hangs on more than
// one field is saved with a notice naming the rule, and opens again with the
// same notice; the simulator's check still refuses it. The cases are the
// fields' ends: a case that the rules of the day let pass still saves and
// opens, without a notice.
TEST_F(Designer, ADesignBreakingARuleAcrossFieldsIsSavedAndOpensWithTheRule)
{
    const struct {
        const char* what;
        int heli;
        void (*set)();
    } cases[] = {
        {"power far beyond the mass", 0, [] { for (int n = 0; n < 12; ++n) click_digit(205, offsetof(planestruct, pmax), 0, 1); }},
        {"the fastest engine through the lowest gear ratio", 0,
         [] {
             for (int n = 0; n < 12; ++n) click_digit(205, offsetof(planestruct, omegamax), 0, 1);
             for (int n = 0; n < 12; ++n) click_digit(205, offsetof(planestruct, gearrat), 0, 0);
             click_digit(205, offsetof(planestruct, gearrat), 3, 1);
         }},
        {"the smallest propeller", 0, [] { for (int n = 0; n < 12; ++n) click_digit(206, offsetof(planestruct, semilen), 0, 0); }},
        {"the largest propeller", 0, [] { for (int n = 0; n < 12; ++n) click_digit(206, offsetof(planestruct, semilen), 0, 1); }},
        {"a helicopter's engine at its top speed", 1,
         [] {
             for (int n = 0; n < 12; ++n) click_digit(205, offsetof(planestruct, omegamax), 0, 1);
             for (int n = 0; n < 12; ++n) click_digit(206, offsetof(planestruct, semilen), 0, 1);
         }},
    };
    int n = 0, broken = 0;
    for (const auto& c : cases) {
        const std::string name = "Rule" + std::to_string(++n) + ".acf";
        if (c.heli) {
            APPLICATION_handlemenu(511);
            weighed_and_on_its_gear();
        } else {
            open_trainer_as(name);
        }
        ASSERT_EQ(plane_cross_fault(), nullptr) << c.what;
        c.set();
        const char* why = plane_cross_fault();
        const std::string rule = why ? why : "";
        broken += why != nullptr;
        std::vector<std::string> saved, opened;
        save_and_open(name, &saved, &opened);
        EXPECT_STREQ(pln.C_file, name.c_str()) << c.what << "\n" << joined(opened);
        EXPECT_EQ(opened, saved) << c.what;
        ASSERT_EQ(saved.size(), why ? 1u : 0u) << c.what << "\n" << joined(saved);
        if (!why) continue;
        EXPECT_NE(saved[0].find("This aircraft has an unflyable design!"), std::string::npos) << saved[0];
        EXPECT_NE(saved[0].find(rule), std::string::npos) << saved[0];
        EXPECT_NE(plane_range_fault(), nullptr) << c.what;
    }
    EXPECT_GE(broken, 3);
    pln.is_heli = 0;
}

// Engines that, weighed as the flight weighs them, would leave the rest of
// the aircraft less than its share of the empty mass: the flight holds them
// at that share, so a design just past it and one far past it (an unlimited
// racer's power on the trainer) save and open without a word.
TEST_F(Designer, HeavyEnginesAreSavedAndOpenWithoutAWord)
{
    const struct {
        const char* what;
        int entype;
    } kinds[] = {{"piston", 1}, {"turbine", 3}, {"jet", 4}};
    int n = 0;
    for (const auto& k : kinds) {
        for (float past : {1.001f, 3.0f}) {
            const std::string name = "Heavy" + std::to_string(++n) + ".acf";
            open_trainer_as(name);
            pln.entype = k.entype;
            pln.fusewash = k.entype < 4;   // a jet has no propwash
            float most = (1 - AIRFRAME_SHARE) * pln.m_empty / pln.numen / engine_weight_lb(k.entype, 1, 1);
            if (k.entype >= 4) pln.tmax = most * past;
            else pln.pmax = most * past;
            std::vector<std::string> saved, opened;
            save_and_open(name, &saved, &opened);
            std::string what = std::string(k.what) + " at " + std::to_string(past) + " of the share";
            EXPECT_STREQ(pln.C_file, name.c_str()) << what;
            EXPECT_EQ(saved.size(), 0u) << what << "\n" << joined(saved);
            EXPECT_EQ(opened.size(), 0u) << what << "\n" << joined(opened);
        }
    }
}

namespace {
// Saved and opened again, with the same notice both times when the
// simulator's load would refuse the design.
void saves_and_opens(const std::string& what, int up)
{
    const char* why = plane_range_fault();
    const std::string rule = why ? why : "";
    // A design taken may still be told of (no fuel).
    static plane_refusal notices[MAX_REFUSALS];
    const bool told = why || plane_notices(notices) > 0;
    std::vector<std::string> saved, opened;
    save_and_open("Ends.acf", &saved, &opened);
    EXPECT_STREQ(pln.C_file, "Ends.acf") << what << " at its " << (up ? "top" : "bottom") << "\n" << joined(opened);
    EXPECT_EQ(opened, saved) << what << " at its " << (up ? "top" : "bottom");
    EXPECT_EQ(saved.size(), told ? 1u : 0u) << what << "\n" << joined(saved);
    if (why && !saved.empty()) {
        EXPECT_NE(saved[0].find(rule), std::string::npos) << what;
    }
}
} // namespace

// Every field set through the screens to either end of what it takes, one
// at a time and all together, from a new aircraft of either mode and from
// the trainer: the file saved opens again in Fabrex. Never both "saved" and
// "cannot open".
TEST_F(Designer, WhateverTheFieldsTakeIsSavedAndOpensAgain)
{
    static planestruct base;
    for (int b = 0; b < 3; ++b) {
        pln.is_heli = b == 1;
        setup_baseplane("Untitled.acf", "Untitled.acf");
        if (b == 2) open_trainer_as("Trainer.acf");
        ASSERT_EQ(plane_field_fault(), nullptr) << "base " << b;
        base = pln;
        const screen_entry* screens = pln.is_heli ? heli_screens : plane_screens;
        // Each at a time (-1), then all together.
        for (int up : {1, 0}) {
            for (int together = 0; together <= 1; ++together) {
                pln = base;
                remember_engine_type();
                for (const screen_entry* s = screens; s->id; ++s) {
                    for (int k = 0; k < screen_field_count; ++k) {
                        const field_entry& fe = screen_fields[k];
                        if (!shown_on(fe, *s) || !settable(fe)) continue;
                        if (!together) {
                            pln = base;
                            remember_engine_type();
                        }
                        click_to_end(fe, *s, up);
                        if (!together) saves_and_opens(std::string(s->title) + " \"" + fe.label + "\"", up);
                    }
                }
                if (together) saves_and_opens("all fields", up);
            }
        }
    }
}

// Fabrex's notice at save lists, in the load's words and order, every reason
// the simulator's load refuses the design for, and is shown exactly when the
// load refuses it (the load's side of the table: tests/fabrex_flight). A new
// aircraft is a blank to fill in: one notice lists what is still to enter.
TEST_F(Designer, TheSaveNoticeListsEveryReasonTheLoadRefusesFor)
{
    int n = 0;
    for (const design_row& row : design_rows()) {
        const std::string name = "Row" + std::to_string(++n) + ".acf";
        switch (row.base) {
        case NEW_AIRPLANE: APPLICATION_handlemenu(510); break;
        case NEW_HELICOPTER: APPLICATION_handlemenu(511); break;
        case TRAINER: open_trainer_as(name); break;
        case HELICOPTER: new_helicopter(530, 1); break;
        }
        if (row.change) row.change();
        std::vector<std::string> saved, opened;
        save_and_open(name, &saved, &opened);
        EXPECT_EQ(opened, saved) << row.what;
        ASSERT_EQ(saved.size(), row.reasons.empty() && row.notices.empty() ? 0u : 1u) << row.what << "\n"
                                                                                  << joined(saved);
        if (!saved.empty()) {
            EXPECT_TRUE(lists_exactly(saved[0], row.reasons, row.notices)) << row.what << "\n" << saved[0];
        }
    }
    pln.is_heli = 0;
}

// More reasons than one notice holds: it lists the first and says how many
// more there are.
TEST_F(Designer, ANoticeTooShortForEveryReasonSaysHowManyMore)
{
    APPLICATION_handlemenu(510);
    for (int p = 4; p <= 13; ++p) pln.semilen[p] = 5;   // surfaces without chords
    static plane_refusal found[MAX_REFUSALS], notices[MAX_REFUSALS];
    const int n = plane_refusals(found), told = plane_notices(notices);
    std::vector<std::string> saved, opened;
    save_and_open("Many.acf", &saved, &opened);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(opened, saved);
    int shown = 0;
    while (shown < n && saved[0].find(found[shown].line[found[shown].reason]) != std::string::npos) ++shown;
    ASSERT_GT(shown, 10);
    ASSERT_LT(shown, n);
    // The reasons not shown and what the load would tell besides (no fuel).
    EXPECT_NE(saved[0].find(" And " + std::to_string(n - shown + told) + " more."), std::string::npos) << saved[0];
}

namespace {
// The alert's four lines as the message box shows them.
std::vector<std::string> alert_lines(const std::string& alert)
{
    std::vector<std::string> lines;
    size_t at = 0;
    for (size_t end; (end = alert.find("\n\n", at)) != std::string::npos; at = end + 2)
        lines.push_back(alert.substr(at, end - at));
    lines.push_back(alert.substr(at));
    return lines;
}
} // namespace

// Designs the load would take with notices or refuse, from one reason to
// more than the notice holds: each heading shown starts a line and is
// followed there by the first reason under it, never last on its line nor
// straight before " And N more."; a heading without room for that is left
// out and its reasons are counted among the more.
TEST_F(Designer, EachHeadingOfTheSaveNoticeStartsALineWithItsFirstReason)
{
    void (*const refusals[])() = {
        [] { pln.Croot[0] = 0; },
        [] { pln.Vno = 0; },
        [] { pln.mgearX = 0; },
        [] { pln.Vne = 0; },
        [] { pln.mpmax = 0; },
        [] { pln.omegamax = 0; },
        [] { pln.pmax = 0; },
    };
    void (*const notices[])() = {
        [] { pln.m_fuel = 0; },
        [] { memset(pln.ailn, 0, sizeof pln.ailn); },
        [] { pln.rudd_def = 0; },
        [] { pln.semilen[10] = pln.semilen[11] = 0; },
    };
    struct design {
        std::string what;
        design_base base;
        int refused, told;   // on the trainer, how many of the changes above
        bool chordless;      // File › New with surfaces of a length but no chord
    };
    std::vector<design> designs;
    for (int r = 0; r <= 7; ++r)
        for (int t = 1; t <= 4; ++t)
            designs.push_back({"the trainer, " + std::to_string(r) + " refusals, " + std::to_string(t) + " notices",
                               TRAINER, r, t, false});
    designs.push_back({"File › New, airplane", NEW_AIRPLANE, 0, 0, false});
    designs.push_back({"File › New, helicopter", NEW_HELICOPTER, 0, 0, false});
    designs.push_back({"File › New, airplane, its surfaces without chords", NEW_AIRPLANE, 0, 0, true});
    const std::string headings[] = {NOTICE_HEADING, "Korvan will fly this aircraft, but:", "Korvan will also tell:"};
    int n = 0;
    for (const design& d : designs) {
        SCOPED_TRACE(d.what);
        const std::string name = "Told" + std::to_string(++n) + ".acf";
        if (d.base == TRAINER) {
            open_trainer_as(name);
            for (int k = 0; k < d.refused; ++k) refusals[k]();
            for (int k = 0; k < d.told; ++k) notices[k]();
        } else {
            APPLICATION_handlemenu(d.base == NEW_AIRPLANE ? 510 : 511);
            if (d.chordless)
                for (int p = 4; p <= 13; ++p) pln.semilen[p] = 5;
        }
        static design_entry entries[MAX_DESIGN_ENTRIES];
        const int count = design_entries(entries);
        std::vector<std::string> refused, told;
        for (int k = 0; k < count; ++k) (entries[k].refuses ? refused : told).push_back(entries[k].text);
        ASSERT_EQ(refused.empty(), d.base == TRAINER && d.refused == 0);
        ASSERT_FALSE(told.empty());
        std::vector<std::string> saved, opened;
        save_and_open(name, &saved, &opened);
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_TRUE(lists_exactly(saved[0], refused, told)) << saved[0];
        const std::vector<std::string> lines = alert_lines(saved[0]);
        ASSERT_EQ(lines.size(), 4u) << saved[0];
        for (const std::string& line : lines) {
            for (const std::string& heading : headings) {
                const size_t at = line.find(heading);
                if (at == std::string::npos) continue;
                EXPECT_EQ(at, 0u) << heading << "\n" << saved[0];
                const std::string& first = heading == headings[0] ? refused[0] : told[0];
                EXPECT_EQ(line.compare(at + heading.size(), first.size() + 1, " " + first), 0)
                    << heading << "\n" << saved[0];
            }
        }
    }
    pln.is_heli = 0;
}
