#pragma once

// What every file of the framework and the game needs, compiled once.
#include "framework/base/Vocabulary.h"
#include "platform/Precompiled.h"
