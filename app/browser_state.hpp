#pragma once
// The game's state as the browser page's automated test reads it (see engine/app/browser_hooks.hpp).
#include <string>

/// {"pack", "level", "touchActive", "goalAchieved", "maxLevel", "coins", "pack1Open", "pack1Stars",
/// "completedDialog", "cells": {"COL,ROW": [x, y]}}: the level being played, whether it takes touch,
/// whether it is won, the saved progress, whether the completed dialog has finished counting up, and the screen pixel of each
/// board cell's centre.
std::string BrowserGameState();
