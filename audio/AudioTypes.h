#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace TOLM::Audio {

using Clip = std::shared_ptr<const Engine::AudioClip>;
using Callback = std::function<void()>;

}  // namespace TOLM::Audio
