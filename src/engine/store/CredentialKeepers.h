#pragma once

#include <filesystem>
#include <memory>

#include "engine/store/CredentialStore.h"

// The backends of CredentialStore, for its own use.

namespace engine {

// True when a session bus is there and a secret service answers on it.
bool secretServiceAnswers();
// With a fallback, secrets that the service cannot take or give go to the fallback instead.
std::unique_ptr<CredentialStore::Keeper> makeSecretServiceKeeper(std::unique_ptr<CredentialStore::Keeper> fallback);

std::unique_ptr<CredentialStore::Keeper> makeSealedFileKeeper(const std::filesystem::path& folder);

}  // namespace engine
