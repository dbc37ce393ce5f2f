#pragma once
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <string>

namespace Engine {

// A fresh key and certificate for 127.0.0.1, so HTTPS can be served on loopback.
class SelfSignedCertificate {
 public:
  SelfSignedCertificate();
  ~SelfSignedCertificate();
  SelfSignedCertificate(const SelfSignedCertificate&) = delete;
  SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

  bool IsValid() const { return certificate_ != nullptr; }
  X509* Certificate() const { return certificate_; }
  EVP_PKEY* Key() const { return key_; }
  // Writes the certificate as PEM; false on failure.
  bool WritePem(const std::string& path) const;

 private:
  bool Build();

  EVP_PKEY* key_ = nullptr;
  X509* certificate_ = nullptr;
};

}  // namespace Engine
