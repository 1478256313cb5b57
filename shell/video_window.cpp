// The rendering options window (10): texture resolution, trees, the screen
// resolution for the next start ("VidRes.prf") and the GL driver's strings.
#include "settings_windows.h"

#include "prefs.h"
#include "toolkit/HL_BTN.h"
#include "toolkit/HL_FILE.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_GRAPH.h"
#include "toolkit/HL_MNW.h"
#include "toolkit/HL_TEXT.h"
#include "toolkit/HL_TEXTURE.h"
#include "toolkit/HL_TYPES.h"

#include <GL/gl.h>

#include <cstdio>

namespace {
// The two sizes the resolution button steps between.
const int res_w[2] = {640, 800};
const int res_h[2] = {480, 600};
// The button's text for the size the file asks for; any other size than
// those two (a hand-written one, the desktop's own) shows as it is.
char chosen_text[32];

// A driver string in whole words, as many as `lines` lines of the driver's
// box hold (the extension list runs far longer); a driver without one (or no
// context at all) shows nothing.
void driver_string(GLenum name, int lines, char* out)
{
    const char* s = (const char*)glGetString(name);
    if (!s) s = "";
    copy_bounded(out, s, intmin2(OGL_string_fit(s, 440, 6, lines), 399) + 1);
}
} // namespace

void write_resolution_file(int xres, int yres)
{
    if (!ouf_open(res_path, 206, 1)) return;
    ouf << xres << "\n" << yres << "\n";
    ouf_close();
}

void read_chosen_resolution()
{
    float w, h;
    resolution_in_file(&w, &h);
    new_XRES = round(w);
    new_YRES = round(h);
    snprintf(chosen_text, sizeof chosen_text, "%5d x %-4d", new_XRES, new_YRES);
}

void manage_ogl()
{
    in5textbtn(434, 502, "   minimal  ", "   normal   ", "    high    ", "  very high ", "extreme res!", 30, &ogl_res);
    in2textbtn(434, 457, "no  (faster)", "yes (slower)", 30, &ogl_trees);
    // The button shows the size the next start asks for, which is not always
    // the running one (a screen without it runs fitted to the desktop). The
    // arrows step between the two sizes of the button; only a step writes.
    int shown = new_XRES == res_w[0] && new_YRES == res_h[0] ? 0 : 1;
    if (in2textbtn(434, 412, "  640 x 480 ", shown ? chosen_text : "  800 x 600 ", 30, &shown)) {
        write_resolution_file(res_w[shown], res_h[shown]);
        // What the file now holds: a refused write leaves the old size.
        read_chosen_resolution();
    }

    static const char* const labels[4] = {"Open-GL Vendor:    ", "Open-GL Renderer:  ", "Open-GL Version:   ",
                                           "Open-GL Extensions:"};
    static const GLenum names[4] = {GL_VENDOR, GL_RENDERER, GL_VERSION, GL_EXTENSIONS};
    static char text[400];
    for (int k = 0; k < 4; ++k) {
        int color = k % 2 ? 41 : 47;
        OGL_string(color, 25, 360 - 10.0f * k, labels[k], 999, 6);
        // The extensions take the lines down to the driver box's foot.
        driver_string(names[k], k == 3 ? 5 : 1, text);
        OGL_string(color, 150, 360 - 10.0f * k, text, 440, 6);
    }
    OGL_string(38, 25, 260, "It is critical that you use the right 3-D card and renderer to get hardware acceleration.",
               999, 6);
    OGL_string(38, 25, 250, "A 'Generic' renderer probably means that you are NOT getting hardware acceleration.", 999,
               6);
    OGL_string(38, 25, 240,
               "If this is the case, then you probably need an appropriate video card and drivers for it.", 999, 6);
    OGL_string(38, 25, 160,
               "Lowering texture resolution may help frame rate because it will allow all of the textures", 999, 6);
    OGL_string(38, 25, 150, "to be stored on the video card.", 999, 6);
}
