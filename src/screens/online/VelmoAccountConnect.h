#pragma once

#include "park/util/Merrow.h"

namespace merrow {

class AppData;
class VelmoService;

// Files a migration's data code with the player's linked account on the maker's account server, and reads it back on
// the new device. Without a linked account nothing is sent.
class VelmoAccountConnect : public Object {
 public:
  static VelmoAccountConnect& GetInstance();
  VelmoAccountConnect();

  // True when the account server accepted it.
  bool SendVelmoAccountMigData(const String& passward);
  // The migration user id, the data code and the stamp in seconds; null without a record.
  Array<String> GetVelmoAccountMigData();
  // The form of the record that "read" answers.
  static Array<String> ParseRecord(const Bytes& reply);

  AppData* apdat_;
  VelmoService* service_;

 private:
  Bytes Request(const String& query);
};

}  // namespace merrow
