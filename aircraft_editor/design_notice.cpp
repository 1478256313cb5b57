// What Fabrex tells at save and open of a design the simulator's load would
// refuse, or would take with a notice.
#include "editor.h"

#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/design_checks.h"
#include "toolkit/panel_rows.h"
#include "toolkit/plane_record.h"

#include <cstdio>
#include <cstring>

namespace fabrex {

namespace {
// One notice lists every reason, in the load's words with the screen and
// fields that mend it, so that nothing is found only one at a time in the
// simulator; then, under a heading of its own, what the load tells of a
// design it takes.
const char* const REFUSED_HEADING =
    "This aircraft has an unflyable design! Korvan will refuse to fly it until these are mended here in Fabrex:";
const char* const TAKEN_HEADING = "Korvan will fly this aircraft, but:";
const char* const TAKEN_TOO = "Korvan will also tell:";
} // namespace

int design_notice(char lines[4][400])
{
    static design_entry entries[MAX_DESIGN_ENTRIES];
    const int n = design_entries(entries);
    const char* told[MAX_DESIGN_ENTRIES + 2];
    int entries_after[MAX_DESIGN_ENTRIES + 2];   // how many entries from each on
    int heading[MAX_DESIGN_ENTRIES + 2];
    int count = 0, refusals = 0;
    for (int k = 0; k < n; ++k) {
        if (k == refusals && !entries[k].refuses) {
            entries_after[count] = n - k;
            heading[count] = 1;
            told[count++] = refusals ? TAKEN_TOO : TAKEN_HEADING;
        }
        if (k == 0 && entries[k].refuses) {
            entries_after[count] = n;
            heading[count] = 1;
            told[count++] = REFUSED_HEADING;
        }
        entries_after[count] = n - k;
        heading[count] = 0;
        told[count++] = entries[k].text;
        refusals += entries[k].refuses;
    }
    if (count == 0) return 0;
    // The heading and the reasons run on through the alert's four lines; the
    // last keeps room to say how many more there are, should the rest not
    // fit. A heading goes only together with its first reason, and the
    // second starts a line of its own: it never trails the reasons before
    // it, nor stands bare before the count.
    memset(lines, 0, 4 * sizeof lines[0]);
    int k = 0;
    for (int line = 0; k < count && line < 4;) {
        if (told[k] == TAKEN_TOO && *lines[line]) {
            ++line;
            continue;
        }
        const int next = k + 1 + heading[k];
        char joined[1300], with_more[1340];
        snprintf(joined, sizeof joined, "%s%s%s%s%s", lines[line], *lines[line] ? " " : "", told[k],
                 heading[k] ? " " : "", heading[k] ? told[k + 1] : "");
        const int last = line == 3 && next < count;
        if (last) snprintf(with_more, sizeof with_more, "%s And %d more.", joined, entries_after[next]);
        if (alert_line_fits(last ? with_more : joined) || !*lines[line]) {
            copy_bounded(lines[line], joined, 400);
            k = next;
        } else {
            ++line;
        }
    }
    if (k < count) {
        char more[40];
        snprintf(more, sizeof more, " And %d more.", entries_after[k]);
        strncat(lines[3], more, sizeof lines[3] - strlen(lines[3]) - 1);
    }
    return 1;
}

int design_entries(design_entry* out)
{
    static plane_refusal found[MAX_REFUSALS];
    int count = 0;
    const int n = plane_refusals(found);
    for (int k = 0; k < n; ++k, ++count) {
        // Reasons mended in the same place (a part's left and right) name
        // it once, after the last of them.
        if (k + 1 < n && found[k].where[0] && strcmp(found[k].where, found[k + 1].where) == 0)
            found[k].where[0] = 0;
        refusal_entry(found[k], out[count].text, sizeof out[count].text);
        out[count].refuses = 1;
    }
    if (panel_rows_overfull(pln.ins_of_loc)) {
        snprintf(out[count].text, sizeof out[count].text, "%s (Panel screen)", panel_rows_alert[1]);
        out[count++].refuses = 1;
    }
    const int notices = plane_notices(found);
    for (int k = 0; k < notices; ++k, ++count) {
        refusal_entry(found[k], out[count].text, sizeof out[count].text);
        out[count].refuses = 0;
    }
    return count;
}

} // namespace fabrex
