// "apt_dat" and "nav_dat": three header lines, one record line per item, "99".
#include "nav_files.h"

#include "gelvani_records.h"

#include "toolkit/HL_FILE.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TYPES.h"
#include "toolkit/nav_lines.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace gelvani {

namespace {
const int DB_VERSION = 354;

void open_or_die(const char* path, const char* what)
{
    if (inf_open(path, 206, DB_VERSION, 1)) return;
    MACIBM_alert(what, "The path I am looking at is as follows:", path, "", ALERT_FATAL);
}

// The next record code; 99 ends the file.
int next_code(const char* path)
{
    return intscanNOSN(path);
}

void close_input()
{
    inf1.close();
    inf1.clear();
}

int open_output(const char* path)
{
    if (!ouf_open(path, 206, DB_VERSION)) return 0;
    ouf << "354 version code 2\n";
    return 1;
}

int close_output()
{
    ouf << "99\n";
    return ouf_close();
}

// Text the editor can edit and the save write back byte for byte: no control byte (a NUL ends the
// text and nothing follows it), and an identifier of at least one
// character without blanks.
int saveable_text(const char* s, int dim, int is_id)
{
    const unsigned char* u = (const unsigned char*)s;
    int k = 0;
    while (k < dim && u[k] != 0) {
        if (u[k] < 0x20 || (is_id && u[k] == ' ') || u[k] == 0x7F) return 0;
        ++k;
    }
    if (is_id && k == 0) return 0;
    for (; k < dim; ++k)
        if (u[k] != 0) return 0;
    return 1;
}

int saveable_letter(char c)
{
    return (unsigned char)c > 0x20 && c != 0x7F;
}

// A record the editor cannot edit, its line as it was read, and the slot of
// the editable record it stood before: the save writes it back there.
struct kept_line {
    int before;
    std::string text;
};
std::vector<kept_line> kept_airports, kept_navaids;

// Passes blank lines and returns where the next record's line starts.
std::streampos record_start()
{
    std::streampos at = inf1.tellg();
    for (;;) {
        int c = inf1.peek();
        if (c == '\n' || c == '\r') {
            inf1.get();
            at = inf1.tellg();
        } else if (c == ' ' || c == '\t') {
            inf1.get();
        } else {
            return at;
        }
    }
}

// The line that starts at `at`, read again byte for byte without its line
// end; the input goes on at the next line.
void keep_line(std::vector<kept_line>& kept, int before, std::streampos at)
{
    inf1.clear();
    inf1.seekg(at);
    std::string text;
    int c = inf1.get();
    for (; c != EOF && c != '\n' && c != '\r'; c = inf1.get()) text += (char)c;
    if (c == '\r' && inf1.peek() == '\n') inf1.get();
    if (c == EOF) inf1.clear(std::ios::eofbit);
    kept.push_back({before, text});
}

// Writes the kept lines that stood before `slot`, from *k on.
void write_kept(const std::vector<kept_line>& kept, size_t* k, int slot)
{
    for (; *k < kept.size() && kept[*k].before <= slot; ++*k) {
        ouf.write(kept[*k].text.data(), (std::streamsize)kept[*k].text.size());
        ouf << '\n';
    }
}

// Slots from `from` on moved by `by`: the kept lines stay beside their
// neighbours.
void shift_kept(std::vector<kept_line>& kept, int from, int by)
{
    for (kept_line& l : kept)
        if (l.before >= from) l.before += by;
}
} // namespace

void set_nav_paths()
{
    snprintf(apt_path, sizeof apt_path, "apt_dat");
    ap_dir("additional nav data", apt_path);
    snprintf(nav_path, sizeof nav_path, "nav_dat");
    ap_dir("additional nav data", nav_path);
}

void load_airports()
{
    inf_use = 1;
    open_or_die(apt_path, "I am unable to access the airport data file!");
    intscan(apt_path);
    msc.aptmax = -1;
    kept_airports.clear();
    for (;;) {
        std::streampos at = record_start();
        int code = next_code(apt_path);
        if (code == 99) break;
        int a = msc.aptmax + 1;
        if (a % 200 == 0) MACIBM_showinit(1);
        if (a >= APT_SLOTS) {
            close_input();
            MACIBM_alert_number("Too many airports in world database!", "", "", a + 1);
            return;
        }
        memset(apt_id[a], 0, sizeof apt_id[a]);
        memset(apt_name[a], 0, sizeof apt_name[a]);
        scan_apt_line(apt_lat[a], apt_lon[a], apt_num[a], apt_lr[a], apt_hdng[a], apt_len[a], apt_width[a],
                      apt_lite[a], &apt_h[a], &apt_twr[a], apt_id[a], apt_name[a]);
        int sound = saveable_text(apt_id[a], 5, 1) && saveable_text(apt_name[a], NAME_DIM, 0);
        for (int r = 0; r < 3; ++r) sound = sound && saveable_letter(apt_lr[a][r]);
        if (sound) msc.aptmax = a;
        else keep_line(kept_airports, a, at);
    }
    close_input();
}

void load_navaids()
{
    inf_use = 1;
    open_or_die(nav_path, "I am unable to access the nav data file!");
    intscan(nav_path);
    msc.navmax = -1;
    kept_navaids.clear();
    for (;;) {
        std::streampos at = record_start();
        int code = next_code(nav_path);
        if (code == 99) break;
        int n = msc.navmax + 1;
        if (n % 200 == 0) MACIBM_showinit(1);
        // Only the types 2..9 are edited: any other line is kept unread.
        if (code < 2 || code > 9) {
            keep_line(kept_navaids, n, at);
            continue;
        }
        if (n >= NAV_LOAD_MAX) {
            close_input();
            MACIBM_alert_number("Too many navs in world database!", "", "", n + 1);
            return;
        }
        memset(nav_id[n], 0, sizeof nav_id[n]);
        memset(nav_name[n], 0, sizeof nav_name[n]);
        scan_nav_line(code, &nav_lat[n], &nav_lon[n], &nav_h[n], &nav_f12[n], &nav_hdng[n], nav_id[n], nav_name[n]);
        if (saveable_text(nav_id[n], 5, 1) && saveable_text(nav_name[n], NAME_DIM, 0)) {
            nav_type[n] = code;
            msc.navmax = n;
        } else {
            nav_type[n] = 0;
            keep_line(kept_navaids, n, at);
        }
    }
    close_input();
}

int write_airports()
{
    if (!open_output(apt_path)) return 0;
    size_t k = 0;
    for (int a = 0; a <= msc.aptmax && a < APT_SLOTS; ++a) {
        write_kept(kept_airports, &k, a);
        dump_apt_line(apt_lat[a], apt_lon[a], apt_num[a], apt_lr[a], apt_hdng[a], apt_len[a], apt_width[a],
                      apt_lite[a], apt_h[a], apt_twr[a], apt_id[a], apt_name[a]);
    }
    write_kept(kept_airports, &k, INT_MAX);
    if (!close_output()) return 0;
    msc.apt_dirty = 0;
    return 1;
}

int write_navaids()
{
    if (!open_output(nav_path)) return 0;
    size_t k = 0;
    for (int n = 0; n < NAV_SLOTS; ++n) {
        write_kept(kept_navaids, &k, n);
        if (nav_type[n] >= 2 && nav_type[n] <= 9)
            dump_nav_line(nav_type[n], nav_lat[n], nav_lon[n], nav_h[n], nav_f12[n], nav_hdng[n], nav_id[n],
                          nav_name[n]);
    }
    write_kept(kept_navaids, &k, INT_MAX);
    if (!close_output()) return 0;
    msc.nav_dirty = 0;
    return 1;
}

void forget_kept_records()
{
    kept_airports.clear();
    kept_navaids.clear();
}

void airport_inserted(int a)
{
    shift_kept(kept_airports, a, 1);
}

void airport_removed(int a)
{
    shift_kept(kept_airports, a + 1, -1);
}

void navaid_inserted(int n)
{
    shift_kept(kept_navaids, n, 1);
}

void navaid_removed(int n)
{
    shift_kept(kept_navaids, n + 1, -1);
}

} // namespace gelvani
