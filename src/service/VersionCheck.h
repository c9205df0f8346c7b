#pragma once

#include <string>
#include <vector>

#include "service/Readings.h"

namespace service {

// Whether an app of that system and version may run: {"status", "message", "os", "version"}. A system not on the
// list, a version before the minimum and a version that is not dotted numbers are all refused with status false.
ApiReply versionCheck(const std::string& os, const std::string& version, const std::vector<std::string>& systems,
                      const std::string& minimum);

}  // namespace service
