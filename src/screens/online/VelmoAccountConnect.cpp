/*
 * Sends a password with mode "start", or asks with mode "read", at one server script, and turns
 * the read reply into three text fields. Both calls check for a login first, then go through
 * Request, which puts the account id in the body. A std::exception on the way is logged and
 * becomes false or null.
 */
#include "screens/online/VelmoAccountConnect.h"

#include "framework/base/JString.h"
#include "framework/base/Log.h"
#include "framework/base/StringEx.h"
#include "framework/data/Config.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"
#include "screens/online/LoginForm.h"

namespace merrow {
namespace {

constexpr int kRecordFields = 3;

Ref<VelmoAccountConnect> connect;

}  // namespace

VelmoAccountConnect& VelmoAccountConnect::GetInstance() {
  // Made on the first call and held by the reference above, so later calls return the same object.
  if (!connect) connect = New<VelmoAccountConnect>();
  return *connect;
}

VelmoAccountConnect::VelmoAccountConnect()
    : apdat_(&AppData::GetInstance()), service_(&VelmoService::GetInstance()) {}

// The body names the account; the address is the account server's, with the standard query added.
Bytes VelmoAccountConnect::Request(const String& query) {
  return VelmoBase::Connect(Concat(Config::VELMO_ACOUNT_SERVER, u"external_velmogame/velmogame_migration.php", query),
                            StringEx::GetBytes(LoginForm::GetUsrObjId()));
}

bool VelmoAccountConnect::SendVelmoAccountMigData(const String& passward) {
  try {
    if (!LoginForm::IsLogined()) return false;
    const Bytes reply = Request(VelmoBase::MakeQuery(u"mode", u"start") + VelmoBase::MakeQuery(u"pw", passward));
    return reply && reply.Length() > 0;
  } catch (const std::exception& error) {
    Log::Info(error);
    return false;
  }
}

Array<String> VelmoAccountConnect::ParseRecord(const Bytes& reply) {
  if (reply.IsNullOrEmpty()) return nullptr;
  const String text = JString::New(reply);
  // This reply has no comma, so the field count below would refuse it too.
  if (text == u"-99") return nullptr;
  const Array<String> fields = text.Split(u',');
  // "7,abc,1700" splits into three fields and passes; "7,abc" gives two and comes back as a
  // default array.
  return fields.Length() == kRecordFields ? fields : Array<String>();
}

Array<String> VelmoAccountConnect::GetVelmoAccountMigData() {
  try {
    if (!LoginForm::IsLogined()) return nullptr;
    return ParseRecord(Request(VelmoBase::MakeQuery(u"mode", u"read")));
  } catch (const std::exception& error) {
    Log::Info(error);
    return nullptr;
  }
}

}  // namespace merrow
