#pragma once

// The park's state stays out: a change to it rebuilds only the files that include it.
#include "park/Precompiled.h"
#include "park/util/Merrow.h"
