#pragma once
// Moved to output/; kept so code written against the old place still builds.
#include "output/ephemeris_columns.h"
