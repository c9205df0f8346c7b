#pragma once

#include <string_view>

// This build's version, as the service's version check reads it ("1.0.0").
std::string_view AppVersion();
