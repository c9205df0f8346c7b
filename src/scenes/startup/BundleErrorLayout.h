#pragma once

#include "engine/scene/Object.h"

// The panel that the bundle download opens when it fails: back to the title, or try again from an address.
engine::Template bundleErrorPanel();
