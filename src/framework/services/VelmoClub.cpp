#include "framework/services/VelmoClub.h"

#include "framework/data/Config.h"
#include "framework/services/VelmoPlugin.h"
#include "framework/text/Language.h"

namespace velmo {
namespace {

String GuidePage() {
  const String portal = Config::GetHost("portal");
  if (portal.IsEmpty()) return portal;
  return Concat(portal, portal.EndsWith(u"/") ? "" : "/", u"android/velmoclub/",
                Language::Japanese() ? "guide.html" : "guide_en.html");
}

}  // namespace

const String& VelmoClub::SITE_URL() {
  static const String url = GuidePage();
  return url;
}

bool VelmoClub::FinishActivity() { return VelmoPlugin::CloseVelmoClub(); }

}  // namespace velmo
