#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class CredentialBackend {
    // The desktop's secret service when one answers, with the file for any secret that it fails to keep (a locked
    // keyring that cannot ask for its password, say); the file alone when none answers.
    Automatic,
    // The desktop's secret service, and nothing else.
    SecretService,
    // A file in the data folder, encrypted with a key kept in a second file; both readable by the user only.
    File,
};

// The setting's words for the choices: "auto", "secret-service" and "file"; nothing for any other word.
std::optional<CredentialBackend> credentialBackendNamed(std::string_view word);

// Secrets that must not lie in the clear on the disk, such as the backup password, each under a name of its own.
// A service. Failures are logged by name, never with a secret's value, and reported as values.
class CredentialStore {
public:
    static constexpr std::string_view kKeyFileName = "credentials.key";
    static constexpr std::string_view kSealedFileName = "credentials.sealed";

    explicit CredentialStore(const std::filesystem::path& dataFolder,
                             CredentialBackend backend = CredentialBackend::Automatic);
    ~CredentialStore();
    CredentialStore(const CredentialStore&) = delete;
    CredentialStore& operator=(const CredentialStore&) = delete;

    // The backend chosen: SecretService or File.
    CredentialBackend backend() const { return _backend; }

    // Nothing when no secret of that name is kept, or when it cannot be read (logged).
    std::optional<std::string> get(std::string_view name) const;
    bool set(std::string_view name, std::string_view secret);
    // True when no secret of that name is kept afterwards.
    bool remove(std::string_view name);

    // Where secrets are kept; one implementation per backend.
    class Keeper {
    public:
        virtual ~Keeper() = default;
        virtual std::optional<std::string> get(std::string_view name) = 0;
        virtual bool set(std::string_view name, std::string_view secret) = 0;
        virtual bool remove(std::string_view name) = 0;
    };

private:
    CredentialBackend _backend;
    std::unique_ptr<Keeper> _keeper;
};

}  // namespace engine
