#pragma once

#include <optional>

#include "framework/base/Dictionary.h"
#include "framework/graphics/AtlasPageTimes.h"
#include "framework/graphics/AtlasRegion.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Rectangle.h"

namespace velmo {

// One texture that holds many pictures, so that they draw in one batch. It is either packed at run time, along a
// skyline, or loaded ready-made with a hint that says where each picture lies. It belongs to the main thread.
class ImageAtlas : public Object {
 public:
  using AtlasRegion = velmo::AtlasRegion;
  enum class Types { Create, Load };

  // The first free row of a pixel column.
  struct HeightPoint {
    int X = 0;
    int Y = 0;
  };
  // Where a ready-made page's pictures lie, read from its hint. It may be read on any thread and given to the page
  // on the main thread.
  struct Hint {
    List<HeightPoint> heightMap;
    Dictionary<String, Ref<AtlasRegion>> regions;
  };
  struct Info {
    int totalPixels = 0;
    int usedPixels = 0;
    int fragmentPixels = 0;
    int totalImages = 0;
    int atlasImages = 0;
  };

  // How many frames in a row a ready-made page goes undrawn before it lets its copies go: a minute at 30 a second.
  static constexpr int kIdleFrames = 30 * 60;

  static constexpr int BSP_WIDTH = 32;
  static constexpr int BSP_HEIGHT = 32;
  static constexpr int MARGIN = 1;

  // The size is rounded up to powers of two.
  static Ref<ImageAtlas> CreateImageAtlas(int id, int width, int height, Image::Format format, Image::Filter filter);
  // Becomes a ready-made atlas. Pictures named in `excludeFiles` are left out.
  void Load(Ref<Image> image, const String& hint, const Array<String>& excludeFiles);
  void Load(Ref<Image> image, Hint hint);
  // Forgets every picture, but not the hint.
  void Reset();
  void Dispose();

  int Id() const { return id_; }
  Image* GetImage() const { return imgAtlas_.Get(); }
  Types Type() const { return type_; }
  Info GetAtlasInfo() const;
  // In the order of registration, placed or not.
  List<Ref<AtlasRegion>> Regions() const { return regions_.Values(); }

  // --- Pictures

  // The picture's region, which is not valid when it did not fit.
  Ref<AtlasRegion> ImageToAtlas(Image& image);
  // A size of 0 is the picture's own.
  Ref<AtlasRegion> Pack(Image& image, int width = 0, int height = 0);
  // A picture over the ready-made pixels of `file`, whose encoded bytes give its size; null when the hint lacks it.
  Ref<Image> LoadImageFromAtlas(const String& file, const Bytes& data);
  // Whether LoadImageFromAtlas would find the picture, without making it.
  bool HoldsPicture(const String& file, const Bytes& data) const;
  // The hint keys (HintKey) of every picture that HoldsPicture answers true for; none unless it is ready-made.
  List<String> PlacedHintKeys() const;
  // Removes a picture and gives it its pixels back; RemoveAtlas only removes it.
  void AtlasToImage(Image& image);
  void AtlasToImages();
  void RemoveAtlas(Image& image);
  // Packs everything anew, tallest first.
  void Compaction();
  // Levels the skyline at its highest point.
  void RaiseHeightMap();
  void Apply();
  bool IsApplyReserved() const { return reservedApply_; }
  // When its pictures can be drawn; at every time unless it is told.
  const AtlasPageTimes& Times() const { return times_; }
  void SetTimes(const AtlasPageTimes& times) { times_ = times; }
  // Once a frame. A ready-made page that is not `needed` and whose pictures have gone undrawn for kIdleFrames frames
  // lets its pixels and the GPU's copy go, as it can decode them again from its file: the pages of the other seasons,
  // or of the night by day. A page that is needed never goes for being unseen.
  void LetGoWhenIdle(bool needed);

  // --- Hints and output

  // The skyline and every named picture's place, as text. Given back, it makes the same pictures land in the same
  // places.
  String GetHint() const;
  void SetHint(const String& data, const Array<String>& excludeFiles = nullptr);
  void SetHint(Hint hint);
  // Pictures named in `excludeFiles` are left out. A damaged hint is logged and reads as empty.
  static Hint ReadHint(const String& data, const Array<String>& excludeFiles = nullptr);
  Bytes GetPng(bool trim = false) const;
  // What identifies a picture in a hint.
  static String HintKey(const String& fullName, int width, int height);

  // Sorts in place, largest first; pictures without an atlas id go last.
  static Array<Ref<Image>> SortForAtlas(Array<Ref<Image>> images);
  static bool CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
  // The grid cells, edges included, in which a rectangle is listed.
  Rectangle GetBspRect(int x, int y, int width, int height) const;

  Ref<Image> imgAtlas_;

 private:
  using Cell = List<Ref<AtlasRegion>>;

  // In a hint, the X and Y of a picture that did not fit.
  static constexpr int kUnplaced = -1;

  void Pack(const Ref<AtlasRegion>& region);
  bool SettleByHint(AtlasRegion& region);
  std::optional<HeightPoint> FindSkylinePlace(int width, int height) const;
  bool IsFree(int x, int y, int width, int height) const;
  void RaiseSkyline(const AtlasRegion& region);
  void MoveIn(AtlasRegion& region, int x, int y);
  void Vacate(const Ref<AtlasRegion>& region);
  void Repack();
  void ResetPacking();
  void ReserveHints();
  static Hint ParseHint(const String& data, const Array<String>& excludeFiles);
  void RegistBSP(const Ref<AtlasRegion>& region);
  void UnregistBSP(const Ref<AtlasRegion>& region);
  // Passes the index of each cell of the rectangle to `test`, until that answers true.
  template <class Test>
  bool AnyCell(int x, int y, int width, int height, Test test) const;
  Ref<AtlasRegion> Register(Image& image, int width, int height);
  // The placed hint for a picture of this size; null when there is none.
  Ref<AtlasRegion> FindPlacedHint(const String& file, int width, int height) const;
  bool HasOwnTexture(const Image& image) const;
  static void GiveTexture(const AtlasRegion& region, std::span<const GpuColor> pixels);
  String PictureName() const;

  int id_ = 0;
  Types type_ = Types::Create;
  Dictionary<Ref<Image>, Ref<AtlasRegion>> regions_;
  List<Ref<AtlasRegion>> spaces_;  // left by removed pictures
  List<HeightPoint> heightMap_;
  List<Cell> bspMap_;
  int bspColumns_ = 0;
  int bspRows_ = 0;
  Dictionary<String, Ref<AtlasRegion>> hintRegions_;
  List<HeightPoint> hintHeightMap_;
  bool change_ = false;
  bool reservedApply_ = false;
  int idleFrames_ = 0;
  AtlasPageTimes times_;
};

}  // namespace velmo
