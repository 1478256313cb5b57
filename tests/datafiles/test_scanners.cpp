// Headers, scanners, locale independence and data-file paths.
#include "temp_files.h"

#include "toolkit/HL_FUNCT.h"

#include <cstring>
#include <locale>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {
// Text header that every case body follows: a marker line "I" and a "1 version" line, so inf_open
// with type 206 and version 1 accepts it.
const char* const kHeader = "I\n1 version\n";

// A locale that writes and reads numbers with a decimal comma.
struct comma_numpunct : std::numpunct<char> {
    // Only the decimal point changes, so a stream using this facet would write 3.5 as "3,5".
    char do_decimal_point() const override { return ','; }
};

// Swaps each '\n' for eol and keeps every other character, so "a\nb\n" with "\r\n" becomes
// "a\r\nb\r\n"; one case table then serves LF, CR and CRLF files.
std::string with_line_ends(const std::string& s, const std::string& eol)
{
    std::string out;
    for (char c : s) {
        if (c == '\n') out += eol;
        else out += c;
    }
    return out;
}

// Runs one scanner per letter and joins the results with "|":
// i intscan, I intscanNOSN, f fltscan, F fltscanNOSN, b bolscan, B bolscanNOSN,
// w wrdscan and s strscan (with `dim`), d idscan (four characters), r rln.
std::string run_scanners(const std::string& ops, int dim)
{
    std::string out;
    char buf[64];
    for (size_t k = 0; k < ops.size(); ++k) {
        char op = ops[k];
        if (k > 0) out += "|";
        // Refilled with '#' before every op so that text left in the buffer by an earlier op
        // cannot pass as this op's result.
        std::memset(buf, '#', sizeof buf);
        switch (op) {
        case 'i': out += std::to_string(intscan("lbl")); break;
        case 'I': out += std::to_string(intscanNOSN("lbl")); break;
        case 'b': out += std::to_string(bolscan("lbl")); break;
        case 'B': out += std::to_string(bolscanNOSN("lbl")); break;
        case 'f':
        case 'F': {
            float v = op == 'f' ? fltscan("lbl") : fltscanNOSN("lbl");
            // "%g" prints 3.25 as "3.25" and 2.0 as "2", the forms the expected strings use.
            snprintf(buf, sizeof buf, "%g", v);
            out += buf;
            break;
        }
        case 'w': wrdscan(buf, "lbl", dim); out += buf; break;
        case 's': strscan(buf, "lbl", dim); out += buf; break;
        // Size 5 leaves room for the four characters plus the terminator.
        case 'd': idscan(buf, "lbl", 5); out += buf; break;
        // rln adds nothing, so its slot stays empty between separators: "ri" on "skip me\n5\n"
        // gives "|5".
        case 'r': rln("lbl"); break;
        }
    }
    return out;
}

// One read-alike case: ops is a string of letters for run_scanners, dim is the buffer size given
// to the w and s scanners, and expected is the "|"-joined result.
struct ScanCase {
    const char* body;   // after the header; '\n' stands for the file's line end
    const char* ops;
    int dim;
    const char* expected;
};

const ScanCase kGoodCases[] = {
    {"354 version code 2\n9\n", "ii", 0, "354|9"},
    {"3 4\n", "Is", 40, "3| 4"},                      // NOSN leaves the rest of the line
    {"3 4\n5\n", "IIi", 0, "3|4|5"},
    {"2\n1\n-1\n", "bbb", 0, "0|1|0"},
    {"1 2\n", "BB", 0, "1|0"},
    {"  abcdefghij second\n", "ww", 8, "abcdef|second"},
    {"abcdefghijkl\nnext\n", "ss", 5, "abc|nex"},
    {"abcdefghijkl\nxy\n", "ss", 5, "abc|xy"},
    {"3.25\n-1.5 2\n", "fFF", 0, "3.25|-1.5|2"},
    {"1 2 3\nx\n", "is", 40, "1|x"},
    {"a\n\nb\n", "sss", 40, "a||b"},
    {"skip me\n5\n", "ri", 0, "|5"},
    {"  AB name here\n", "ds", 40, "AB|name here"},
    {"KSEAX rest\n", "ds", 40, "KSEA| rest"},      // the character after four is skipped
    {"KSEA\nX\n", "ds", 40, "KSEA|X"},            // no name: the line is done
    // End of file right after a complete value, word or line.
    {"7", "i", 0, "7"},
    {"7 ", "i", 0, "7"},
    {"1.5", "f", 0, "1.5"},
    {"last line", "s", 40, "last line"},
    {"word", "w", 40, "word"},
    {"4 9", "II", 0, "4|9"},
    {"x\n", "s", 40, "x"},
};

class Scanners : public TempFiles, public ::testing::WithParamInterface<std::string> {};

// Each case overwrites t.txt, opens it as type 206, version 1, with no alert, and closes inf1
// before the next case so every open starts from a fresh stream.
TEST_P(Scanners, ReadAlikeWithEveryLineEnd)
{
    const std::string eol = GetParam();
    for (const ScanCase& c : kGoodCases) {
        std::string file = put("t.txt", with_line_ends(std::string(kHeader) + c.body, eol));
        ASSERT_EQ(inf_open(file.c_str(), 206, 1, 0), 1) << c.body;
        EXPECT_EQ(run_scanners(c.ops, c.dim), c.expected) << "body: " << c.body;
        inf1.close();
    }
}

// Control characters cannot appear in test names, so the name generator maps each line end to LF,
// CR or CRLF.
INSTANTIATE_TEST_SUITE_P(LineEnds, Scanners, ::testing::Values("\n", "\r\n", "\r"),
                         [](const ::testing::TestParamInfo<std::string>& i) {
                             return i.param == "\n" ? std::string("LF") : i.param == "\r" ? "CR" : "CRLF";
                         });

struct FailCase {
    const char* body;
    const char* ops;
    int dim;
};

// Each case must end the program. Bodies keep plain '\n' line ends, and several cases read one
// item past the last one present, e.g. a second int after "7".
const FailCase kFailCases[] = {
    {"", "i", 0},            // empty after the header
    {"abc\n", "i", 0},       // not a number
    {"abc\n", "f", 0},
    {"7\n", "ii", 0},        // read past the end
    {"7", "ii", 0},
    {"7", "ir", 0},
    {"word", "ww", 40},
    {"x\n", "ss", 40},
    {"x", "ss", 40},
    {"x\n", "sr", 40},
    {"   \n", "w", 40},
};

using ScannerFailures = TempFiles;

TEST_F(ScannerFailures, EndTheProgramNamingTheItem)
{
    for (const FailCase& c : kFailCases) {
        std::string file = put("t.txt", std::string(kHeader) + c.body);
        // The block runs in a child process. The closing exit(0) makes a scanner that returns
        // instead of ending the program show up as exit code 0, which fails the code-1 check. The
        // pattern also requires the item label "lbl" in the message.
        EXPECT_EXIT(
            {
                inf_open(file.c_str(), 206, 1, 0);
                run_scanners(c.ops, c.dim);
                exit(0);
            },
            ::testing::ExitedWithCode(1), "File-scanning error!.*file:.*lbl")
            << "body: " << c.body << " ops: " << c.ops;
    }
}

TEST_F(ScannerFailures, SoftScanningReportsInsteadOfEnding)
{
    std::string file = put("t.txt", std::string(kHeader) + "abc\n");
    ASSERT_EQ(inf_open(file.c_str(), 206, 1, 0), 1);
    // With scan_soft set, a failed intscan returns 0 and sets scan_failed instead of exiting, and
    // a later strscan yields an empty string.
    scan_soft = 1;
    EXPECT_EQ(intscan("lbl"), 0);
    EXPECT_EQ(scan_failed, 1);
    char word[8];
    strscan(word, "lbl", 8);
    EXPECT_STREQ(word, "");
}

TEST_F(ScannerFailures, BinaryStringChecksItsByteCount)
{
    // Only three bytes follow the five-byte binary header, and the test expects the string read to
    // end the program, naming the item.
    std::string file = put("t.env", std::string("i\x01\0\0\0abc", 8));
    EXPECT_EXIT(
        {
            inf_open(file.c_str(), 204, 1, 0);
            char s[8];
            strscan(s, "short name", 8);
            exit(0);
        },
        ::testing::ExitedWithCode(1), "File-scanning error!.*short name");
}

using Headers = TempFiles;

// A text header is "I", then "<version> version". A binary header is 'i' followed by the version
// as four bytes, low byte first: 46 is 0x2e, and -1 is four 0xff bytes.
TEST_F(Headers, WrittenByteForByte)
{
    std::string text = path("a.prf");
    ASSERT_EQ(ouf_open(text.c_str(), 206, 354), 1);
    ASSERT_EQ(ouf_close(), 1);
    EXPECT_EQ(bytes_of(text), "I\n354 version\n");

    std::string bin = path("a.acf");
    ASSERT_EQ(ouf_open(bin.c_str(), 203, 46), 1);
    ASSERT_EQ(ouf_close(), 1);
    EXPECT_EQ(bytes_of(bin), std::string("i\x2e\0\0\0", 5));

    ASSERT_EQ(ouf_open(bin.c_str(), 204, -1), 1);
    ASSERT_EQ(ouf_close(), 1);
    EXPECT_EQ(bytes_of(bin), std::string("i\xff\xff\xff\xff", 5));
}

// Until ouf_close the target keeps its old bytes even after a flush. After the close it holds the
// header plus the new line, and no ".tmp" sibling remains.
TEST_F(Headers, SaveReplacesTheOldFileOnlyWhenComplete)
{
    std::string file = put("keep.prf", "old contents");
    ASSERT_EQ(ouf_open(file.c_str(), 206, 7), 1);
    ouf << "new line\n";
    ouf.flush();
    EXPECT_EQ(bytes_of(file), "old contents");   // half a save is never in its place
    ASSERT_EQ(ouf_close(), 1);
    EXPECT_EQ(bytes_of(file), "I\n7 version\nnew line\n");
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp"));
}

TEST_F(Headers, UnwritableFolderGivesNoticeAndNoFile)
{
    std::string file = path("missing/folder/x.prf");
    // A missing folder makes ouf_open return 0, and the following ouf_close returns 0 too.
    EXPECT_EQ(ouf_open(file.c_str(), 206, 1), 0);
    EXPECT_EQ(ouf_close(), 0);
    EXPECT_FALSE(std::filesystem::exists(file));
}

namespace {
// One save of `lines` lines of `letter` to path, in a process of its own. It
// waits on `hold` (when not -1) after writing half, having said so on `held`.
pid_t save_in_child(const std::string& path, char letter, int lines, int held, int hold)
{
    // The parent gets the child's pid back at once. The child saves and leaves with _exit, so the
    // test framework's exit handlers never run there. Exit codes: 2 open failed, 3 pipe handshake
    // failed, otherwise 0 or 1 from ouf_close.
    pid_t pid = fork();
    if (pid != 0) return pid;
    if (!ouf_open(path.c_str(), 206, 1)) _exit(2);
    std::string line(60, letter);
    for (int k = 0; k < lines; ++k) {
        // At the middle line the flush puts the first half on disk. The child then sends one byte
        // on held and blocks reading hold until the parent releases it.
        if (k == lines / 2 && hold >= 0) {
            ouf.flush();
            char c = 1;
            if (write(held, &c, 1) != 1 || read(hold, &c, 1) != 1) _exit(3);
        }
        ouf << line << "\n";
    }
    _exit(ouf_close() ? 0 : 1);
}

// The expected file: the version-1 text header plus `lines` lines of 60 letters.
std::string whole_save(char letter, int lines)
{
    std::string s = "I\n1 version\n";
    for (int k = 0; k < lines; ++k) s += std::string(60, letter) + "\n";
    return s;
}

int exit_code(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal reports -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

// Two programs save one file at once: the one that finishes first publishes
// its whole file, the later one then its own; each says "saved" of its own
// bytes, and no file of theirs is left behind.
TEST_F(Headers, OverlappingSavesFromTwoProcessesEachPublishTheirOwnWholeFile)
{
    std::string file = put("shared", "old\n");
    // At 61 bytes a line, 4000 lines come to about 244000 bytes, so a's first half has really been
    // written when b starts.
    const int lines = 4000;   // far more than the stream's buffer
    int held[2], hold[2];
    ASSERT_EQ(pipe(held), 0);
    ASSERT_EQ(pipe(hold), 0);
    pid_t a = save_in_child(file, 'a', lines, held[1], hold[0]);
    char c;
    ASSERT_EQ(read(held[0], &c, 1), 1);   // a is half-way
    // b saves completely while a waits, and the shared file must then be exactly b's save.
    EXPECT_EQ(exit_code(save_in_child(file, 'b', lines, -1, -1)), 0);
    EXPECT_TRUE(bytes_of(file) == whole_save('b', lines)) << bytes_of(file).size() << " bytes";
    // Releasing a lets it finish, and its close must then publish a's whole file over b's.
    ASSERT_EQ(write(hold[1], &c, 1), 1);   // a goes on
    EXPECT_EQ(exit_code(a), 0);
    EXPECT_TRUE(bytes_of(file) == whole_save('a', lines)) << bytes_of(file).size() << " bytes";
    int left = 0;
    // Counts every directory entry other than "shared", so any temporary file left by either save
    // fails the test.
    for (const auto& e : std::filesystem::directory_iterator(dir)) left += e.path().filename() != "shared";
    EXPECT_EQ(left, 0);
    for (int fd : {held[0], held[1], hold[0], hold[1]}) close(fd);
}

struct HeaderCase {
    std::string bytes;
    int ftype, version;
    // The value inf_open is expected to return for these bytes: 1 opened, 0 refused.
    int opens;
};

TEST_F(Headers, ReadAndChecked)
{
    // Text headers accept "A" as well as "I" and any of the three line ends. A binary 'a' header
    // carries its version high byte first, and 'I' with a binary type is refused.
    const HeaderCase cases[] = {
        {"I\n354 version code 2\n", 206, 354, 1},
        {"A\n354 version\n", 206, 354, 1},
        {"I\r\n354 version\r\n", 206, 354, 1},
        {"I\r354 version\r", 206, 354, 1},
        {"I\n354 version", 206, 354, 1},      // nothing after the header
        {"I\n353 version\n", 206, 354, 0},    // wrong version, no alert
        {"X\n354 version\n", 206, 354, 0},
        {"", 206, 354, 0},
        {std::string("i\x2e\0\0\0", 5), 203, 46, 1},
        {std::string("a\0\0\0\x2e", 5), 203, 46, 1},
        {std::string("I\x2e\0\0\0", 5), 203, 46, 0},
        {std::string("i\x2f\0\0\0", 5), 203, 46, 0},
    };
    for (const HeaderCase& c : cases) {
        std::string file = put("h", c.bytes);
        EXPECT_EQ(inf_open(file.c_str(), c.ftype, c.version, 0), c.opens) << c.bytes;
        inf1.close();
    }
    // A file that does not exist opens with result 0.
    EXPECT_EQ(inf_open(path("nothing here").c_str(), 206, 1, 0), 0);
}

TEST_F(Headers, TextHeaderNamesTheLineEnd)
{
    std::string file = put("cr", "I\r5 version\r1\r");
    ASSERT_EQ(inf_open(file.c_str(), 206, 5, 0), 1);
    // x_eln holds the line end found in the header, here a lone '\r'.
    EXPECT_EQ(x_eln, '\r');
}

TEST_F(Headers, OtherByteOrderReversesEveryValue)
{
    float f = 200.0f;
    unsigned char fb[4];
    std::memcpy(fb, &f, 4);
    rev_byte_order4(fb);
    // 'a' marks the reversed byte order. The version bytes 00 00 00 2e give 46, and 00 00 01 62
    // give 0x162 = 354. The float bytes are reversed with rev_byte_order4 to match.
    std::string bytes = std::string("a\0\0\0\x2e\0\0\x01\x62", 9) + std::string((const char*)fb, 4);
    std::string file = put("rev.env", bytes);
    ASSERT_EQ(inf_open(file.c_str(), 204, 46, 0), 1);
    EXPECT_EQ(rev_inf_bin, 1);
    EXPECT_EQ(intscan("v"), 354);
    EXPECT_EQ(fltscan("v"), 200.0f);

    unsigned char two[2] = {1, 2};
    rev_byte_order2(two);
    EXPECT_EQ(two[0], 2);
    EXPECT_EQ(two[1], 1);
}

TEST_F(Headers, WrongVersionWithAlertEndsTheProgram)
{
    std::string file = put("old.acf", std::string("i\x2d\0\0\0", 5));
    EXPECT_EXIT(inf_open(file.c_str(), 203, 46, 1), ::testing::ExitedWithCode(1),
                "wrong version for this version of Korvan");
}

TEST_F(Headers, NumbersIgnoreTheUsersLocale)
{
    // The locale takes ownership of the facet created with the default reference count of zero and
    // deletes it itself.
    std::locale comma(std::locale::classic(), new comma_numpunct);
    std::locale old = std::locale::global(comma);
    std::string file = path("n.prf");
    ASSERT_EQ(ouf_open(file.c_str(), 206, 1), 1);
    ouf << 3.5f << "\n";
    ASSERT_EQ(ouf_close(), 1);
    // Despite the global comma locale, the output has a dot and six fixed decimals.
    EXPECT_EQ(bytes_of(file), "I\n1 version\n3.500000\n");

    ASSERT_EQ(inf_open(file.c_str(), 206, 1, 0), 1);
    // The comma locale goes directly on the input stream, and fltscan must still read "3.500000"
    // as 3.5.
    inf1.imbue(comma);
    EXPECT_EQ(fltscan("n"), 3.5f);
    std::locale::global(old);
}

TEST_F(Headers, TextStringReadsTheChosenStream)
{
    std::string one = put("one", "I\n1 version\nfirst\n");
    std::string two = put("two", "second\n");
    ASSERT_EQ(inf_open(one.c_str(), 206, 1, 0), 1);
    // inf2 is opened directly with no header. inf_use = 2 points strscan at it, and setting it
    // back to 1 returns the next read to inf1.
    inf2.open(two, std::ios::binary);
    inf_use = 2;
    char s[40];
    strscan(s, "two", 40);
    inf_use = 1;
    EXPECT_STREQ(s, "second");
    strscan(s, "one", 40);
    EXPECT_STREQ(s, "first");
}

using DataPaths = TempFiles;

TEST_F(DataPaths, ExactNameFirstThenAnyCase)
{
    std::filesystem::create_directories(dir / "airfoils");
    put("airfoils/NACA 0012.AFL", "x");
    // app_path is set to the temporary folder with a trailing slash, so the joined results compare
    // equal to path(...).
    copy_bounded(app_path, (dir.string() + "/").c_str(), 400);

    char p[400] = "naca 0012.afl";
    ap_dir("airfoils", p);
    EXPECT_EQ(std::string(p), path("airfoils/NACA 0012.AFL"));

    // With both spellings present, the exact name wins over the case-insensitive match.
    put("airfoils/naca 0012.afl", "y");
    copy_bounded(p, "naca 0012.afl", 400);
    ap_dir("airfoils", p);
    EXPECT_EQ(std::string(p), path("airfoils/naca 0012.afl"));

    // Not there at all: the plain joined path, for the caller's own failure.
    copy_bounded(p, "none.afl", 400);
    ap_dir("airfoils", p);
    EXPECT_EQ(std::string(p), path("airfoils/none.afl"));
}

TEST_F(DataPaths, JoinNeverOverrunsThePath)
{
    copy_bounded(app_path, (dir.string() + "/").c_str(), 400);
    char p[401];
    // 399 'n' characters leave no room for the folder. The '!' just past the 400-byte limit must
    // survive, and the result must still fit under 400 characters.
    std::memset(p, 'n', 399);
    p[399] = 0;
    p[400] = '!';
    ap_dir("sounds", p);
    EXPECT_LT(std::strlen(p), 400u);
    EXPECT_EQ(p[400], '!');
}
} // namespace
