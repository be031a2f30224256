#pragma once

#include "ui/Precompiled.h"
