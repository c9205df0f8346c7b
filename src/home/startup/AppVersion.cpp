/*
 * Returns the version text that a macro sets at compile time.
 */
#include "home/startup/AppVersion.h"

std::string_view AppVersion() {
    return MIRANOWA_APP_VERSION;
}
