#pragma once

// RectF is declared beside Rect, since each converts to the other.
#include "framework/data/Rect.h"
