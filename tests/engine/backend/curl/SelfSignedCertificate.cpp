/*
 * Builds a short-lived P-256 key and an X.509 certificate signed with that same key, through
 * OpenSSL. The constructor runs the whole build; if a step it checks fails, the certificate
 * becomes null, which is how callers learn of it. The object owns both handles until it is
 * destroyed.
 */
#include "tests/engine/backend/curl/SelfSignedCertificate.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace Engine {
namespace {

bool AddExtension(X509* certificate, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  if (extension == nullptr) return false;
  const bool added = X509_add_ext(certificate, extension, -1) == 1;
  X509_EXTENSION_free(extension);
  return added;
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate() {
  if (!Build()) {
    // The key stays for the destructor to free; nulling the certificate keeps that destructor from
    // freeing it twice.
    X509_free(certificate_);
    certificate_ = nullptr;
  }
}

SelfSignedCertificate::~SelfSignedCertificate() {
  X509_free(certificate_);
  EVP_PKEY_free(key_);
}

bool SelfSignedCertificate::Build() {
  key_ = EVP_EC_gen("P-256");
  certificate_ = X509_new();
  if (key_ == nullptr || certificate_ == nullptr) return false;
  // Versions count from zero: 2 means v3, which extensions require.
  X509_set_version(certificate_, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate_), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate_), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate_), 60L * 60 * 24);
  X509_set_pubkey(certificate_, key_);
  X509_NAME* name = X509_get_subject_name(certificate_);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer equals subject, as self-signing needs. Signing comes last because the signature covers
  // every field and extension.
  X509_set_issuer_name(certificate_, name);
  return AddExtension(certificate_, NID_subject_alt_name, "IP:127.0.0.1") &&
         AddExtension(certificate_, NID_basic_constraints, "critical,CA:TRUE") &&
         X509_sign(certificate_, key_, EVP_sha256()) > 0;
}

bool SelfSignedCertificate::WritePem(const std::string& path) const {
  FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) return false;
  const bool written = PEM_write_X509(file, certificate_) == 1;
  return std::fclose(file) == 0 && written;
}

}  // namespace Engine
