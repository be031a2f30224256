#pragma once

#include <mutex>

#include "framework/base/Array.h"
#include "framework/base/Exception.h"
#include "framework/base/Ref.h"
#include "framework/base/String.h"

namespace velmo {

class DataOutputStream;
class Storage;

/// Told by whoever writes a save that the write has failed; answers whether to try again.
class RecordStoreListener : public Object {
 public:
  virtual bool OnWriteRecordError(DataOutputStream* dos, const Exception& err) = 0;
};

/// Where every save lands: numbered records in numbered stores, one file a record. A file holds a checksum and the
/// payload, scrambled with a key. While `resourceFiles_` is set, store 1 is the packaged archives and is read-only.
///
/// An object is a light handle; nothing stays open between calls. Two threads may not write the same record.
class RecordStore : public Object {
 public:
  static constexpr int ADDR_EXIST_FLAG = -4;
  static constexpr int ADDR_NUM_RECORDS = -8;
  static constexpr int RSTORE_MAX = 5;
  static constexpr int RINFO_SIZE = 25;
  static constexpr int RSINFO_SIZE = 8;
  static constexpr int CRC_SIZE = 8;
  /// Beside the records; the first record set aside keeps its name there, and later ones add "-2", "-3"...
  static constexpr String kDamagedFolder = u"damaged/";

  static inline Ref<RecordStoreListener> listener_;
  /// The archive names, by record number of store 1.
  static inline Array<String> resourceFiles_;

  // Opening

  /// Opens the record folder. Comes before everything else, and again when the root folder has changed.
  static bool Setup();
  static bool CreateRecordStore() { return Setup(); }
  static void SetListener(const Ref<RecordStoreListener>& listener) { listener_ = listener; }
  /// Without a key of its own, the store uses the Encrypter's current one.
  static Ref<RecordStore> OpenRecordStore(int rsId, const String& assemblyName = nullptr,
                                          const Bytes& encryptionKey = nullptr);
  explicit RecordStore(int rsId);
  RecordStore(int rsId, const String& assemblyName, const Bytes& encryptionKey);
  void CloseRecordStore() {}
  void Dispose() {}

  // Records

  static String GetFileName(int rsId, int rcId);
  /// One more than the highest record number. Only records 0 to 999 of stores 0 to 9 can be counted.
  int GetNumRecords() const;
  bool ExistRecord(int rcId) const;
  /// Both answer the new record's number. The first leaves it empty, whatever the size.
  int AddRecord(int size);
  int AddRecord(const Bytes& data);
  /// What stands at the record's name and cannot be read as a record, such as a damaged file or a folder, is first set
  /// aside whole into kDamagedFolder, where the player may still find it.
  void WriteRecord(int rcId, const Bytes& data);
  /// Takes the payload out of data[0], so that a large one is freed early.
  void WriteRecord(int rcId, const Array<Bytes>& data);
  /// Empty for a missing record. A damaged one, or a folder in its place, throws IllegalFileException.
  Bytes ReadRecord(int rcId) const;
  void RemoveLastRecord();
  /// Empties the whole folder, other stores and backups included.
  void RemoveAllRecord();
  static void WriteRecord(int rsId, int rcId, const Bytes& data);
  static Bytes ReadRecord(int rsId, int rcId);
  /// Where a record went that was set aside because the system refused to read it, as a path on the disc, once: the
  /// first of those not yet asked for, or null.
  static String TakeRefusedAside();

  // Sizes

  /// With the checksum; -1 for a missing record.
  int GetRecordSize(int rcId) const;
  int GetSizeAvailable() const { return GetCapacity(); }
  int GetCapacity() const { return 1024 * 1024; }
  int GetSize() const { return 0; }
  static int GetRecordInfoSize() { return RINFO_SIZE + RSINFO_SIZE; }
  int GetDataWriteSize(int size) const { return size + CRC_SIZE + 1; }

  // The archives of store 1

  static void SetResourceFiles(const Array<String>& files) { resourceFiles_ = files; }
  static void RegistResource(int id, const String& file);
  /// Appends, and answers the id.
  static int CreateResource(const String& file);
  /// Null for an unknown id.
  static String GetResourceFile(int id);

  // Preference mode, in which records live in the plug-in's preference store

  static void SetPreferenceMode(bool use);
  /// Each moves the records to where the present mode keeps them, never over one that is there.
  static void PreferencesToFile();
  static void FileToPreferences();

  // All of store 0 as one block

  static Bytes ReadAllRecords(const Array<int>& exclude, bool compress);
  /// A damaged block throws before anything is written.
  static void WriteAllRecords(const Bytes& data);

  // Backup copies of record files

  static bool IsSupportsBackup();
  static String GetBackupFileName(int rsId, int rcId);
  static bool Backup(int rsId, int rcId);
  /// Uses the backup up.
  static bool Restore(int rsId, int rcId);
  static bool ExistBackup(int rsId, int rcId);

 private:
  bool IsResourceStore() const;
  void OfferTestData() const;
  void Scramble(const Bytes& body) const;
  Array<String> StoredNames() const;
  Bytes ReadBody(const String& name) const;
  void WriteBody(const String& name, const Bytes& body);
  void DeleteBody(const String& name);
  void SetAsideUnlessReadable(int rcId);

  static inline Ref<Storage> rootStorage_;
  static inline bool usePreference_ = false;
  static inline bool testDataDialog_ = false;
  static inline std::mutex refusedMutex_;
  static inline String refusedAside_;

  int rsId_;
  Ref<Storage> storage_;
  Bytes encryptionKey_;
};

}  // namespace velmo
