/*
 * Instantiates Installable's members here, where FakeAnalyticsService is a complete type.
 */
#include "engine/platform/FakeAnalyticsService.h"

namespace Engine {

template class Installable<AnalyticsService, FakeAnalyticsService>;

}  // namespace Engine
