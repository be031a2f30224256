#pragma once

#include "framework/Precompiled.h"
#include "framework/base/Log.h"
#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/ResourceManager.h"
