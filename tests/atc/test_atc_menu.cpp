// The request menu: which rows are offered and suggested, what a pick does,
// the pick lists' columns, and where it all is drawn.
#include "atc_fixture.h"

#include "cockpit/atc.h"
#include "records/cockpit_state.h"
#include "records/settings_and_recordings.h"
#include "cockpit/cockpit_services.h"
#include "records/flight_state.h"
#include "flight/timed_managers.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "world/INITNAV.h"
#include "records/world_state.h"
#include "shell/scene_frame.h"
#include "world/world_services.h"

#include <cstdio>
#include <cstring>
#include <functional>

namespace {
// AtcWorld on the ground with the request menu up. SetUp draws once, then clears the records so
// tests see only their own drawing.
struct AtcMenu : AtcWorld {
    void SetUp() override
    {
        AtcWorld::SetUp();
        flt.onground = 1;
        atc.menu_up = 1;
        // The mouse rests on the first row's left end.
        mnw.mx = 20, mnw.my = 542;
        // This first draw happens with the mouse at rest here, so later draws keep a key selection
        // until the mouse moves (see SelectionFollowsTheMouseOnlyWhenItMoves).
        plot_atc_options(0);
        texts.clear();
        frames.clear();
    }

    void TearDown() override
    {
        // Takes out airports 2 to 44 that FortyFiveTowersFillColumnsOfTwenty adds.
        for (int a = 2; a < 45; ++a) apt_inreg[a] = 0;
        AtcWorld::TearDown();
    }

    // Main-list rows drawn: (colour, text) by row.
    std::vector<std::pair<int, std::string>> rows()
    {
        texts.clear();
        plot_atc_options(0);
        std::vector<std::pair<int, std::string>> out;
        for (auto& t : texts) {
            // Every main-list row is drawn at x 12, width 776 and pitch 6.
            EXPECT_EQ(t.x, 12);
            EXPECT_EQ(t.width, 776);
            EXPECT_EQ(t.pitch, 6);
            // Row is (540 − y) / 10, so y 520 is row 2, and with colour 47 that gives 247. The
            // first row at y 540 with colour 56 gives 56.
            out.push_back({(int)(540 - t.y) / 10 * 100 + t.colour, t.text});
        }
        return out;
    }

    void pick_row(int j)
    {
        atc.menu_up = 1;
        atc.sel_j = j;   // by the keys: the mouse stays put
        // An argument of 1 acts on the selected row; 0 only draws.
        plot_atc_options(1);
    }
};
} // namespace

TEST_F(AtcMenu, RowsByState)
{
    using R = std::vector<std::pair<int, std::string>>;
    // row * 100 + colour
    EXPECT_EQ(rows(), (R{{56, "File flight plan"},
                         {247, "Get ATIS..."},
                         {947, "N738TK request taxi to active Departure Field"},
                         {1047, "N738TK request take off Departure Field"},
                         {1847, "N738TK Wind check please!"}}));
    // One frame outlines the first row, where the mouse rests: 400 by 10, with y at 538 against
    // the row's 540.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].colour, 56);
    EXPECT_EQ(frames[0].x, 10);
    EXPECT_EQ(frames[0].y, 538);
    EXPECT_EQ(frames[0].dx, 400);
    EXPECT_EQ(frames[0].dy, 10);

    // A plan on file turns the first row into "Amend flight plan" and offers pick-up at row 4. A
    // stored response adds "say again" at row 7.
    fpl.onfile = 1;
    atc.plan_index = 1;
    strcpy(atc.response, "x");
    EXPECT_EQ(rows(), (R{{147, "Amend flight plan"},
                         {247, "Get ATIS..."},
                         {456, "N738TK would like to pick up my flight plan."},
                         {747, "N738TK say again please."},
                         {947, "N738TK request taxi to active Departure Field"},
                         {1047, "N738TK request take off Departure Field"},
                         {1847, "N738TK Wind check please!"}}));

    // Airborne with the plan active, row 5 closes the plan and the list grows to ten rows.
    fpl.activated = 1;
    atc.plan_phase = 3;
    flt.onground = 0;
    R airborne = rows();
    EXPECT_EQ(airborne[2], (std::pair<int, std::string>{547, "N738TK would like to close my flight plan."}));
    EXPECT_EQ(airborne[4].second, "N738TK request vectors...");
    EXPECT_EQ(airborne[8].second, "N738TK DECLARING AN EMERGENCY, REQUEST VECTORS NEAREST FIELD!");
    EXPECT_EQ(airborne.size(), 10u);

    // Waiting for a new frequency adds a check-in at row 6 (the fourth row drawn), worded by the
    // plan phase.
    atc.waiting_new_frq = 1;
    struct {
        int phase;
        const char* text;
    } checkins[] = {{4, "Departure Field departure N738TK with you."},
                    {5, "Center, N738TK with you."},
                    {6, "Arrival Field approach N738TK with you inbound."},
                    {7, "Arrival Field tower N738TK with you inbound."},
                    {9, "Arrival Field ground N738TK clear active."},
                    {8, "N738TK with you."}};
    for (auto& c : checkins) {
        atc.plan_phase = c.phase;
        R r = rows();
        EXPECT_EQ(r[3], (std::pair<int, std::string>{656, c.text}));
    }
}

TEST_F(AtcMenu, BlankAndHiddenRowsJustClose)
{
    // In the first ground state, rows 3, 5, 8, 15, 16 and 17 are blank or hidden.
    for (int j : {3, 5, 8, 15, 17, 16}) {
        pick_row(j);
        EXPECT_EQ(atc.menu_up, 0) << j;
    }
    EXPECT_TRUE(spoken.empty());
    EXPECT_TRUE(windows_opened.empty());
    EXPECT_EQ(fpl.activated, 0);
}

TEST_F(AtcMenu, Picks)
{
    // Filing takes the departure from airport 0, the local airport set in SetUp, and opens window
    // 25.
    pick_row(0);
    EXPECT_STREQ(fpl.dep_id_str, "KDEP");
    EXPECT_EQ(windows_opened, std::vector<int>{25});
    EXPECT_EQ(atc.menu_up, 0);

    fpl.onfile = fpl.activated = atc.ils_vec_in_progress = 1;
    // Closing the plan clears onfile, activated and the ILS vectors, all three summing to 0.
    pick_row(5);
    EXPECT_EQ(spoken.back(), "N738TK flight plan closed. Squawk 1 2 0 0. Good day.");
    EXPECT_EQ(fpl.onfile + fpl.activated + atc.ils_vec_in_progress, 0);

    // Row 7 repeats the last phrase word for word.
    pick_row(7);
    EXPECT_EQ(spoken.back(), "N738TK flight plan closed. Squawk 1 2 0 0. Good day.") << "said again";
    // With the weather record zeroed in SetUp, the wind check answers calm.
    pick_row(18);
    EXPECT_EQ(spoken.back(), CALL + "Wind is calm.");

    // ATIS opens the airport list at menu level 1 and keeps the menu up.
    pick_row(2);
    EXPECT_EQ(atc.menu_up, 1);
    EXPECT_EQ(atc.menu_level, 1);

    flt.onground = 0;
    atc.menu_level = 0;
    // In the air, row 11 opens the vectors list at level 4.
    pick_row(11);
    EXPECT_EQ(atc.menu_level, 4);
    EXPECT_EQ(atc.menu_up, 1);
    // Arrival Field is the second airport of the vectors list: column 0, row 1.
    flt.magpsi = 0;
    flt.X = AtcWorld::apt_x(1);
    flt.Z = AtcWorld::apt_z(1) + 20 * con.nmtomtrs;
    atc.sel_i = 0, atc.sel_j = 1;
    plot_atc_options(1);
    EXPECT_EQ(spoken.back(), CALL + "turn left heading 3 6 0 vectors Arrival Field. They are about 20 miles from "
                                    "your current position.");
    EXPECT_EQ(atc.menu_up, 0);
}

TEST_F(AtcMenu, FortyFiveTowersFillColumnsOfTwenty)
{
    // These 43 airports join the two from SetUp, making 45 towered names from index 0 to 44.
    for (int a = 2; a < 45; ++a) {
        snprintf(apt_name[a], 40, "Towered Field Number %02d Municipal", a);
        apt_lat[a][0] = 41, apt_lon[a][0] = -99;
        apt_twr[a] = apt_inreg[a] = 1;
        apt_h[a] = 0;
        apt_len[a][0] = 1000;
        apt_num[a][0] = 1;
    }
    env.aptmax = 44;
    atc.menu_level = 1;
    plot_atc_options(0);
    ASSERT_EQ(texts.size(), 45u);
    int per_column[3] = {0, 0, 0};
    for (auto& t : texts) {
        // Columns start at x 20 and are 150 apart; names are cut to at most 24 characters.
        int col = (int)(t.x - 20) / 150;
        ASSERT_GE(col, 0);
        ASSERT_LT(col, 3);
        ++per_column[col];
        EXPECT_EQ(t.width, 999);
        EXPECT_LE(t.text.size(), 24u);
    }
    EXPECT_EQ(per_column[0], 20);
    EXPECT_EQ(per_column[1], 20);
    EXPECT_EQ(per_column[2], 5);
    // The last name is in column 2 (x 320) and row 4 (y 540 − 40).
    EXPECT_EQ(texts[44].x, 320);
    EXPECT_EQ(texts[44].y, 500);
    EXPECT_EQ(texts[44].text, "Towered Field Number 44 ");
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].dx, 148);

    // The mouse moves onto the last name: the ATIS of that airport.
    mnw.mx = 17 + 150 * 2 + 30;
    mnw.my = 547 - 10 * 4 - 5;
    // The first random integer drawn returns 13; any later draw falls back to its minimum.
    int_draws = {13};
    plot_atc_options(1);
    EXPECT_EQ(atc.sel_i, 2);
    EXPECT_EQ(atc.sel_j, 4);
    ASSERT_EQ(spoken.size(), 1u);
    // rfind at position 0 returning 0 checks that the reply starts with this text.
    EXPECT_EQ(spoken[0].rfind("Towered Field Number 44 Municipal information charlie. 0 hundred zooloo weather. ", 0), 0u)
        << spoken[0];
    EXPECT_EQ(atc.menu_up, 0);
}

TEST_F(AtcMenu, SelectionFollowsTheMouseOnlyWhenItMoves)
{
    atc.sel_j = 7;   // the keys
    // A 0.4 shift leaves the key selection of row 7 in place.
    mnw.mx += 0.4f;
    plot_atc_options(0);
    EXPECT_EQ(atc.sel_j, 7);
    // Dropping my from 542 to 511.4 lands on row 3, whose text sits at y 510.
    mnw.my -= 30.6f;
    plot_atc_options(0);
    EXPECT_EQ(atc.sel_j, 3);
    EXPECT_EQ(atc.sel_i, 0);
}

TEST_F(AtcMenu, TheFrameShowsTheMenuElseTheLastPhraseWhileItLasts)
{
    // With the menu up, the overlay draws the menu.
    scene_overlays();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0].text, "File flight plan");

    atc.menu_up = 0;
    speakstring("Trainer taxi runway 9.");
    texts.clear();
    // Two seconds after it was spoken, the phrase is still shown alone at the top left.
    msc.elap_time += 2;
    scene_overlays();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].colour, 47);
    EXPECT_EQ(texts[0].x, 6);
    EXPECT_EQ(texts[0].y, 535);
    EXPECT_EQ(texts[0].text, "Trainer taxi runway 9.");
    EXPECT_EQ(texts[0].width, 635);
    EXPECT_EQ(texts[0].pitch, 6);
    msc.elap_time += 1;   // 2.2 s on screen have passed
    texts.clear();
    scene_overlays();
    EXPECT_TRUE(texts.empty());
}

// No radio, no answer: a call through the menu with the radios failed, by
// themselves or with the electrics, reaches nobody: nothing is said or shown,
// and the controller acts on nothing. With the radios working each is heard.
TEST_F(AtcMenu, NoRadioNoAnswer)
{
    // Each radio state either leaves the radios working or fails them, and says whether a call is
    // heard.
    const struct {
        const char* what;
        void (*fail)();
        int heard;
    } radios[] = {
        {"radios working", [] {}, 1},
        {"radios failed", [] { rel.radios = 0; }, 0},
        {"electrics failed", [] { rel.esystem = 0; hold_electric_loads(); }, 0},
    };
    // Each call is made through the menu, with the start of the reply and, where there is one, a
    // check that the controller acted.
    const struct {
        const char* what;
        std::function<void(AtcMenu*)> call;
        std::string answer;          // how the reply starts
        std::function<bool()> acted;  // what the controller leaves once it heard, if anything
    } calls[] = {
        {"wind check", [](AtcMenu* t) { t->pick_row(18); }, CALL + "Wind is calm.", nullptr},
        {"ATIS",
         [](AtcMenu* t) {
             t->pick_row(2);
             atc.sel_i = atc.sel_j = 0;   // Departure Field
             plot_atc_options(1);
         },
         "Departure Field information", nullptr},
        {"flight plan picked up, then the second tick",
         [](AtcMenu* t) {
             fpl.onfile = 1;
             fpl.cruise_alt = 6000;
             t->pick_row(4);
             // Once the pick-up has activated the plan, the plan handler runs once more, as the
             // next tick would.
             if (fpl.onfile && fpl.activated) handle_plan(0);
         },
         CALL + "you are cleared as filed", [] { return fpl.activated == 1 && atc.plan_phase == 3; }},
        {"flight plan closed",
         [](AtcMenu* t) {
             flt.onground = 0;
             fpl.onfile = fpl.activated = 1;
             t->pick_row(5);
         },
         "N738TK flight plan closed.", [] { return fpl.onfile == 0; }},
        {"check-in with center",
         [](AtcMenu* t) {
             flt.onground = 0;
             fpl.onfile = fpl.activated = 1;
             atc.plan_index = 1;
             atc.plan_phase = 5;
             atc.waiting_new_frq = 1;
             t->pick_row(6);
         },
         CALL + "roger proceed on course", [] { return atc.waiting_new_frq == 0; }},
        {"emergency",
         [](AtcMenu* t) {
             flt.onground = 0;
             fpl.onfile = fpl.activated = 1;
             atc.plan_phase = 5;
             t->pick_row(16);
         },
         CALL + "squawk 7 7 0 0", [] { return fpl.activated == 0 && atc.plan_phase == 0; }},
        {"ILS",
         [](AtcMenu* t) {
             flt.onground = 0;
             flt.X = AtcWorld::nav_x(0);
             flt.Z = AtcWorld::nav_z(0) + 20 * con.nmtomtrs;
             t->pick_row(13);
             atc.sel_i = atc.sel_j = 0;   // Arrival ILS
             plot_atc_options(1);
         },
         CALL + "turn", [] { return atc.ils_vec_in_progress == 1; }},
    };
    // Every call is tried under every radio state, each from a cleared controller and plan, on the
    // ground at Departure Field.
    for (const auto& r : radios) {
        for (const auto& c : calls) {
            SCOPED_TRACE(std::string(c.what) + ", " + r.what);
            memset(&atc, 0, sizeof atc);
            memset(&fpl, 0, sizeof fpl);
            reset_atc_dialogue();
            flt.onground = 1;
            flt.X = AtcWorld::apt_x(0);
            flt.Z = AtcWorld::apt_z(0);
            spoken.clear();
            r.fail();
            c.call(this);
            if (r.heard) {
                ASSERT_EQ(spoken.size(), 1u);
                EXPECT_EQ(spoken[0].rfind(c.answer, 0), 0u) << spoken[0];
                // The heard reply is also kept in atc.response.
                EXPECT_EQ(atc.response, spoken[0]);
            } else {
                EXPECT_TRUE(spoken.empty()) << spoken[0];
                EXPECT_STREQ(atc.response, "");
            }
            if (c.acted) {
                // The controller acts exactly when its reply is heard.
                EXPECT_EQ(c.acted(), (bool)r.heard);
            }
            // Electrics and radios are restored for the next case.
            mend_electrics();
            rel.radios = 1;
        }
    }
}
