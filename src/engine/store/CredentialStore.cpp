/*
 * Picks one Keeper when the store is built and passes each get, set and remove on to it, so the
 * choice between secret service and encrypted file is made in the constructor alone.
 */
#include "engine/store/CredentialStore.h"

#include "engine/base/Log.h"
#include "engine/store/CredentialKeepers.h"

namespace engine {

std::optional<CredentialBackend> credentialBackendNamed(std::string_view word) {
    if (word == "auto") return CredentialBackend::Automatic;
    if (word == "secret-service") return CredentialBackend::SecretService;
    if (word == "file") return CredentialBackend::File;
    return std::nullopt;
}

CredentialStore::CredentialStore(const std::filesystem::path& dataFolder, CredentialBackend backend)
    : _backend(backend) {
    switch (backend) {
        case CredentialBackend::Automatic:
            // Asked once, here; a service that starts later is not picked up by this store.
            // _backend is overwritten in both branches, so backend() does not report Automatic.
            if (secretServiceAnswers()) {
                _backend = CredentialBackend::SecretService;
                _keeper = makeSecretServiceKeeper(makeSealedFileKeeper(dataFolder));
                logInfo("Secrets are kept by the desktop's secret service");
            } else {
                _backend = CredentialBackend::File;
                _keeper = makeSealedFileKeeper(dataFolder);
                logInfo("Secrets are kept in an encrypted file in the data folder");
            }
            break;
        // Without a fallback and without asking first, so a secret that the service cannot take is
        // not put in a file instead.
        case CredentialBackend::SecretService: _keeper = makeSecretServiceKeeper(nullptr); break;
        case CredentialBackend::File: _keeper = makeSealedFileKeeper(dataFolder); break;
    }
}

CredentialStore::~CredentialStore() = default;

std::optional<std::string> CredentialStore::get(std::string_view name) const {
    return _keeper->get(name);
}

bool CredentialStore::set(std::string_view name, std::string_view secret) {
    return _keeper->set(name, secret);
}

bool CredentialStore::remove(std::string_view name) {
    return _keeper->remove(name);
}

}  // namespace engine
