/*
 * Registers C++ members under text names and checks what is built on that: lookup and invocation,
 * field snapshots, plugin calls moved to the main thread, and settings loaded into an interface
 * object. The fixture registers Stall and its members before each of its tests. The last tests
 * cover version comparison and the texture helpers. Stall's counter and the configuration are
 * static, so their values can outlast a test.
 */
#include <gtest/gtest.h>

#include "framework/app/IApplication.h"
#include "framework/base/EngineUtil.h"
#include "framework/base/FieldInitializer.h"
#include "framework/base/InterfaceBase.h"
#include "framework/base/JThread.h"
#include "framework/base/PluginBase.h"
#include "framework/base/ScopeGuard.h"
#include "framework/data/Config.h"
#include "framework/data/Rect.h"
#include "framework/graphics/Texture.h"
#include "platform/Device.h"
#include "platform/Files.h"

namespace velmo {
namespace {

// Offers one member of each kind the registry must handle: static and instance fields, an array, a
// null and a non-null reference, and static and instance methods.
struct Stall : Object {
  static int Count() { return count; }
  static void SetCount(int value) { count = value; }
  static String Kind() { return u"class"; }
  String OwnKind() const { return u"instance"; }
  int Sell(int units) { return units * price; }
  bool OnMainThread() const { return IApplication::CheckUiThread(); }

  static inline int count = 0;
  int price = 5;
  Array<int> sales{1, 2};
  Ref<Object> keeper;
  Ref<Object> sign = New<Object>();
};

class ReflectionTest : public testing::Test {
 protected:
  ReflectionTest() {
    type.AddField(u"count", &Stall::count).Private();
    type.AddField(u"price", &Stall::price);
    type.AddField(u"sales", &Stall::sales);
    type.AddField(u"keeper", &Stall::keeper);
    type.AddField(u"sign", &Stall::sign);
    type.AddProperty(u"Count", &Stall::Count, &Stall::SetCount);
    // Two methods share one name, the instance one registered first. Invoking the name on an
    // object still reaches the static one.
    type.AddMethod(u"Kind", &Stall::OwnKind);
    type.AddMethod(u"Kind", &Stall::Kind);
    type.AddMethod(u"Sell", &Stall::Sell);
    type.AddMethod(u"OnMainThread", &Stall::OnMainThread);
  }

  // Returns the message of the exception the action throws, or a null string if it throws none, so
  // a call that wrongly succeeds does not match an expected message.
  template <class Action>
  static String FailureOf(Action action) {
    try {
      action();
    } catch (const Exception& error) {
      return error.Message();
    }
    return nullptr;
  }

  // Member initialisers run before the constructor body, so the type is registered by the time the
  // members are added to it.
  ClassInfo& type = ReflectionUtil::Register<Stall>(FieldInitializer::kGamePackage, u"Game.Fair+Stall");
  Ref<Stall> stall = New<Stall>();
};

TEST_F(ReflectionTest, FindsMembersByName) {
  // The lookup ignores the bracketed prefix and accepts a dot where the registered name has a plus
  // sign.
  EXPECT_EQ(&ReflectionUtil::GetType(u"[Game] Game.Fair.Stall"), &type);
  EXPECT_EQ(ReflectionUtil::Invoke<String>(*stall, u"Kind"), u"class");
  ReflectionUtil::SetValue(*stall, u"price", 7);
  // The signature in the name is accepted, and the result uses the price just set: 3 * 7 = 21.
  EXPECT_EQ(ReflectionUtil::Invoke<int>(*stall, u"Sell(int)", {3}), 21);
  ReflectionUtil::SetValue(u"Game.Fair.Stall", u"Count", 4);
  EXPECT_EQ(ReflectionUtil::GetValue<int>(u"Game.Fair.Stall", u"Count"), 4);
}

TEST_F(ReflectionTest, SaysWhatIsMissing) {
  EXPECT_EQ(FailureOf([] { EngineUtil::bundleIdentifier(); }), u"DLLが見つかりません:Editor");
  EXPECT_EQ(FailureOf([] { ReflectionUtil::GetType(u"Game.Ride"); }), u"クラスが見つかりません:Game.Ride");
  // A text argument is not converted to int, so the call finds no matching overload and reports
  // the method as missing.
  EXPECT_EQ(FailureOf([&] { ReflectionUtil::Invoke(*stall, u"Sell", {u"3"}); }),
            u"メソッド名が見つかりません:Game.Fair+Stall.Sell");
  // The field is registered, but as private, and this lookup treats it as absent.
  EXPECT_EQ(FailureOf([&] { ReflectionUtil::GetField(type, u"count"); }),
            u"フィールド名が見つかりません:Game.Fair+Stall.count");
  // Asking for the wrong value type also counts as not found, and the message then speaks of a
  // property.
  EXPECT_EQ(FailureOf([&] { ReflectionUtil::GetValue<String>(*stall, u"price"); }),
            u"プロパティ名が見つかりません:Game.Fair+Stall.price");
}

TEST_F(ReflectionTest, SnapshotsRestoreValuesAndNullsButNotObjects) {
  Stall::count = 5;
  FieldInitializer::Execute(stall);
  FieldInitializer::BackupAllFields();
  // The second round shows that the snapshot holds its own copy of the array. If the restored
  // array were shared with it, writing 9 would have spoilt the saved 1.
  for (int round = 0; round < 2; ++round) {
    const auto newSign = New<Object>();
    Stall::count = stall->price = stall->sales[0] = 9;
    stall->keeper = stall->sign = newSign;
    FieldInitializer::Execute(stall);
    // Price returns to 5 and the first sale to 1, while the static count stays at 9, since Execute
    // on an object leaves statics alone.
    EXPECT_EQ(Concat(stall->price, stall->sales[0], Stall::count), u"519");
    // A reference that was null in the snapshot is set back to null, whereas one that held an
    // object keeps whatever it holds now.
    EXPECT_EQ(stall->keeper, nullptr);
    EXPECT_EQ(stall->sign, newSign);
  }
  // This call does cover static fields and brings back the 5 set before the backup.
  FieldInitializer::ExecuteAll();
  EXPECT_EQ(Stall::count, 5);
}

TEST_F(ReflectionTest, PluginCallsRunOnTheMainThread) {
  JThread worker([&] {
    EXPECT_TRUE(PluginBase::Call<bool>(stall, u"OnMainThread"));
    EXPECT_THROW(PluginBase::Get<int>(stall, u"missing"), Exception);
  });
  // The worker's calls wait until the main thread runs them, so the loop below has to keep
  // executing queued methods. A plain Join would leave both threads waiting for each other.
  worker.Start();
  while (worker.IsAlive()) IApplication::ExecuteUIMethods();
}

// Keeps each stored setting apart from its live value, so the test can tell loading a value from
// pushing it. The volume is pushed through a property, the area through an accessor added by hand.
struct VelmoSoundInterface : InterfaceBase<VelmoSoundInterface> {
  int Volume() const { return liveVolume; }
  void SetVolume(int value) { liveVolume = value; }
  void OnInitFieldAccessor() override {
    // No property matches area_, so its setter is given here. The getter is null because the value
    // is only pushed.
    Add(u"area_", nullptr, [this](const AnyValue& value) { liveArea = value.To<RectF>(); });
  }

  int volume_ = 1;
  RectF area_;
  int liveVolume = 0;
  RectF liveArea;
};

TEST(InterfaceBaseTest, LoadsSettingsAndPushesThemAtCreationOrStart) {
  const ScopedValue editor(Config::ENGINE_EDITOR, false);
  using Sound = VelmoSoundInterface;
  ClassInfo& type = ReflectionUtil::Register<Sound>(u"velmo", u"velmo.framework.VelmoSoundInterface");
  // The OnCreate mark has the volume pushed in OnCreate. The area is marked without it and waits
  // for Start.
  type.AddField(u"volume_", &Sound::volume_).Private().Marked({.OnCreate = true});
  type.AddField(u"area_", &Sound::area_).Private().Marked();
  type.AddProperty(u"Volume", &Sound::Volume, &Sound::SetVolume);

  const auto before = Files::AssetFolder();
  const auto folder = Files::Path(testing::TempDir()) / ("settings" + std::to_string(Device::CurrentThreadId()));
  Files::CreateFolder(folder / "SerializedObjects");
  // The first line of the file has no equals sign and must be skipped without losing the two
  // settings after it.
  Files::WriteText(folder / "SerializedObjects/VelmoSoundInterface",
                   "nonsense\nvolume_ = 12\narea_ = (x:1, y:2, width:30, height:40)");
  Files::SetAssetFolder(folder);
  const ScopeGuard restore([&] {
    Files::SetAssetFolder(before);
    Files::DeleteFolder(folder);
  });

  const Ref<SceneObject> object = Sound::Instantiate();
  // The object's name is the class name without its Velmo prefix and Interface suffix.
  EXPECT_EQ(object->Name(), u"Sound");
  EXPECT_EQ(Sound::Instantiate(), object);
  const Ref<Sound> sound = Sound::GetInstance();
  sound->OnCreate();
  EXPECT_EQ(sound->liveVolume, 12);
  EXPECT_EQ(sound->liveArea, RectF());
  sound->Start();
  EXPECT_EQ(sound->liveArea, RectF(1, 2, 30, 40));
  object->Parent()->Destroy();
  EXPECT_FALSE(Sound::Exist());
}

TEST(EngineUtilTest, ComparesTheSharedPartsOfVersions) {
  EXPECT_TRUE(EngineUtil::IsAtLeast(u"2021.3.11b1", u"2021.3.11"));
  EXPECT_TRUE(EngineUtil::IsAtLeast(u"2021.3.11b1", u"5.6.40"));
  EXPECT_TRUE(EngineUtil::IsAtLeast(u"2018.4", u" 2018"));
  // Parts compare as numbers: 9 is below 11, though as text it would sort after it.
  EXPECT_FALSE(EngineUtil::IsAtLeast(u"2021.3.9", u"2021.3.11"));
  EXPECT_THROW(EngineUtil::CheckEngineVersion(u"new"), FormatException);
}

TEST(EngineUtilTest, ReachesTheTextureOperations) {
  Texture source(1, 1, ImageFormat::ARGB32, ImageFilter::Default);
  Texture loaded(1, 1, ImageFormat::ARGB32, ImageFilter::Default);
  EXPECT_TRUE(EngineUtil::Resize(source, 3, 2));
  EXPECT_TRUE(EngineUtil::LoadImage(loaded, EngineUtil::EncodeToPNG(source)));
  EXPECT_FALSE(EngineUtil::LoadImage(loaded, Bytes{1, 2, 3}));
  // The width is still the 3 from the PNG, so the failed load of three stray bytes left the
  // texture as it was.
  EXPECT_EQ(loaded.Width(), 3);
}

}  // namespace
}  // namespace velmo
