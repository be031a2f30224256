#pragma once

#include <utility>

#include "framework/base/List.h"
#include "framework/base/String.h"

namespace velmo {

enum class AppEventType {
  Hidden,  // The application went to the background.
  Sleep,
  Browser,  // The web address in the first argument is being opened.
  Exit,
  Resume,
};

// Something that happened to the whole application, as the form manager hands it to the forms.
struct AppEvent {
  explicit AppEvent(AppEventType type, List<String> args = {}) : Type(type), Args(std::move(args)) {}

  AppEventType Type;
  List<String> Args;
};

}  // namespace velmo
