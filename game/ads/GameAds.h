#pragma once

// The game's side of advertising: its between-scene offers, its banner rules, the ads manager's
// start-up and, for Android, the native SDK bridge (acted out by a fake SDK on desktop runs).
void RegisterGameAds();
