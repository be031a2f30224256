#pragma once

#include "park/Precompiled.h"
#include "park/state/AppData.h"
