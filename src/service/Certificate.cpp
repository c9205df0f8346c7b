/*
 * Supplies the local service with a private key and a self-signed certificate, kept as two PEM
 * files in a folder. A stored pair is reused only if it parses, matches, has enough time left and
 * names the hosts in use; otherwise a new pair is generated and written over it. Both files go
 * through one helper that replaces the target by a rename. The caller gets an identity only when
 * it was loaded, or made and stored in full.
 */
#include "service/Certificate.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <optional>

#include "service/Server.h"

namespace service {
namespace {

namespace fs = std::filesystem;

// 315,360,000 seconds, which still fits a 32-bit long.
constexpr long kLifetime = 10L * 365 * 24 * 3600;
constexpr long kRenewBefore = 30L * 24 * 3600;
constexpr const char* kIpAddress = "127.0.0.1";

// unique_ptr skips its deleter for a null pointer, so fclose is not called for a file that failed
// to open.
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// Checks the names that make() writes. The two lists must agree: a host added only here would make
// load() reject each new certificate and a fresh pair be generated on every call.
bool namesEveryHost(X509* certificate) {
    std::string embedded(kEmbeddedHost);
    return X509_check_host(certificate, "localhost", 0, 0, nullptr) == 1 &&
           X509_check_host(certificate, embedded.c_str(), embedded.size(), 0, nullptr) == 1 &&
           X509_check_ip_asc(certificate, kIpAddress, 0) == 1;
}

// A missing, unreadable, mismatched or ageing pair all give nullopt, and the caller answers each
// case alike by making a new pair.
std::optional<TlsIdentity> load(const fs::path& certFile, const fs::path& keyFile) {
    File certIn(std::fopen(certFile.c_str(), "r")), keyIn(std::fopen(keyFile.c_str(), "r"));
    if (!certIn || !keyIn) return std::nullopt;
    TlsIdentity identity;
    identity.certificate.reset(PEM_read_X509(certIn.get(), nullptr, nullptr, nullptr));
    identity.key.reset(PEM_read_PrivateKey(keyIn.get(), nullptr, nullptr, nullptr));
    if (!identity.certificate || !identity.key) return std::nullopt;
    if (X509_check_private_key(identity.certificate.get(), identity.key.get()) != 1) return std::nullopt;
    std::time_t renewal = std::time(nullptr) + kRenewBefore;
    // X509_cmp_time gives -1 for a time at or before the limit and 0 on error, so both lead to
    // renewal. A certificate with 29 days left is replaced; one with 31 days is kept.
    if (X509_cmp_time(X509_get0_notAfter(identity.certificate.get()), &renewal) <= 0) return std::nullopt;
    if (!namesEveryHost(identity.certificate.get())) return std::nullopt;
    return identity;
}

bool addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as issuer and subject alike, since it signs itself; the key
    // identifier extensions read what they need from this context.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) return false;
    bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension made here is freed whether or not it was added.
    X509_EXTENSION_free(extension);
    return added;
}

std::optional<TlsIdentity> make() {
    TlsIdentity identity;
    identity.key.reset(EVP_EC_gen("P-256"));
    identity.certificate.reset(X509_new());
    X509* certificate = identity.certificate.get();
    if (!identity.key || !certificate) return std::nullopt;

    unsigned char serial[16];
    if (RAND_bytes(serial, sizeof serial) != 1) return std::nullopt;
    serial[0] &= 0x7f;  // a positive number
    std::unique_ptr<BIGNUM, decltype(&BN_free)> number(BN_bin2bn(serial, sizeof serial, nullptr), BN_free);
    if (!number || !BN_to_ASN1_INTEGER(number.get(), X509_get_serialNumber(certificate))) return std::nullopt;

    // Versions count from zero, so 2 means X.509 v3, the one that allows extensions.
    X509_set_version(certificate, 2);
    // Starting an hour in the past lets a client whose clock runs a little behind accept a new
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate), kLifetime);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_UTF8, reinterpret_cast<const unsigned char*>("Miranowa"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>("Miranowa local service"), -1, -1, 0);
    // The issuer name is copied from the subject, so both entries must be in place by now.
    X509_set_issuer_name(certificate, name);
    // The key goes in before the extensions, because the subject key identifier is a hash of it.
    // The authority identifier is in turn taken from the subject one and has to follow it.
    X509_set_pubkey(certificate, identity.key.get());

    std::string names = "DNS:localhost,DNS:" + std::string(kEmbeddedHost) + ",IP:" + kIpAddress;
    // The certificate is its own authority: clients trust exactly this file.
    if (!addExtension(certificate, NID_basic_constraints, "critical,CA:TRUE") ||
        !addExtension(certificate, NID_key_usage, "critical,digitalSignature,keyCertSign") ||
        !addExtension(certificate, NID_ext_key_usage, "serverAuth") ||
        !addExtension(certificate, NID_subject_key_identifier, "hash") ||
        !addExtension(certificate, NID_authority_key_identifier, "keyid:always") ||
        !addExtension(certificate, NID_subject_alt_name, names.c_str()))
        return std::nullopt;
    // Signing comes last, as the signature covers all the fields set above. The result is the
    // signature's length, with 0 for failure.
    if (X509_sign(certificate, identity.key.get(), EVP_sha256()) == 0) return std::nullopt;
    return identity;
}

// Written beside the final name and moved over it, so that a half-written file never stands in for it; on the disk
// before the move when `lasting`.
template <typename Write>
bool store(const fs::path& file, mode_t mode, bool lasting, Write write) {
    fs::path partial = file;
    // A sibling in the same folder keeps the rename within one file system, where it replaces the
    // old file in one step.
    partial += ".new";
    ::unlink(partial.c_str());
    // With any leftover removed, O_EXCL insists on creating a new file. The umask may take bits
    // from the mode given here, so fchmod then sets it exactly.
    int descriptor = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor < 0) return false;
    ::fchmod(descriptor, mode);
    File out(::fdopen(descriptor, "w"));
    if (!out) {
        ::close(descriptor);
        return false;
    }
    // The order matters: fflush moves the stdio buffer to the kernel, and only then can fsync
    // bring those bytes to the disk.
    bool written = write(out.get()) && std::fflush(out.get()) == 0 && (!lasting || ::fsync(descriptor) == 0);
    out.reset();
    // A failure removes the partial file and leaves whatever stood under the final name untouched.
    if (!written || std::rename(partial.c_str(), file.c_str()) != 0) {
        ::unlink(partial.c_str());
        return false;
    }
    return true;
}

}  // namespace

void TlsIdentity::FreeCertificate::operator()(X509* certificate) const {
    X509_free(certificate);
}
void TlsIdentity::FreeKey::operator()(EVP_PKEY* key) const {
    EVP_PKEY_free(key);
}

std::optional<TlsIdentity> loadOrMakeIdentity(const fs::path& folder, std::string& error, bool lasting) {
    fs::path certFile = folder / "cert.pem", keyFile = folder / "key.pem";
    if (auto identity = load(certFile, keyFile)) {
        ::chmod(keyFile.c_str(), 0600);  // a copy may have widened it
        return identity;
    }
    auto identity = make();
    if (!identity) {
        error = "cannot make the service's key and certificate";
        return std::nullopt;
    }
    // The key first: a certificate without its key would be of no use.
    bool stored =
        store(keyFile, 0600, lasting,
              [&](std::FILE* out) {
                  return PEM_write_PrivateKey(out, identity->key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
              }) &&
        store(certFile, 0644, lasting,
              [&](std::FILE* out) { return PEM_write_X509(out, identity->certificate.get()) == 1; });
    // If only the certificate failed, the new key now lies beside an old certificate or none;
    // load() refuses such a pair, and the next call makes another.
    if (!stored) {
        error = "cannot write the service's key and certificate to " + folder.string();
        return std::nullopt;
    }
    return identity;
}

}  // namespace service
