// New, Open, Save, Save As and Quit with the save-changes guard.
#include "fabrex_fixture.h"

#include "aircraft_editor/default_plane.h"
#include "aircraft_editor/editor.h"
#include "aircraft_editor/fabrex_records.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_file.h"
#include "toolkit/plane_record.h"
#include "platform/window.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <unistd.h>

using fabrex::msc;

namespace {
// The record follows five header bytes, so FILE_SIZE is 5 + 189548 = 189553.
const size_t HEADER = 5;
const size_t FILE_SIZE = HEADER + sizeof(planestruct);
// The name and path fields: C_file, C_name and C_path, 400 bytes each.
const size_t NAMES_END = HEADER + 1200;

// How many times the wrapper logging that letter has run since calls was last cleared.
int count(char c)
{
    return (int)std::count(calls.begin(), calls.end(), c);
}

void write_raw(const std::string& path, const std::vector<unsigned char>& bytes)
{
    // The temporary stream writes and closes by the end of the statement.
    std::ofstream(path, std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
}
} // namespace

TEST_F(Editor, SaveWritesTheHeaderAndTheRecordAndAsksForANameOnlyOnce)
{
    // The record's size is pinned, so FILE_SIZE and the offsets used below match the file layout.
    EXPECT_EQ(sizeof(planestruct), 189548u);
    msc.planemod = 1;
    APPLICATION_handlemenu(102);
    EXPECT_EQ(count('s'), 1);
    EXPECT_EQ(msc.planemod, 0);
    EXPECT_EQ(msc.planenamed, 1);
    std::vector<unsigned char> f = read_file(path("Test.acf"));
    ASSERT_EQ(f.size(), FILE_SIZE);
    EXPECT_EQ(std::vector<unsigned char>(f.begin(), f.begin() + 5), (std::vector<unsigned char>{0x69, 0x2E, 0, 0, 0}));
    // Offset 400 into the record is C_name, which holds the chosen name without its .acf ending.
    EXPECT_STREQ((const char*)&f[HEADER + 400], "Test");

    APPLICATION_handlemenu(102);   // named now: no dialog
    EXPECT_EQ(count('s'), 1);
    APPLICATION_handlemenu(103);   // Save As always asks
    EXPECT_EQ(count('s'), 2);
}

TEST_F(Editor, GuardAnswers)
{
    // Each row gives the prompt's answer and the chooser's, then the expected quit flag and counts
    // of prompts and save choosers. Cancelling the chooser after answering Save leaves the
    // aircraft unsaved, so Quit does not finish.
    const struct {
        int answer, chooser, quits, prompts, saves;
    } cases[] = {
        {3, 1, 0, 1, 0},   // Cancel
        {2, 1, 1, 1, 0},   // Don't Save
        {1, 1, 1, 1, 1},   // Save: named, then quit
        {1, 0, 0, 1, 1},   // Save with the dialog cancelled
    };
    for (const auto& c : cases) {
        calls.clear();
        // Quit sets gdone; each case starts modified and unnamed, so the guard asks and Save needs
        // the chooser.
        gdone = 0;
        msc.planemod = 1;
        msc.planenamed = 0;
        prompt_answer = c.answer;
        chooser_answer = c.chooser;
        APPLICATION_handlemenu(105);
        EXPECT_EQ(gdone, c.quits) << "answer " << c.answer << " chooser " << c.chooser;
        EXPECT_EQ(count('p'), c.prompts);
        EXPECT_EQ(count('s'), c.saves);
    }
    // Nothing unsaved: no question.
    calls.clear();
    gdone = 0;
    msc.planemod = 0;
    APPLICATION_handlemenu(105);
    EXPECT_EQ(gdone, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Editor, AFailedSaveKeepsTheChangesAndThePendingCommandDoesNotRun)
{
    // The save chooser gives a path inside a folder that does not exist, so the write fails.
    chooser_file = "no such folder/Test.acf";
    msc.planemod = 1;
    APPLICATION_handlemenu(102);
    EXPECT_EQ(msc.planemod, 1);
    // Answering Save to Quit's guard meets the same path again, and the failed save stops the
    // quit.
    prompt_answer = 1;
    APPLICATION_handlemenu(105);
    EXPECT_EQ(gdone, 0);
}

TEST_F(Editor, AByteSwappedFileOpensToTheSameRecord)
{
    // Values away from the defaults, so a record read in the wrong byte order would show.
    pln.Vne = 180;
    pln.numen = 2;
    pln.body_Y[18][3][5] = -1.25f;
    APPLICATION_handlemenu(103);
    planestruct saved = pln;
    // The twin: the same record in the other byte order.
    rev_pln_bytes();
    // rev_pln_bytes swaps pln in place; the header is taken unchanged from the file just saved,
    // and pln is put back afterwards.
    std::vector<unsigned char> twin(HEADER);
    std::vector<unsigned char> f = read_file(path("Test.acf"));
    std::copy(f.begin(), f.begin() + HEADER, twin.begin());
    twin.insert(twin.end(), (const unsigned char*)&pln, (const unsigned char*)&pln + sizeof pln);
    write_raw(path("Twin.acf"), twin);
    pln = saved;

    fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
    chooser_file = "Twin.acf";
    APPLICATION_handlemenu(101);
    EXPECT_STREQ(pln.C_file, "Twin.acf");
    EXPECT_EQ(std::string(pln.C_path), path("Twin.acf"));
    EXPECT_EQ(msc.planemod, 0);
    EXPECT_EQ(msc.planenamed, 1);
    // The first 1200 bytes of the record are the three names, which now name Twin.acf, so only the
    // rest is compared.
    EXPECT_EQ(memcmp((const char*)&pln + 1200, (const char*)&saved + 1200, sizeof pln - 1200), 0);
}

TEST_F(Editor, ADamagedFileLeavesTheEditedAircraftAsItWas)
{
    // A good header on an all-zero record; the damaged files cut it to 3000 bytes, change its
    // second header byte from 0x2E to 0x2D, or fill everything with 'x'.
    std::vector<unsigned char> good = {0x69, 0x2E, 0, 0, 0};
    good.resize(FILE_SIZE);
    std::vector<unsigned char> short_file(good.begin(), good.begin() + 3000);
    std::vector<unsigned char> wrong_version = good;
    wrong_version[1] = 0x2D;
    std::vector<unsigned char> not_aircraft(FILE_SIZE, 'x');
    const struct {
        const char* name;
        // References to the vectors above, which outlive the loop.
        const std::vector<unsigned char>& bytes;
    } files[] = {{"Short.acf", short_file}, {"Old.acf", wrong_version}, {"Text.acf", not_aircraft}};
    for (const auto& f : files) {
        fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
        // Vne 123 marks the edited aircraft: any part of a bad file taken in would change it or
        // C_file.
        pln.Vne = 123;
        msc.planemod = 0;
        msc.planenamed = 0;
        write_raw(path(f.name), f.bytes);
        chooser_file = f.name;
        APPLICATION_handlemenu(101);
        EXPECT_STREQ(pln.C_file, "Untitled.acf") << f.name;
        EXPECT_EQ(pln.Vne, 123) << f.name;
        EXPECT_EQ(msc.planenamed, 0) << f.name;   // the next Save still asks for a name
    }
}

// Values the simulator's loader refuses: the editor refuses them too, with a
// notice, before its drawing divides or loops by them.
TEST_F(Editor, AFileTheSimulatorWouldRefuseLeavesTheEditedAircraftAsItWas)
{
    std::vector<std::string> alerts;
    plat_set_message_box_handler(nullptr);
    // The lambda captures nothing, so it reaches alerts through the static pointer seen.
    static std::vector<std::string>* seen;
    seen = &alerts;
    plat_set_message_box_handler([](const char*, const char* text) { seen->push_back(text); });
    const struct {
        const char* name;
        void (*change)();
        const char* reason;
    } files[] = {
        {"Blades.acf", [] { pln.numblades[0] = std::numeric_limits<float>::infinity(); }, "numblades[0] of inf"},
        {"Elements.acf", [] { pln.els[4] = std::numeric_limits<int>::max(); }, "must have 1 to 8 elements"},
        {"Gear.acf", [] { pln.gearrat = 1e-30f; }, "gearrat of 1e-30"},
    };
    for (const auto& f : files) {
        fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
        f.change();
        // The file is written straight from the changed record, and then the base aircraft is
        // rebuilt so the open has an edited aircraft to keep.
        ASSERT_EQ(write_plane_file(path(f.name).c_str()), 1);
        fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
        pln.Vne = 123;
        msc.planemod = 1;   // edited: the guard asks, and is told not to save
        msc.planenamed = 0;
        // Don't Save lets the open go on to read the file.
        prompt_answer = 2;
        alerts.clear();
        chooser_file = f.name;
        APPLICATION_handlemenu(101);
        EXPECT_STREQ(pln.C_file, "Untitled.acf") << f.name;
        EXPECT_EQ(pln.Vne, 123) << f.name;
        EXPECT_EQ(msc.planemod, 1) << f.name;
        // Exactly one notice, carrying both the general warning and the value that caused it.
        ASSERT_EQ(alerts.size(), 1u) << f.name;
        EXPECT_NE(alerts[0].find("This aircraft has an unflyable design!"), std::string::npos) << alerts[0];
        EXPECT_NE(alerts[0].find(f.reason), std::string::npos) << alerts[0];
    }
    // Reset so the handler no longer reaches alerts, which ends with this test.
    plat_set_message_box_handler(nullptr);
}

TEST_F(Editor, TheBundledTrainerOpenedAndSavedIsUnchangedApartFromItsNames)
{
    std::vector<unsigned char> original = read_file(PROGRAM_DIR "/Aircraft/Trainer.acf");
    ASSERT_EQ(original.size(), FILE_SIZE);
    write_raw(path("Trainer.acf"), original);
    chooser_file = "Trainer.acf";
    APPLICATION_handlemenu(101);
    chooser_file = "Copy.acf";
    APPLICATION_handlemenu(103);
    std::vector<unsigned char> copy = read_file(path("Copy.acf"));
    ASSERT_EQ(copy.size(), FILE_SIZE);
    EXPECT_TRUE(std::equal(original.begin(), original.begin() + HEADER, copy.begin()));
    // Every byte from NAMES_END on must match. Only the first 20 differences are reported, by
    // their offset in the record.
    size_t differ = 0;
    for (size_t k = NAMES_END; k < FILE_SIZE; ++k)
        if (original[k] != copy[k] && ++differ <= 20) ADD_FAILURE() << "record offset " << k - HEADER;
    EXPECT_EQ(differ, 0u);
}

// Save As writes names shorter than the ones the aircraft was opened under:
// nothing of the old names (the long path it was saved under on another
// machine, or a long file name) stands after their ends.
TEST_F(Editor, SaveAsLeavesNothingOfTheOldNamesBehindTheirEnds)
{
    std::vector<unsigned char> bundled = read_file(PROGRAM_DIR "/Aircraft/Trainer.acf");
    ASSERT_EQ(bundled.size(), FILE_SIZE);
    const std::string stored_path = "/home/a designer elsewhere/" + std::string(300, 'f') + "/Trainer.acf";
    // A path over 300 characters is planted in C_path, the third name field, at record offset 800.
    std::copy(stored_path.begin(), stored_path.end(), bundled.begin() + HEADER + 800);
    ASSERT_GT(stored_path.size(), path("T.acf").size());
    // Opened once under a short file name and once under a long one.
    for (const char* opened : {"Trainer.acf", "A copy of the trainer under a long name of its own.acf"}) {
        write_raw(path(opened), bundled);
        chooser_file = opened;
        APPLICATION_handlemenu(101);
        ASSERT_STREQ(pln.C_file, opened);
        chooser_file = "T.acf";
        APPLICATION_handlemenu(103);
        std::vector<unsigned char> saved = read_file(path("T.acf"));
        ASSERT_EQ(saved.size(), FILE_SIZE);
        const char* names[] = {"file", "name", "path"};
        for (int n = 0; n < 3; ++n) {
            const unsigned char* field = &saved[HEADER + 400 * n];
            size_t end = 0;
            while (end < 400 && field[end]) ++end;
            size_t stray = 0;
            for (size_t k = end; k < 400; ++k) stray += field[k] != 0;
            EXPECT_EQ(stray, 0u) << names[n] << " after opening " << opened << ": \"" << (const char*)field << "\"";
        }
        EXPECT_EQ(std::string((const char*)&saved[HEADER + 800]), path("T.acf"));
    }
}

TEST_F(Editor, OpeningKeepsTheAircraftsFuelConsumptionWhateverTheEngineScreenLastSaw)
{
    // Save As writes Test.acf; New then needs no prompt, since nothing is unsaved, and the fresh
    // aircraft's type 1 replaces 3.
    pln.entype = 3;
    pln.sfc = 0.7f;
    APPLICATION_handlemenu(103);
    APPLICATION_handlemenu(100);   // unsaved? no: saved just now
    EXPECT_EQ(pln.entype, 1);
    // Opening Test.acf brings back type 3, and derive_engine_sfc keeps its own 0.7.
    APPLICATION_handlemenu(101);
    EXPECT_EQ(pln.entype, 3);
    fabrex::derive_engine_sfc();
    EXPECT_FLOAT_EQ(pln.sfc, 0.7f);
    pln.entype = 5;   // a change on the screen takes the type's default
    fabrex::derive_engine_sfc();
    EXPECT_FLOAT_EQ(pln.sfc, 0.55f);
}

TEST_F(Editor, HelicopterModeAsksFirstAndStartsAFreshHelicopter)
{
    // With unsaved changes, Cancel keeps the plane, and Don't Save starts an untitled, unmodified
    // helicopter.
    msc.planemod = 1;
    prompt_answer = 3;
    APPLICATION_handlemenu(511);
    EXPECT_EQ(pln.is_heli, 0);
    prompt_answer = 2;
    APPLICATION_handlemenu(511);
    EXPECT_EQ(pln.is_heli, 1);
    EXPECT_EQ(msc.planemod, 0);
    EXPECT_STREQ(pln.C_file, "Untitled.acf");
    pln.is_heli = 0;
}

// The paint templates land in the working folder after the notice that
// promises them; a template that cannot be written is a notice of its own.
TEST_F(Editor, PaintTemplatesAreWrittenOrTheFailureIsANotice)
{
    // Static so the captureless lambda can reach it.
    static std::vector<std::string> boxes;
    plat_set_message_box_handler([](const char*, const char* text) { boxes.push_back(text); });
    char here[4096];
    ASSERT_TRUE(getcwd(here, sizeof here));
    // The templates are written into the working folder, so the test moves into its own folder and
    // returns at the end.
    ASSERT_EQ(chdir(dir.c_str()), 0);

    boxes.clear();
    APPLICATION_handlemenu(523);
    ASSERT_EQ(boxes.size(), 1u);
    // rfind from position 0 checks that the notice starts with this text.
    EXPECT_EQ(boxes[0].rfind("I shall now create a bitmap called 'start fuse.bmp'", 0), 0u);
    std::vector<unsigned char> fuse = read_file(path("start fuse.bmp"));
    // More than 54 bytes, the size of a BMP's two headers, and the file starts with 'B'.
    ASSERT_GT(fuse.size(), 54u);
    EXPECT_EQ(fuse[0], 'B');

    // A folder where the fuselage's template goes.
    std::filesystem::remove(path("start fuse.bmp"));
    // A folder under the template's name makes its write fail.
    std::filesystem::create_directory(path("start fuse.bmp"));
    boxes.clear();
    APPLICATION_handlemenu(523);
    ASSERT_EQ(boxes.size(), 2u);
    // The promise comes first, then the failure notice naming the file.
    EXPECT_EQ(boxes[1].rfind("I could not save the file!", 0), 0u);
    EXPECT_NE(boxes[1].find("start fuse.bmp"), std::string::npos);

    ASSERT_EQ(chdir(here), 0);
    plat_set_message_box_handler(nullptr);
}
