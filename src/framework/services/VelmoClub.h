#pragma once

#include "framework/base/String.h"

namespace velmo {

// The maker's companion application.
class VelmoClub {
 public:
  static constexpr char16_t APP_NAME[] = u"ヴェルモクラブ";
  static constexpr char16_t PACKAGE_NAME[] = u"org.velmo.club";
  static constexpr char16_t CLASS_NAME[] = u"org.velmo.club.Main";
  static constexpr char16_t LOBI_CLASS_NAME[] = u"org.velmo.club.LobiMain";

  VelmoClub() = delete;

  // Its guide page, in the language of the first call. Empty while the portal has no host.
  static const String& SITE_URL();
  static bool FinishActivity();
};

}  // namespace velmo
