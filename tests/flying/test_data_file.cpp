// The data file "Korvan.out" as a flight writes it while the pilot ticks
// channels in the data-output window: a label line heads every block of
// values, naming each value of its lines.
#include "controls_support.h"

#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "shell/DO_APP.h"
#include "toolkit/HL_TYPES.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {
// Fields of a line: its " | " separators.
int fields_of(const std::string& line)
{
    int n = 0;
    for (size_t at = line.find(" | "); at != std::string::npos; at = line.find(" | ", at + 3)) ++n;
    return n;
}

// The data file of this test, removed when it ends.
struct scratch_data_file {
    std::string path = testing::TempDir() + "data_file_" + std::to_string(getpid()) + ".out";
    scratch_data_file()
    {
        if (trk.is_open()) trk.close();
        trk.open(path, std::ios::trunc);
        // The trainer's load log went to the closed stream, which kept the
        // field width it never used.
        trk.width(0);
    }
    ~scratch_data_file()
    {
        trk.close();
        std::remove(path.c_str());
    }
    std::vector<std::string> lines()
    {
        trk.flush();
        std::ifstream in(path);
        std::vector<std::string> out;
        for (std::string l; std::getline(in, l);) out.push_back(l);
        return out;
    }
};

// The channels of the data-output window's file column ticked, then the
// window closed, as the pilot does it in flight.
void tick_and_close(std::initializer_list<int> channels)
{
    for (int c : channels) set.Bdsk[c] = 1;
    process_zap(7);
}
} // namespace

TEST_F(TrainerFlight, DataFileLabelsEveryBlockOfValuesAsChannelsAreTickedInFlight)
{
    scratch_data_file file;
    start_in_air(300, 90, 1.6f * msc.est_Vs);
    for (int e = 0; e < 4; ++e) flt.throrqst[e] = flt.thro[e] = 0.5f;
    fly(0.35f);   // between label ticks
    tick_and_close({1});                 // time
    fly(0.5f);
    tick_and_close({5, 15});             // then the angles and the speeds
    fly(0.45f);
    tick_and_close({28});                // and one engine's power
    fly(1.2f);

    std::vector<std::string> lines = file.lines();
    ASSERT_GT(lines.size(), 20u);
    int label_fields = -1, value_lines = 0;
    std::string label;
    for (size_t k = 0; k < lines.size(); ++k) {
        const std::string& l = lines[k];
        if (l.empty()) continue;
        if (l.find(',') != std::string::npos) {
            EXPECT_TRUE(k > 0 && lines[k - 1].empty()) << "a blank line before the label line " << l;
            label = l;
            label_fields = fields_of(l);
            continue;
        }
        ++value_lines;
        ASSERT_GE(label_fields, 0) << "values before any label line: " << l;
        EXPECT_EQ(fields_of(l), label_fields) << "under \"" << label << "\": " << l;
    }
    EXPECT_EQ(label, "TIME,_sec | ALPH,_deg | BETA,_deg | Vtru,ktas | Vind,kias | POWR,1,hp | ");
    EXPECT_GE(value_lines, 20);   // a tick every 0.1 s
}
