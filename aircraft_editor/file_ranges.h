// What the editor may hold: the ranges the aircraft reader takes for each
// field on its own, so that whatever the editor saves it can open again.
#pragma once

namespace fabrex {

// 1 when `at` points into `pln`.
int in_plane_record(const void* at);
// Narrows lo..hi to the range the reader takes for the field of `pln` at
// `field`; a field it does not check leaves them as they are.
void narrow_to_file_range(const void* field, float* lo, float* hi);
// Brings every field of `pln` into the range the reader takes: a value the
// derivations pushed past it stops at its end, and one in the gap a divisor
// keeps around 0 at the gap's edge. Values in range stay as they are.
void keep_in_file_ranges();

} // namespace fabrex
