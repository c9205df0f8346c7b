#pragma once

#include "scenes/Kit.h"

class TopMenuStep1;

// The hub's first-visit opening over the hall, "Step1": a star chart turns out of the dark and the hall is named.
// A tap skips it. Hidden until the hub's controller shows it.
TopMenuStep1& opening(kit::Node canvas);
