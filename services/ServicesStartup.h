#pragma once

namespace TOLM {

// Registers the platform services' start-up initialisers: the two analytics loggers and the
// version check.
void RegisterServicesStartup();

}  // namespace TOLM
