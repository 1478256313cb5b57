/*
 * Scripts the editor's save-changes prompt and its save and open choosers, logging each call in
 * calls, and gives each test a fresh temporary folder and default aircraft. The choosers' paths
 * point into the folder Editor::SetUp makes, so SetUp must run before any menu command. The frame
 * helpers place the mouse on a field found through the screen table, then run a clicked frame and
 * a released one.
 */
#include "fabrex_fixture.h"

#include "aircraft_editor/default_plane.h"
#include "aircraft_editor/editor.h"
#include "aircraft_editor/fabrex_records.h"
#include "aircraft_editor/screen_table.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/plane_record.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <unistd.h>

int prompt_answer = 3;
int chooser_answer = 1;
std::string chooser_file = "Test.acf";
std::vector<char> calls;
std::string chooser_folder;
static std::string chooser_dir;

extern "C" {
// Answers with prompt_answer (1 Save, 2 Don't Save, 3 Cancel), which SetUp puts back to 3.
int __wrap__Z17MACIBM_nuke_alertPKc(const char*)
{
    calls.push_back('p');
    return prompt_answer;
}

int __wrap__Z11MACIBM_saveiPcS_(int, char* file, char* path)
{
    calls.push_back('s');
    chooser_folder = wrk_path;
    // A zero chooser_answer acts as a cancel: file and path are left untouched and 0 is returned.
    if (!chooser_answer) return 0;
    copy_bounded(file, chooser_file.c_str(), 400);
    // The path joins the temporary folder and chooser_file, so a name such as "no such
    // folder/Test.acf" points into a folder that does not exist.
    copy_bounded(path, (chooser_dir + "/" + chooser_file).c_str(), 400);
    return 1;
}

int __wrap__Z11MACIBM_openiPcS_(int, char* file, char* path)
{
    calls.push_back('o');
    chooser_folder = wrk_path;
    if (!chooser_answer) return 0;
    copy_bounded(file, chooser_file.c_str(), 400);
    copy_bounded(path, (chooser_dir + "/" + chooser_file).c_str(), 400);
    return 1;
}
}

void Editor::SetUp()
{
    // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array.
    char tmpl[] = "/tmp/fabrex_XXXXXX";
    ASSERT_TRUE(mkdtemp(tmpl));
    dir = chooser_dir = tmpl;
    copy_bounded(app_path, PROGRAM_DIR "/", 400);
    fill_constants();
    // The script and the log are globals that outlive each test, so they are reset here.
    prompt_answer = 3;
    chooser_answer = 1;
    chooser_file = "Test.acf";
    calls.clear();
    memset(&fabrex::msc, 0, sizeof fabrex::msc);
    // Cleared before the base aircraft is built, so a helicopter test leaves no helicopter behind.
    pln.is_heli = 0;
    fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
    fabrex::remember_engine_type();
    gdone = 0;
}

void Editor::TearDown()
{
    // The quotes keep a path with spaces whole for the shell; (void)! discards the result without
    // a warning.
    std::string cmd = "rm -rf '" + dir + "'";
    (void)!system(cmd.c_str());
}

std::vector<unsigned char> read_file(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(f), {});
}

void Screens::SetUp()
{
    Editor::SetUp();
    to_array = 1;
    fabrex::setup_baseplane("Untitled.acf", "Untitled.acf");
}

void Screens::TearDown()
{
    to_array = 0;
    mnw.topwin = 0;
    mnw.mouse_clicked = 0;
    Editor::TearDown();
}

void frame(int id, float x, float y, int clicked)
{
    mnw.topwin = id;
    mnw.mx = x;
    mnw.my = y;
    mnw.mouse_clicked = clicked;
    APPLICATION_update();
    // The second frame runs with the button released.
    mnw.mouse_clicked = 0;
    APPLICATION_update();
}

void value_at(int id, size_t offset, float* x, float* y)
{
    using namespace fabrex;
    const screen_entry* s = find_screen(id, pln.is_heli);
    ASSERT_NE(s, nullptr);
    for (int n = 0; n < screen_field_count; ++n) {
        const field_entry& f = screen_fields[n];
        // Both the offset and the screen's bitmap must match, so a field at the same offset on
        // another screen is skipped.
        if (f.offset != offset || std::string(f.bitmap) != s->bitmap) continue;
        float lx;
        field_place(f, *s, &lx, x, y);
        return;
    }
    FAIL() << "no field at offset " << offset << " on screen " << id;
}

void digit_at(int id, size_t offset, int k, int up, float* x, float* y)
{
    value_at(id, offset, x, y);
    *x += 10 * k + 5;
    *y += up ? 10 : -5;
}

void click_digit(int id, size_t offset, int k, int up)
{
    float x, y;
    digit_at(id, offset, k, up, &x, &y);
    frame(id, x, y);
}
