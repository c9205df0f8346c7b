#pragma once

#include <string_view>
#include <vector>

// The dialog layouts of the app, registered as built-in resources under "_Dialog/prefabs/<name>".
void registerDialogLayouts();
// Their names.
const std::vector<std::string_view>& dialogLayoutNames();
