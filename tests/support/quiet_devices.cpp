// Test support: the simulator's start-up without a joystick, speech or sound
// devices, stood in for through the linker's --wrap of JOY_init,
// speakstring, initspeechsynth and init_sound.
extern "C" {
void __wrap__Z8JOY_initv() {}
void __wrap__Z11speakstringPKc(const char*) {}
int __wrap__Z15initspeechsynthv()
{
    return 0;
}
int __wrap__Z10init_soundv()
{
    return 0;
}
}
