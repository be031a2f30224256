#pragma once

// All the types that nearly every file uses, in one include.
#include <cstdint>
#include <functional>
#include <optional>

#include "framework/base/Array.h"
#include "framework/base/Dictionary.h"
#include "framework/base/Exception.h"
#include "framework/base/HashSet.h"
#include "framework/base/List.h"
#include "framework/base/Numeric.h"
#include "framework/base/Ref.h"
#include "framework/base/ScopeGuard.h"
#include "framework/base/Signal.h"
#include "framework/base/String.h"
