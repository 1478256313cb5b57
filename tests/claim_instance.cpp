// A program's start as far as its instance lock: "claim_instance <name>"
// prints "y" when it runs, "n" when it is refused, and ends.
#include "platform/clock.h"
#include "platform/window.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) return 2;
    plat_set_message_box_handler([](const char*, const char*) {});
    printf("%c\n", plat_claim_single_instance(argv[1]) ? 'y' : 'n');
    return 0;
}
