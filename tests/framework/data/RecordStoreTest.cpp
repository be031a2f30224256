/*
 * Checks the numbered records and the named files in a player's folder by comparing what the
 * stores return with the files found on disk. Much of the state behind both stores is static, so
 * the fixture puts a temporary folder and its own settings in place before it sets up the record
 * store. The record tests and the general storage tests share this fixture and the same rs folder.
 * Near the end, a guard takes file rights away from the thread, so that a refused write can be
 * shown to the superuser too.
 */
#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "framework/app/ActionReplay.h"
#include "framework/base/VelmoException.h"
#include "framework/data/PlayerPrefs.h"
#include "framework/data/RecordStore.h"
#include "framework/data/Storage.h"
#include "platform/Files.h"
#include "support/HexBytes.h"
#include "support/ScopedConfig.h"
#include "support/TempPlayerFolder.h"

namespace velmo {
namespace {

using testing::ElementsAre;

class RecordStoreTest : public testing::Test {
 protected:
  // The members below are built before this body runs, so Setup already finds the temporary
  // folder, the settings and the emptied archive table.
  RecordStoreTest() { RecordStore::Setup(); }

  Files::Path PathOf(const char* name) const { return player_.Path() / "rs" / name; }
  Bytes FileOf(const char* name) const { return Bytes::From(Files::Read(PathOf(name)).value()); }
  std::vector<std::string> AllFiles() const { return Files::List(PathOf("")); }

  TempPlayerFolder player_;
  ScopedConfig config_;
  // The table is static, so names registered by one test could reach the next. The 2 expected from
  // CreateResource counts on a table that started without entries.
  ScopedValue<Array<String>> noArchives_{RecordStore::resourceFiles_, nullptr};
};

// A file's name is the store's digit followed by the record number in three digits, so record 38
// of store 2 is 2038. Its body is eight bytes of head and then the payload.
TEST_F(RecordStoreTest, AFileIsTheScrambledChecksumAndPayload) {
  RecordStore::WriteRecord(0, 5, AsBytes("abc"));
  EXPECT_BYTES(FileOf("0005"), "00 00 00 00 35 9A 67 D0 61 62 63");
  EXPECT_EQ(AsText(RecordStore::ReadRecord(0, 5)), "abc");

  const Ref<RecordStore> keyed = RecordStore::OpenRecordStore(2, u"guest", Bytes{0x01, 0x10, 0xFF});
  keyed->WriteRecord(38, AsBytes("abc"));
  // The key is laid over the whole body by exclusive or, head included, and starts again after its
  // three bytes. In hex, byte 4 is 35 ^ 10 = 25, and the first payload byte, at offset 8, is 61 ^
  // FF = 9E.
  EXPECT_BYTES(FileOf("guest/2038"), "01 10 FF 01 25 65 66 C0 9E 63 73");
  EXPECT_EQ(AsText(keyed->ReadRecord(38)), "abc");
}

TEST_F(RecordStoreTest, EveryDamagedBodyIsAnIllegalFile) {
  const Bytes sound = FromHex("00 00 00 00 35 9A 67 D0 61 62 63");
  List<Bytes> damaged;
  for (int i = 0; i < sound.Length(); ++i) {
    // The empty prefix is left out, so the eleven sound bytes give ten cut bodies and eleven with
    // one bit turned.
    if (i > 0) damaged.Add(sound.Slice(0, i));
    damaged.Add(sound.Clone());
    // The remainder is taken before the shift, so byte 9 has bit 1 turned. The change goes into a
    // clone, because the later bodies are still made from the sound one.
    damaged.Last()[i] ^= 1 << i % 8;
  }
  for (const Bytes& body : damaged) {
    Files::Write(PathOf("0000"), body.Span());
    EXPECT_THROW(RecordStore::ReadRecord(0, 0), IllegalFileException) << ToHex(body);
  }
}

TEST_F(RecordStoreTest, CountsAddsAndRemovesByFileName) {
  for (const char* name : {"0000", "0002", "0009_backup", "1038"}) Files::WriteText(PathOf(name), "");
  RecordStore store(0);
  // The count is the highest record number plus one, not the number of files: 1038 alone makes 39.
  EXPECT_EQ(RecordStore(1).GetNumRecords(), 39);
  EXPECT_EQ(store.GetRecordSize(1), -1);
  EXPECT_EQ(AsText(store.ReadRecord(1)), "");
  // The gap at 1 is not filled and the backup of record 9 does not count, so the new record
  // follows 2.
  EXPECT_EQ(store.AddRecord(AsBytes("x")), 3);
  // The size is that of the file: eight bytes of head and one of payload.
  EXPECT_EQ(store.GetRecordSize(3), 9);
  store.RemoveLastRecord();
  EXPECT_FALSE(store.ExistRecord(3));
  // This empties the folder, with the other store's 1038 and the backup in it.
  store.RemoveAllRecord();
  EXPECT_THAT(AllFiles(), ElementsAre());
}

// Store 1 reads from the assets instead of the player's folder. A write to it is dropped without
// an error and leaves no file, and a registered name whose asset is absent reads as null.
TEST_F(RecordStoreTest, StoreOneServesThePackagedArchives) {
  const TempAssetFolder assets;
  assets.Add("chip.dat", "pack");
  RecordStore::RegistResource(1, u"chip");
  RecordStore::WriteRecord(1, 1, AsBytes("ignored"));
  EXPECT_EQ(AsText(RecordStore::ReadRecord(1, 1)), "pack");
  EXPECT_EQ(RecordStore::CreateResource(u"absent.dat"), 2);
  EXPECT_TRUE(RecordStore::ReadRecord(1, 2).IsNull());
  EXPECT_THAT(AllFiles(), ElementsAre());
}

// Backup copies the record beside itself and answers false when there is no record yet. Restore
// uses that copy up, so a second call has nothing to restore and answers false.
TEST_F(RecordStoreTest, RestoreUsesTheBackupUp) {
  EXPECT_FALSE(RecordStore::Backup(0, 1));
  RecordStore::WriteRecord(0, 1, AsBytes("park"));
  EXPECT_TRUE(RecordStore::Backup(0, 1));
  EXPECT_THAT(AllFiles(), ElementsAre("0001", "0001_backup"));
  Files::WriteText(PathOf("0001"), "junk");
  EXPECT_TRUE(RecordStore::Restore(0, 1));
  EXPECT_EQ(AsText(RecordStore::ReadRecord(0, 1)), "park");
  EXPECT_FALSE(RecordStore::Restore(0, 1));
}

TEST_F(RecordStoreTest, TransfersTheWholeStore) {
  RecordStore::WriteRecord(0, 2, AsBytes("abc"));
  // After a leading byte, 00 here for plain data, each record is stored as its number, its length
  // and its bytes, without the eight-byte head of its file.
  EXPECT_BYTES(RecordStore::ReadAllRecords({0, 1}, false), "00 00000002 00000003 616263");
  const Bytes compressed = RecordStore::ReadAllRecords({0, 1}, true);
  RecordStore(0).RemoveAllRecord();

  // Each tail follows a sound record 0. The numbers 1000 and -1 do not fit a three-digit name, and
  // the lengths are negative or far beyond the data. The folder must stay empty, so all of the
  // input has to be checked before the first file is written.
  for (const char* badTail : {"000003E8 00000000", "FFFFFFFF 00000000", "00000001 FFFFFFFF", "00000001 7FFFFFFF"}) {
    EXPECT_THROW(RecordStore::WriteAllRecords(FromHex(std::string("00 00000000 00000001 61") + badTail)), IOException);
  }
  EXPECT_THAT(AllFiles(), ElementsAre());

  RecordStore::WriteAllRecords(compressed);
  // Only record 2 was ever written, yet the lower numbers get files as well, so the store comes
  // back without gaps.
  EXPECT_THAT(AllFiles(), ElementsAre("0000", "0001", "0002"));
  EXPECT_EQ(AsText(RecordStore::ReadRecord(0, 2)), "abc");
}

using StorageTest = RecordStoreTest;

// The root folder goes in front of every file name, and as S_ in front of a preference key. An
// ending of gif is stored as png, null data still makes a file, and a name that ends in a slash
// stands for a folder with all that it holds.
TEST_F(StorageTest, ASubApplicationHasItsOwnFolderAndKeys) {
  Config::ROOT_FOLDER = u"S/";
  Storage::Write(Storage::MEDIA_RECORDSTORE, false, u"D/a.gif", nullptr);
  EXPECT_THAT(AllFiles(), ElementsAre("S/D/a.png"));
  EXPECT_TRUE(Storage::Exists(Storage::MEDIA_RECORDSTORE, u"D/"));
  Storage::Delete(Storage::MEDIA_RECORDSTORE, u"D/");
  EXPECT_THAT(AllFiles(), ElementsAre());
  EXPECT_EQ(PlayerPrefs::GetKey(u"k"), u"S_k");
}

TEST_F(StorageTest, AFolderIsListedAndAMissingFileIsNoError) {
  const Ref<Storage> records = Storage::Open(Storage::MEDIA_RECORDSTORE, false);
  EXPECT_THAT(records->GetFiles(), ElementsAre());
  records->Write(u"D/F", AsBytes("xy"));
  EXPECT_THAT(records->GetFiles(), ElementsAre(String(u"D/F")));
  // Named files have no head, so the size is that of the data alone.
  EXPECT_EQ(records->GetSize(u"D/F"), 2);
  EXPECT_TRUE(records->Read(u"D/G").IsNull());
  EXPECT_EQ(records->GetSize(u"D/G"), -1);
  EXPECT_FALSE(records->Exists(u"E/"));
  records->Delete(u"D/G");
  EXPECT_THAT(AllFiles(), ElementsAre("D/F"));
  // An unsupported medium gives null here, whereas a heap that is switched off throws.
  for (const int media : {Storage::MEDIA_MEMORY, 5}) EXPECT_EQ(Storage::Open(media, false), nullptr) << media;
}

TEST(Storage, KnowsTheShortFormOfAName) {
  // Up to eight characters may stand before the dot and up to three after it. The part before must
  // not be empty, the part after may be. The last name fails whichever dot is taken as the
  // divider.
  const std::pair<const char16_t*, bool> kCases[] = {{u"ABCDEFGH.TXT", true}, {u"a", true},       {u"a.", true},
                                                     {u"ABCDEFGHI", false},   {u".abc", false},   {u"a.abcd", false},
                                                     {u"", false},            {u"x.y.ABCDEFGH", false}};
  for (const auto& [name, short8dot3] : kCases) EXPECT_EQ(Storage::_filenameCheck(String(name)), short8dot3) << String(name).ToUtf8();
}

TEST_F(StorageTest, AReplayWritesNothingToDisk) {
  const ScopedValue replay(ActionReplay::mode_, ActionReplay::Modes::Play);
  // The input is a sound transfer of record 2, so only the replay mode can be the reason that no
  // file appears.
  RecordStore::WriteAllRecords(FromHex("00 00000002 00000001 61"));
  EXPECT_THAT(AllFiles(), ElementsAre());
}

TEST_F(StorageTest, TheHeapKeepsTheOrderOfFirstWriting) {
  const Ref<Storage> heap = Storage::Open(Storage::MEDIA_HEAP, false);
  // The second b replaces the data but keeps its place, which gives b, a.
  for (const String& name : Array<String>{u"b", u"a", u"b"}) heap->Write(name, AsBytes("xy"));
  EXPECT_THAT(heap->GetFiles(), ElementsAre(String(u"b"), String(u"a")));
  EXPECT_EQ(heap->GetSize(u"a"), 2);
  // GetFiles is called once for the whole loop, so its result must not change while the files are
  // being deleted.
  for (const String& name : heap->GetFiles()) heap->Delete(name);
  EXPECT_EQ(heap->GetSize(u"a"), -1);
  Config::USE_HEAP_STORAGE = false;
  EXPECT_THROW(Storage::Open(Storage::MEDIA_HEAP, false), IOException);
}

// A write test of the record folder that fails for another reason than a refusal, as on a full or failing disk, leaves
// the store its folder, so that the park in it still loads, and decides nothing: the next start tests again.
TEST_F(StorageTest, AFolderThatFailsItsWriteTestStillServesItsParks) {
  RecordStore::WriteRecord(0, 1, AsBytes("park"));
  // The fixture has already run Setup, so the key is dropped to get back to a start at which
  // nothing is decided.
  PlayerPrefs::DeleteKey(u"_storage_path");
  // A folder where the test's file goes makes its write fail as a broken disk does, with no refusal.
  std::filesystem::create_directories(PathOf("storage_test.bin/in-the-way"));
  EXPECT_NO_THROW(RecordStore::Setup());
  EXPECT_EQ(AsText(RecordStore::ReadRecord(0, 1)), "park");
  EXPECT_FALSE(PlayerPrefs::HasKey(u"_storage_path"));

  std::filesystem::remove_all(PathOf("storage_test.bin"));
  RecordStore::Setup();
  EXPECT_EQ(PlayerPrefs::GetInt(u"_storage_path", -1), 1);
  // The test's own file must be gone again after a successful run.
  EXPECT_THAT(AllFiles(), ElementsAre("0001"));
}

// While it lives, this thread is refused by a file's permissions as any user is, the superuser too: it gives up the
// capabilities that pass over them, and takes them back at the end.
class BoundByPermissions {
 public:
  BoundByPermissions() {
    Capabilities(SYS_capget, before_);
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> bound = before_;
    // Only the effective bits are cleared. The permitted ones stay, and they are what allows the
    // destructor to raise the effective bits again.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      bound[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    }
    Capabilities(SYS_capset, bound);
  }
  BoundByPermissions(const BoundByPermissions&) = delete;
  BoundByPermissions& operator=(const BoundByPermissions&) = delete;
  ~BoundByPermissions() { Capabilities(SYS_capset, before_); }

 private:
  // The raw calls change only the calling thread, where the library's would change them all.
  static void Capabilities(long call, std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>& data) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    if (syscall(call, &header, data.data()) != 0)
      throw std::system_error(errno, std::generic_category(), "capabilities");
  }

  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

TEST_F(StorageTest, ARefusedWriteIsNotPermitted) {
  // Creating a file needs write permission on its folder, so taking that from rs is enough to have
  // the record refused.
  std::filesystem::permissions(PathOf(""), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
  const BoundByPermissions bound;
  EXPECT_THAT([] { RecordStore::WriteRecord(0, 1, AsBytes("park")); },
              testing::ThrowsMessage<NotPermitException>(testing::EndsWith("/Write:0001")));
}

}  // namespace
}  // namespace velmo
