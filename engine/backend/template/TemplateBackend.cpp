/*
 * Attaches the backend as construction ends and detaches it as destruction starts, while its
 * overrides can still be called.
 */
#include "engine/backend/template/TemplateBackend.h"

#include "engine/runtime/Runtime.h"

namespace Engine {

TemplateBackend::TemplateBackend(Runtime& runtime) : Backend(runtime) {
  Attach();
}

TemplateBackend::~TemplateBackend() {
  Detach();
}

}  // namespace Engine
