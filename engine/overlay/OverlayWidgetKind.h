/*
 * Tags each overlay widget so an implementation can choose its handling.
 */
#pragma once

namespace Engine {

enum class OverlayWidgetKind { Area, Button, Toggle, Label, Slider, Box, ScrollView, Image };

}  // namespace Engine
