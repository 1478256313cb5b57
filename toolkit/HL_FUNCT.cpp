/*
 * Numeric and text helpers: a linear congruential generator with scaled integer and float draws,
 * inclusive range tests, wraps, float-to-int conversion that limits instead of overflowing,
 * rounding to multiples, and copying, joining and parsing short strings. Every random helper
 * advances the one rand_state, so a toolkit_srand seed repeats the whole sequence of draws.
 */
#include "HL_FUNCT.h"

#include "HL_TYPES.h"

#include <cstring>

namespace {
unsigned int rand_state = 1;
const int TEXT_DIM = 400;
} // namespace

void toolkit_srand(unsigned int seed)
{
    rand_state = seed;
}

unsigned int toolkit_rand_state()
{
    return rand_state;
}

int toolkit_rand()
{
    rand_state = rand_state * 1103515245u + 12345u;
    return (int)((rand_state >> 16) & 32767u);
}

int intrand(int min, int max)
{
    int r = toolkit_rand();
    // r spans 0..32767, so r = 32767 would give max + 1: with 1..6 that is 7, which the next line
    // holds at 6.
    int v = min + (int)((double)r * (double)(max - min + 1) / 32767.0);
    return v > max ? max : v;
}

float fltrand(float min, float max)
{
    int r = toolkit_rand();
    // r = 32767 gives max exactly, so both ends can be drawn.
    return (float)((double)min + ((double)max - (double)min) / 32767.0 * r);
}

int intrange(int x, int x1, int x2)
{
    return x >= x1 && x <= x2;
}

int fltrange(float x, float x1, float x2)
{
    return x >= x1 && x <= x2;
}

int fltbox(float x, float y, float x1, float y1, float x2, float y2)
{
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

// Moves the value by one period only: with 0..359, -10 gives 350 and 370 gives 10, but 800 gives
// 440, still outside.
int intwrap(int in, int min, int max)
{
    // In 64 bits: the range's length and the step never overflow, and a
    // result past the int range is limited to it.
    long long period = (long long)max - min + 1;
    long long out = in;
    if (in < min) out += period;
    else if (in > max) out -= period;
    if (out > 2147483647LL) return 2147483647;
    if (out < -2147483647LL - 1) return -2147483647 - 1;
    return (int)out;
}

float fltwrap(float in, float min, float max)
{
    // The period here is max - min, not max - min + 1 as in intwrap: with -180..180, -190 becomes
    // 170.
    if (in < min) return (float)((double)in + ((double)max - min));
    if (in > max) return (float)((double)in - ((double)max - min));
    return in;
}

float fltwrapall(float in, float min, float max)
{
    if (in >= min && in <= max) return in;
    double period = (double)max - min;
    if (!std::isfinite(in) || !(period > 0)) return in;
    // fmod keeps the sign of its first argument, so a negative remainder is lifted by one period:
    // -190 in 0..360 leaves -190, then 170.
    double r = std::fmod((double)in - min, period);
    if (r < 0) r += period;
    return (float)(min + r);
}

int flt_to_int(double in)
{
    if (in != in) return 0;
    if (in >= 2147483647.0) return 2147483647;
    if (in <= -2147483648.0) return -2147483647 - 1;
    return (int)in;
}

int round(float in)
{
    double d = in;
    // Adding or taking away one half before truncation: 2.5 gives 3, -2.5 gives -3, 2.4 gives 2.
    return flt_to_int(d >= 0 ? d + 0.5 : d - 0.5);
}

float fltnear(float in, float nearest)
{
    // Seven to the nearest 5: q = 1.4, rounds to 1, result 5; 8 gives 1.6, then 2, then 10.
    float q = (float)((double)in / nearest);
    return (float)((double)round(q) * nearest);
}

int intnear(int in, int nearest)
{
    return flt_to_int(fltnear((float)in, (float)nearest));
}

float fallout(float in, float lo, float hi)
{
    // Values outside lo..hi pass through; inside, they go to the nearer end, and the exact
    // midpoint goes to hi: 0..10 with 5 gives 10.
    if (in < lo || in > hi) return in;
    return ((double)lo + hi) / 2 > in ? lo : hi;
}

float closer_assymp(float nowval, float termval, float speedrat)
{
    // A weighted blend: speedrat 0 keeps nowval, 1 gives termval, and 0.25 from 0 toward 8 gives
    // 2.
    return (float)((double)nowval * (1.0 - speedrat) + (double)termval * speedrat);
}

int intmin3(int x1, int x2, int x3) { return intmin2(intmin2(x1, x2), x3); }
int intmax3(int x1, int x2, int x3) { return intmax2(intmax2(x1, x2), x3); }
float fltmin4(float x1, float x2, float x3, float x4) { return fltmin2(fltmin2(x1, x2), fltmin2(x3, x4)); }
float fltmax4(float x1, float x2, float x3, float x4) { return fltmax2(fltmax2(x1, x2), fltmax2(x3, x4)); }

float sqr(float in) { return in * in; }
float signsqr(float in) { return in > 0 ? in * in : -(in * in); }
float signsqrt(float in) { return in > 0 ? (float)std::sqrt((double)in) : (float)-std::sqrt(-(double)in); }
float pythag(float p, float q) { return (float)std::sqrt((double)p * p + (double)q * q); }
float pythag3(float p, float q, float r) { return (float)std::sqrt((double)p * p + (double)q * q + (double)r * r); }

void flt_switch(float* a, float* b)
{
    float t = *a;
    *a = *b;
    *b = t;
}

void chr_switch(char* a, char* b)
{
    char t = *a;
    *a = *b;
    *b = t;
}

void bol_switch(int* a, int* b)
{
    int t = *a;
    *a = *b;
    *b = t;
}

void str_switch(char* a, char* b)
{
    C_to_C(a, C_s);
    C_to_C(b, a);
    C_to_C(C_s, b);
}

void C_to_C(const char* C1, char* C2)
{
    if (!C1 || !C2) return;
    copy_bounded(C2, C1, TEXT_DIM);
}

void C_plus_C(const char* C1, const char* C2, char* C3)
{
    // The result is assembled in tmp before it reaches C3, so C3 may be the same buffer as C1 or
    // C2.
    if (!C3) return;
    char tmp[TEXT_DIM];
    copy_bounded(tmp, C1, TEXT_DIM);
    app_C(tmp, C2);
    memcpy(C3, tmp, strlen(tmp) + 1);
}

void app_C(char* C1, const char* C2)
{
    if (!C1 || !C2) return;
    // Appending starts at C1's terminator, looked for within TEXT_DIM - 1 characters, and the copy
    // gets only the room left of TEXT_DIM.
    size_t n = strnlen(C1, TEXT_DIM - 1);
    copy_bounded(C1 + n, C2, TEXT_DIM - (int)n);
}

int str_is_int(const char* str)
{
    for (; *str; ++str)
        if (*str < '0' || *str > '9') return 0;
    return 1;
}

int str_is_frac(const char* str)
{
    return strlen(str) == 3 && str[1] == '/' && char_to_int(str[0]) > 0 && char_to_int(str[2]) > 0;
}

int str_to_int(const char* str)
{
    if (!str_is_int(str)) return -1;
    size_t n = strlen(str);
    // An empty string passed the digit test; here it fails with anything over four digits, so
    // results are 0..9999 or -1.
    if (n < 1 || n > 4) return -1;
    int v = 0;
    for (size_t i = 0; i < n; ++i) v = v * 10 + char_to_int(str[i]);
    return v;
}

float str_to_frac(const char* str)
{
    if (strlen(str) != 3) return -1.0f;
    // One character each side of the slash: '3/4' gives 0.75.
    return (float)char_to_int(str[0]) / (float)char_to_int(str[2]);
}

void int_to_str(int input, char* C_string)
{
    long long mag = input < 0 ? -(long long)input : input;
    int tt = (int)(mag / 10000);
    long long rest = mag - (long long)tt * 10000;
    int th = (int)(rest / 1000);
    rest -= th * 1000;
    int hu = (int)(rest / 100);
    rest -= hu * 100;
    int te = (int)(rest / 10);
    int un = (int)(rest - te * 10);
    int n = 0;
    if (input < 0) C_string[n++] = '-';
    // A digit is written only once the number reaches its place, so there are no leading zeros:
    // -305 gives '-305', 7 gives '7'.
    if (mag > 9999) C_string[n++] = int_to_char(tt);
    if (mag > 999) C_string[n++] = int_to_char(th);
    if (mag > 99) C_string[n++] = int_to_char(hu);
    if (mag > 9) C_string[n++] = int_to_char(te);
    C_string[n++] = int_to_char(un);
    C_string[n] = 0;
}

int char_to_int(char input)
{
    if (input >= '0' && input <= '9') return input - '0';
    if (input == '+') return 1;
    if (input == '-') return -1;
    return 0;
}

char int_to_char(int input)
{
    return input >= 1 && input <= 9 ? (char)('0' + input) : '0';
}

void sec_to_hrs_min(float sec, int* hrs, int* min)
{
    // Seconds are truncated first: 3725.9 gives 1 hour and 62 - 60 = 2 minutes.
    int n = flt_to_int(sec);
    *hrs = n / 3600;
    *min = n / 60 - 60 * *hrs;
}
