// A flight whose heading ran away by many turns: it comes back into its
// range at once, and nothing in the step waits on a wrap, whatever the
// heading (the carrier's landing calls, which read it every four seconds,
// included).
#include "controls_support.h"

#include "records/flight_state.h"
#include "records/settings_and_recordings.h"
#include "toolkit/HL_FUNCT.h"
#include "toolkit/HL_TYPES.h"

#include <cmath>
#include <string>

TEST_F(TrainerFlight, AHugeHeadingIsFlownOnWithinOneTurn)
{
    for (float psi : {1e10f, -1e10f, 1e30f, -3.4e38f}) {
        SCOPED_TRACE("heading " + std::to_string(psi));
        SetUp();
        start_in_air(600, 90, 1.6f * msc.est_Vs);
        flt.psi = psi;
        fly(5);   // past the first four-second landing call
        EXPECT_TRUE(fltrange(flt.psi, 0, 360)) << flt.psi;
        EXPECT_TRUE(fltrange(flt.the, -180, 180)) << flt.the;
        EXPECT_TRUE(fltrange(flt.phi, -180, 180)) << flt.phi;
        EXPECT_TRUE(std::isfinite(flt.Y));
    }
}
