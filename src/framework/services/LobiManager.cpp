/*
 * Saves the game, then launches the companion application with the product id, the number and, for
 * a ranking, the scores, packed as text.
 */
#include "framework/services/LobiManager.h"

#include "framework/base/IntentUtil.h"
#include "framework/base/JLocale.h"
#include "framework/base/Log.h"
#include "framework/data/Config.h"
#include "framework/data/StreamUtil.h"
#include "framework/services/VelmoBase.h"
#include "framework/services/VelmoPlugin.h"

namespace velmo {

LobiManager::LobiManager() : country_(JLocale::GetDefault().GetCountry()) { instance_ = this; }

LobiManager::~LobiManager() {
  // An object that a newer one has replaced must not clear the newer one's registration.
  if (instance_ == this) instance_ = nullptr;
}

bool LobiManager::IsEnabled() { return IsGlobal() || country_ == u"JP"; }

void LobiManager::Open(int type, int number) {
  if (!IsEnabled()) return;
  // Saved first, since the launch leads out of the game.
  VelmoBase::GetInstance().SaveAll();
  const String data = IntentUtil::PackSendData(WriteSendData(type, number));
  try {
    VelmoPlugin::LaunchLobi(data, type, number);
  } catch (const Exception& error) {
    // A failed launch is only logged, and the game goes on.
    Log::Error(u"LobiManager: Open Lobi failed.", Config::PRINT ? &error : nullptr);
  }
}

Bytes LobiManager::WriteSendData(int type, int number) {
  ByteArrayOutputStream out;
  StreamUtil::WriteInt(out, Config::PID);
  StreamUtil::WriteLong(out, number);
  if (type == TYPE_RANKING) StreamUtil::WriteArray(out, GetScoreList());
  return out.ToByteArray();
}

}  // namespace velmo
