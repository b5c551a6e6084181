#pragma once
// Moved to output/; kept so code written against the old place still builds.
#include "output/iso_time_text.h"
