#include <libsecret/secret.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/base/Log.h"
#include "engine/store/CredentialKeepers.h"

namespace engine {
namespace {

// Our own schema: every secret is found by the name it was stored under.
const SecretSchema kSchema = {
    "org.miranowa.Secret", SECRET_SCHEMA_NONE, {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, {}}}};

// Takes a GError out of a call, freeing it, for the log.
class Failure {
public:
    ~Failure() {
        if (_error) g_error_free(_error);
    }
    GError** out() { return &_error; }
    explicit operator bool() const { return _error != nullptr; }
    const char* message() const { return _error ? _error->message : "no reason given"; }

private:
    GError* _error = nullptr;
};

class SecretServiceKeeper final : public CredentialStore::Keeper {
public:
    // A keeper with a fallback behind it reports its failures as warnings: nothing is lost by them.
    explicit SecretServiceKeeper(bool fallback) : _fallback(fallback) {}

    std::optional<std::string> get(std::string_view name) override {
        std::string account(name);
        Failure failure;
        SecretValue* value =
            secret_password_lookup_binary_sync(&kSchema, nullptr, failure.out(), "account", account.c_str(), nullptr);
        if (failure) {
            report("The secret \"{}\" cannot be read from the secret service: {}", name, failure.message());
            return std::nullopt;
        }
        if (!value) return std::nullopt;
        gsize size = 0;
        const gchar* bytes = secret_value_get(value, &size);
        std::string secret(bytes, size);
        secret_value_unref(value);
        return secret;
    }

    bool set(std::string_view name, std::string_view secret) override {
        std::string account(name);
        std::string label = "miranowa: " + account;
        SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
        Failure failure;
        gboolean stored =
            secret_password_store_binary_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), value, nullptr,
                                              failure.out(), "account", account.c_str(), nullptr);
        secret_value_unref(value);
        if (!stored) {
            report("The secret \"{}\" cannot be given to the secret service: {}", name, failure.message());
            return false;
        }
        return true;
    }

    bool remove(std::string_view name) override {
        std::string account(name);
        Failure failure;
        secret_password_clear_sync(&kSchema, nullptr, failure.out(), "account", account.c_str(), nullptr);
        if (failure) {
            report("The secret \"{}\" cannot be removed from the secret service: {}", name, failure.message());
            return false;
        }
        return true;
    }

private:
    template <typename... A>
    void report(fmt::format_string<A...> format, A&&... args) {
        if (_fallback) {
            logWarning(format, std::forward<A>(args)...);
        } else {
            engineError(format, std::forward<A>(args)...);
        }
    }

    bool _fallback;
};

// The secret service first and the sealed file behind it, for a service that answers but cannot keep a secret
// (a locked keyring whose prompt cannot be shown, say).
class FallbackKeeper final : public CredentialStore::Keeper {
public:
    FallbackKeeper(std::unique_ptr<Keeper> first, std::unique_ptr<Keeper> second)
        : _first(std::move(first)), _second(std::move(second)) {}

    std::optional<std::string> get(std::string_view name) override {
        auto secret = _first->get(name);
        return secret ? secret : _second->get(name);
    }

    bool set(std::string_view name, std::string_view secret) override {
        if (_first->set(name, secret)) {
            // A copy from a time when the service failed would only linger.
            _second->remove(name);
            return true;
        }
        logWarning("The secret \"{}\" is kept in the encrypted file instead", name);
        return _second->set(name, secret);
    }

    bool remove(std::string_view name) override {
        bool first = _first->remove(name);
        return _second->remove(name) && first;
    }

private:
    std::unique_ptr<Keeper> _first;
    std::unique_ptr<Keeper> _second;
};

}  // namespace

bool secretServiceAnswers() {
    // Without a session bus there is no one to ask, and asking would start a bus of its own or wait.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    bool bus =
        (address && *address) || (runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error));
    if (!bus) return false;
    Failure failure;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, failure.out());
    if (!service) {
        logInfo("No secret service answers on the session bus: {}", failure.message());
        return false;
    }
    g_object_unref(service);
    return true;
}

std::unique_ptr<CredentialStore::Keeper> makeSecretServiceKeeper(std::unique_ptr<CredentialStore::Keeper> fallback) {
    if (!fallback) return std::make_unique<SecretServiceKeeper>(false);
    return std::make_unique<FallbackKeeper>(std::make_unique<SecretServiceKeeper>(true), std::move(fallback));
}

}  // namespace engine
