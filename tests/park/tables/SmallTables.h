#pragma once

#include <gtest/gtest.h>

#include "framework/data/StreamUtil.h"
#include "park/state/AnsweringParkHost.h"
#include "park/state/AppData.h"
#include "park/tables/BuildCommandData.h"
#include "park/tables/Data.h"
#include "park/world/EventManager.h"

namespace merrow {

// Runs a test on a few hand-made rows and a blank park save, and notes the screens that the rows open.
class SmallTables : public testing::Test, public AnsweringParkHost {
 protected:
  SmallTables() {
    for (int type = 0; type < Data::num; ++type) std::swap(setAside_[type], *Data::GetData(type));
    AppData::GetInstance().save_ = AppData::MakeParkSave();
    ParkHost::Install(this);
    Fill(Data::BuildCommand, 1, [](auto&) {});
  }

  ~SmallTables() override {
    ParkHost::Install(nullptr);
    AppData::DestroyInstance();
    for (int type = 0; type < Data::num; ++type) std::swap(setAside_[type], *Data::GetData(type));
  }

  // Gives a table the rows 0 to count - 1, each as `shape` leaves it.
  template <class T, class Shape>
  static void Fill(DataTable<T>& table, int count, Shape shape) {
    std::vector<T> rows(count);
    for (int id = 0; id < count; ++id) {
      rows[id].id = id;
      shape(rows[id]);
      rows[id].OnLoaded();
    }
    table = Data::AdjustData(std::move(rows));
  }

  template <class T>
  static Bytes BytesOf(const T& value) {
    ByteArrayOutputStream out;
    value.Serialize(out);
    return out.ToByteArray();
  }

  Ref<FormBase> AnnounceFacility(int facilityId) override {
    shown_.Add(Concat(u"facility ", facilityId));
    return nullptr;
  }
  void AnnounceFan(int charaId) override { shown_.Add(Concat(u"fan ", charaId)); }
  void ShowWishCompleted(int wishId) override { shown_.Add(Concat(u"wish ", wishId)); }
  void ShowReviewPhoto(int snsId) override { shown_.Add(Concat(u"photo ", snsId)); }
  void ShowReviewerCompleted(int reviewerId) override { shown_.Add(Concat(u"reviewer ", reviewerId)); }
  Ref<FormBase> ShowReward(int charaId, RewardType type, int rewardId, int num, TalkCharaType presenter) override {
    shown_.Add(Concat(u"reward ", num, u" of ", rewardId));
    rewardGivers_.Add(charaId);
    return nullptr;
  }

  // The screens opened since the last call.
  String TakeShown() { return String::Join(u", ", std::exchange(shown_, {})); }

  // The guest kinds named by the reward screens, in the order that they opened.
  List<int> rewardGivers_;

 private:
  std::array<DataTableBase, Data::num> setAside_;
  List<String> shown_;
};

}  // namespace merrow
