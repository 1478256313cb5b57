// The airfoil editor's savers: an airfoil file and a flap file.
#include "saver_main.h"

#include "tools/Sectra/airfoil_files.h"
#include "tools/Sectra/airfoil_model.h"
#include "toolkit/HL_FUNCT.h"

namespace {
int save(const char* saver, const char* path)
{
    using namespace sectra;
    int device = !strcmp(saver, "airfoil") ? DEVICE_AIRFOIL : !strcmp(saver, "flap") ? DEVICE_FLAP : 0;
    if (!device) return -1;
    reset_to_default(device);
    C_to_C(path, msc.C_path);
    return writeoutpart();
}
} // namespace

int main(int argc, char** argv)
{
    return run_savers(argc, argv, save);
}
