#pragma once

// Registers the object templates of the level shell (the floating "+N" label).
void RegisterShellTemplates();
