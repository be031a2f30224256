#pragma once

// SizeF is declared beside Size, which converts to it.
#include "framework/data/Size.h"
