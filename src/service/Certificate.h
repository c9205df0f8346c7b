#pragma once

#include <openssl/types.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace service {

struct TlsIdentity {
    struct FreeCertificate {
        void operator()(X509* certificate) const;
    };
    struct FreeKey {
        void operator()(EVP_PKEY* key) const;
    };
    std::unique_ptr<X509, FreeCertificate> certificate;
    std::unique_ptr<EVP_PKEY, FreeKey> key;
};

// The service's key and self-signed certificate in the folder: cert.pem, and key.pem readable by its owner alone.
// Made when missing, unreadable, mismatched, near their end or not naming every host the service answers for.
// `lasting` false: the files made are not waited for on the disk, for a folder that goes with the run.
std::optional<TlsIdentity> loadOrMakeIdentity(const std::filesystem::path& folder, std::string& error,
                                              bool lasting = true);

}  // namespace service
