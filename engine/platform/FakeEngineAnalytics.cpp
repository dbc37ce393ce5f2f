/*
 * Instantiates Installable's members here, where FakeEngineAnalytics is a complete type.
 */
#include "engine/platform/FakeEngineAnalytics.h"

namespace Engine {

template class Installable<EngineAnalytics, FakeEngineAnalytics>;

}  // namespace Engine
