#pragma once

#include <array>
#include <atomic>
#include <functional>

#include "framework/base/Dictionary.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "framework/graphics/SoundBase.h"

namespace velmo {

class Graphics;
class InputStream;
class JarInflater;

// A resource pack: the pictures, sheets and sounds that the list files of one container name, each at its id. Loading
// runs on the main thread in slices while the caller waits, so the screen keeps moving. An entry that fails is logged
// and leaves its slot null.
class ResourceManager : public Object {
 public:
  // Returns false when there is no entry at `index`, which ends the task.
  using AsyncProcessMethod = std::function<bool(int index)>;

  enum : int { RES_IMAGE, RES_SEB, RES_SOUND, RES_FIGURE, RES_ACT_TABLE, RES_TEXTURE, RES_GROUP, kKindCount };
  enum : int { SOUND_MLD, SOUND_MMF, SOUND_SPF, SOUND_MIDI, SOUND_WAVE, SOUND_JET, SOUND_OGG };
  // Which objects are named after their file.
  enum : int { kNameImages = 1, kNameSheets = 2, kNameSounds = 4, kNameAll = 255 };

  static const std::array<String, kKindCount> LIST_FILE;
  static const std::array<String, SOUND_OGG + 1> SOUND_EXT;

  // A null name keeps the default list file, and an empty one leaves that kind out.
  explicit ResourceManager(const String& imgList = nullptr, const String& sebList = nullptr,
                           const String& sndList = nullptr, const String& figList = nullptr,
                           const String& actList = nullptr, const String& texList = nullptr,
                           const String& grpList = nullptr);
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;
  ~ResourceManager() override;

  // Every pack whose loading has started and that is not disposed.
  static List<Ref<ResourceManager>> All();
  // The length of a loading slice, in milliseconds.
  static int YieldTime();
  static void SetYieldTime(int millis);

  // --- Loading. `m3dVer` has no effect.

  void Load(const Bytes& data, int m3dVer = 0);
  void Load(JarInflater& jar, int m3dVer = 0);
  void Load(const String& directory, int m3dVer = 0);
  // From a record; its pictures are read when they are first drawn.
  void Load(int rsId, int rcId, int m3dVer);
  // From the container of that name that comes with the program.
  void LoadEmbedded(const String& name);
  // The two steps of Load. On a loaded pack, LoadStart loads the shared ("../") entries from another container.
  void LoadReady(const Bytes& data);
  void LoadReady(JarInflater& jar);
  void LoadStart(const Bytes& data, int m3dVer = 0);
  void LoadStart(JarInflater& jar, int m3dVer = 0);
  void Dispose(bool keepFileList = false);

  bool IsLoaded() const { return loaded_; }
  int GetProgTotal() const { return loadNum_; }
  int GetProgNow() const { return loadCnt_; }
  // In percent.
  int GetProgLevel() const;

  // Replaces the lines of one kind between LoadReady and LoadStart.
  void SetLoadFileList(int type, const Array<String>& list);
  ResourceManager& SetRecordNameBits(int bits);
  int GetRecordNameBits() const { return recordNameBits_; }
  void SetFolderName(const String& folderName);
  const String& GetFolderName() const { return folderName_; }
  // Whether the coming LoadStart loads this entry.
  bool CheckFileEffective(const String& entry) const;
  static String GetFileName(const String& entry);

  static Ref<Image> LoadImage(const Bytes& data, Image::Format format, Image::Filter filter);
  static Ref<Image> LoadImage(InputStream& stream, Image::Format format, Image::Filter filter);
  static Ref<Seb> LoadSeb(const Bytes& data);
  static Ref<Seb> LoadSeb(InputStream& stream);
  // Null for every kind but SOUND_OGG. Sounds come only from files: the other two forms throw.
  static Ref<SoundBase> LoadSound(const String& file, int format);
  static Ref<SoundBase> LoadSound(const Bytes& data, int format);
  static Ref<SoundBase> LoadSound(InputStream& stream, int format);

  // --- Pictures

  // A live custom picture, else the pack's own; null for an empty slot.
  Image* GetImage(int texId) const;
  void UseAllImages();
  void UnuseAllImages();
  // Brings every picture, or for "bin" pictures of a record its bytes, into memory for good.
  void LoadJarImages();
  void DisposeJarImages();

  // The container in a record. It stays open until CloseJarCache, at the end of the frame.
  static JarInflater& OpenJarCache(int rsId, int rcId);
  static void CloseJarCache();
  // Calls `method` with 0, 1, 2... on the main thread, in slices of `yieldTime` milliseconds, and waits for the end.
  static void StartAsyncTask(int64_t yieldTime, const AsyncProcessMethod& method);

  // --- Drawing a sheet by id. The frame wraps at the frame count, which drops a flip code.

  void DrawSeb(Graphics& g, float x, float y, int sebId);
  void DrawSeb(Graphics& g, float x, float y, int sebId, int frame, int layer = Seb::kAllLayers);
  void DrawSebAnchor(Graphics& g, float x, float y, int sebId, int anchor);
  void DrawSebAnchor(Graphics& g, float x, float y, int sebId, int frame, int anchor);
  void DrawSebAnchor(Graphics& g, float x, float y, int sebId, int frame, int layer, int anchor);
  std::array<float, 2> GetSebAnchorPosition(float x, float y, int sebId, int frame, int anchor) const;
  std::array<float, 2> GetSebAnchorPositionF(float x, float y, int sebId, int frame, int anchor) const {
    return GetSebAnchorPosition(x, y, sebId, frame, anchor);
  }

  // The same, setting the depth of each depth run, or of the one layer, first.
  void RenderSeb(Graphics& g, float x, float y, float depth, int sebId);
  void RenderSeb(Graphics& g, float x, float y, float depth, int sebId, int frame);
  void RenderSeb(Graphics& g, float x, float y, float depth, int sebId, int frame, int layer);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId, int anchor);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId, int frame, int anchor);
  void RenderSebAnchor(Graphics& g, float x, float y, float depth, int sebId, int frame, int layer, int anchor);

  // By id; null where no line has that id.
  Array<Ref<Image>> img;
  Array<Ref<Seb>> seb;
  Array<Ref<SoundBase>> sound;
  // The entries of each kind, options included: by line until loaded, then by id.
  std::array<Array<String>, kKindCount> list_;
  // Pictures that are drawn in place of the pack's own.
  Seb::ImageMap CustomImages;

 private:
  class Loader;

  void _init(bool keepFileList);
  static Bytes ReadPicture(const JarInflater& jar, const String& file, const String& paletteFile);
  void DrawAnchored(Graphics& g, float x, float y, int sebId, int frame, int layer, int anchor);

  std::array<String, kKindCount> listFile_;
  String directory_;
  String folderName_;
  int rsId_ = -1;
  int rcId_ = -1;
  // The progress is watched from other threads.
  std::atomic<int> loadNum_ = 0;
  std::atomic<int> loadCnt_ = 0;
  std::atomic<bool> loaded_ = false;
  int recordNameBits_ = kNameAll;
};

}  // namespace velmo
