// An airfoil file as Fabrex takes a part's thickness ratio from it.
#include "fuzz_support.h"

#include "aircraft_editor/prop_design.h"
#include "toolkit/HL_TYPES.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_start_run();
    fuzz_put("airfoils/Fuzz.afl", data, size);
    fuzz_read([] { fabrex::assign_foil_thickness("Fuzz.afl", 3, 1); });
    return 0;
}
