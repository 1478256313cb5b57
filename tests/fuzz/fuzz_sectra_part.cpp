// An airfoil or flap file opened in Sectra: its constants read and the
// curves generated from them. A refused file leaves the part as it was.
#include "fuzz_support.h"

#include "tools/Sectra/airfoil_files.h"
#include "tools/Sectra/airfoil_model.h"
#include "toolkit/HL_TYPES.h"

#include <cstdlib>
#include <cstring>

using namespace sectra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_start_run();
    // The part being edited is of either kind, so that a file of the other
    // kind switches it.
    reset_to_default(size % 2 ? DEVICE_FLAP : DEVICE_AIRFOIL);
    std::string path = fuzz_put("airfoils/Fuzz.afl", data, size);
    copy_bounded(msc.C_path, path.c_str(), sizeof msc.C_path);
    static float before[541];
    memcpy(before, cl, sizeof before);
    int device = msc.device;
    int read = 0;
    fuzz_read([&] { read = readinpart(); });
    if (!read && (msc.device != device || memcmp(before, cl, sizeof before) != 0)) abort();
    return 0;
}
