#pragma once

// PointF is declared beside Point, since each converts to the other.
#include "framework/data/Point.h"
