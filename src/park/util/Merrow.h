#pragma once

#include "framework/base/Vocabulary.h"

// The game speaks the framework's vocabulary without a prefix.
namespace merrow {
using namespace velmo;
}
