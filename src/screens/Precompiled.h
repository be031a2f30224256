#pragma once

#include "ui/Precompiled.h"
#include "ui/layout/LayoutForm.h"
