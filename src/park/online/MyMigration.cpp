/*
 * Keeps the migration state in a property block that is written to and loaded from bytes, and owns
 * the one client that holds it. MakeBlock supplies the defaults for both a new client and a load.
 * GetInstance also publishes the client through instance_, which the static state query reads
 * without creating anything.
 */
#include "park/online/MyMigration.h"

#include "framework/app/IApplication.h"
#include "park/online/VelmoService.h"
#include "park/state/AppData.h"

namespace merrow {
namespace {

Ref<MyMigration> myMigration;

constexpr int kDefaultBlockVersion = 100;

}  // namespace

Migration::Migration() : migSave_(MakeBlock()) {}

// Clears the shared pointer only if it still refers to this object, so IsMigrationStarted finds
// null rather than a destroyed client.
Migration::~Migration() {
  if (instance_ == this) instance_ = nullptr;
}

Ref<Property> Migration::MakeBlock() {
  Array<int> ints(MIGSAVEI_END);
  ints[MIGSAVEI_MIGRATION_VER] = kDefaultBlockVersion;
  ints[MIGSAVEI_MIGRATION_STATE] = VelmoBase::MIGRATION_NONE;
  ints[MIGSAVEI_FORCE_MIGRATION] = 0;
  Array<String> strs(MIGSAVES_END);
  strs[MIGSAVES_MIGRATION_CODE] = u"";
  return New<Property>(Array<Ref<Property>>(MIGSAVEP_END), ints, Array<int64_t>(MIGSAVEL_END), strs,
                       Array<Bytes>(MIGSAVEB_END));
}

void Migration::Init() {
  app_ = IApplication::TryGetInstance();
  fm_ = app_ ? app_->GetFormManager() : nullptr;
  apdat_ = &AppData::GetInstance();
}

Bytes Migration::Write() {
  // Stamps the current layout version, 147, over the default 100 or whatever version was loaded.
  migSave_->ints[MIGSAVEI_MIGRATION_VER] = kBlockVersion;
  VelmoService& service = VelmoService::GetInstance();
  if (!service.Check(VelmoService::FLAG_MIGRATION_SYSTEM_SAVE_DATA))
    service.On(VelmoService::FLAG_MIGRATION_SYSTEM_SAVE_DATA);
  return migSave_->ToByteArray();
}

void Migration::Load(const Bytes& data) {
  // Loads into a fresh default block and swaps it in afterwards, so no value set before the load
  // is carried over.
  const Ref<Property> block = MakeBlock();
  block->Load(data);
  migSave_ = block;
}

bool Migration::IsMigrationStarted() {
  // With no client made yet the answer is false; asking does not create one.
  if (!instance_) return false;
  const int state = instance_->State();
  return state == VelmoBase::MIGRATION_START || state == VelmoBase::MIGRATION_COMPLETE;
}

MyMigration& MyMigration::GetInstance() {
  if (!myMigration) instance_ = (myMigration = New<MyMigration>()).Get();
  return *myMigration;
}

void MyMigration::DestroyInstance() { myMigration = nullptr; }

void MyMigration::Init() {
  Migration::Init();
  // Replaces the base default of 3 with 20; until Init runs, the base value applies.
  CANCEL_SOFT_KEY = kCancelSoftKey;
}

}  // namespace merrow
