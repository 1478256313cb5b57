// The simulator's savers, and the aircraft file as the aircraft editor saves it.
#include "saver_main.h"

#include "shell/prefs.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/plane_file.h"
#include "toolkit/plane_record.h"

namespace {
int save(const char* saver, const char* path)
{
    C_to_C("Trainer.acf", pln.C_file);
    C_to_C("Aircraft/Trainer.acf", pln.C_path);
    if (!strcmp(saver, "preferences")) return dump_prefs(path, 206);
    if (!strcmp(saver, "situation")) return dump_prefs(path, 202);
    if (!strcmp(saver, "aircraft")) return write_plane_file(path);
    return -1;
}
} // namespace

int main(int argc, char** argv)
{
    return run_savers(argc, argv, save);
}
