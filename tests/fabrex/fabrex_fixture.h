// The editor's tests: a scripted save-changes prompt and file chooser, and a
// fresh default aircraft in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

// What the scripted prompt answers (1 Save, 2 Don't Save, 3 Cancel) and
// whether the chooser confirms; the file name it gives and the calls seen.
extern int prompt_answer;
extern int chooser_answer;
extern std::string chooser_file;
extern std::vector<char> calls;   // 'p' prompt, 's' save chooser, 'o' open chooser
extern std::string chooser_folder;   // the folder the last chooser was shown

class Editor : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string dir;   // a fresh folder the chooser points into
    std::string path(const std::string& name) const { return dir + "/" + name; }
};

std::vector<unsigned char> read_file(const std::string& path);

// The screens run headless, drawn into the canvas, on a fresh default aircraft.
class Screens : public Editor {
protected:
    void SetUp() override;
    void TearDown() override;
};

// One frame of screen id with the mouse at (x, y), clicked or not, and a
// frame after it without the click.
void frame(int id, float x, float y, int clicked = 1);
// Where the value of the field at `offset` stands on screen id.
void value_at(int id, size_t offset, float* x, float* y);
// Where digit k of the number field at `offset` stands on screen id, raised
// (a click there steps it up) or lowered.
void digit_at(int id, size_t offset, int k, int up, float* x, float* y);
void click_digit(int id, size_t offset, int k, int up);
