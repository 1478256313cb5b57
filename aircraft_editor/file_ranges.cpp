// The reader's ranges applied to the edited aircraft.
#include "file_ranges.h"

#include "toolkit/HL_FUNCT.h"
#include "toolkit/plane_ranges.h"
#include "toolkit/plane_record.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace fabrex {

namespace {
// Whether `at` lies in the n values from `first` (addresses compared as
// numbers: `at` may point anywhere).
template <typename T>
int within(const void* at, const T* first, int n)
{
    // Half-open byte span: `at` must lie in [first, first + n * sizeof(T)), so an address anywhere
    // inside an element counts as inside it, and n 0 matches nothing.
    const uintptr_t a = (uintptr_t)at, f = (uintptr_t)first;
    return a >= f && a < f + sizeof(T) * (size_t)n;
}
} // namespace

int in_plane_record(const void* at)
{
    return within(at, &pln, 1);
}

void narrow_to_file_range(const void* field, float* lo, float* hi)
{
    int n;
    const plane_field_range* floats = plane_field_ranges(&n);
    for (int i = 0; i < n; ++i) {
        const plane_field_range& r = floats[i];
        // Only the first range that holds the field applies, float ranges before count ranges, and
        // the result is the overlap of the two ranges: an editor range of 0..999.9 against a
        // reader range of -10..500 becomes 0..500.
        if (!within(field, r.first, r.count)) continue;
        *lo = *lo > r.lo ? *lo : r.lo;
        *hi = *hi < r.hi ? *hi : r.hi;
        return;
    }
    const plane_count_range* counts = plane_count_ranges(&n);
    for (int i = 0; i < n; ++i) {
        const plane_count_range& r = counts[i];
        if (!within(field, r.first, r.count)) continue;
        *lo = *lo > (float)r.lo ? *lo : (float)r.lo;
        *hi = *hi < (float)r.hi ? *hi : (float)r.hi;
        return;
    }
}

void keep_in_file_ranges()
{
    int n;
    const plane_field_range* floats = plane_field_ranges(&n);
    for (int i = 0; i < n; ++i) {
        const plane_field_range& r = floats[i];
        float* v = const_cast<float*>(r.first);
        for (int k = 0; k < r.count; ++k) {
            // NaN and infinities become 0 first, so the clamp and the gap test below both work on
            // a number.
            if (!std::isfinite(v[k])) v[k] = 0;
            if (v[k] < r.lo || v[k] > r.hi) v[k] = fltlim(v[k], r.lo, r.hi);
            // A nonzero value inside the gap keeps its sign and moves to the gap's edge: with
            // zero_or_from 0.01, 0.003 becomes 0.01 and -0.003 becomes -0.01, while 0 stays 0.
            if (v[k] != 0 && std::fabs(v[k]) < r.zero_or_from) v[k] = v[k] < 0 ? -r.zero_or_from : r.zero_or_from;
        }
    }
    const plane_count_range* counts = plane_count_ranges(&n);
    for (int i = 0; i < n; ++i) {
        const plane_count_range& r = counts[i];
        int* v = const_cast<int*>(r.first);
        for (int k = 0; k < r.count; ++k) v[k] = intlim(v[k], r.lo, r.hi);
    }
}

} // namespace fabrex
