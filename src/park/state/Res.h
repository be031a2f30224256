#pragma once

#include "park/state/ResourcePackage.h"
#include "park/util/ConstArray.h"
#include "park/util/ResourceId.h"

namespace velmo {
class JarInflater;
class Sprite;
}  // namespace velmo

namespace merrow {

namespace R {

// The geometry of one layer of one frame of a sheet. The default is the empty sprite.
struct Sprite {
  constexpr Sprite() = default;
  // A layer that is absent from its frame has the picture -1 and no extent.
  explicit Sprite(const velmo::Sprite& record);

  // One of Graphics' flip modes.
  static constexpr int ToFlipMode(const Sprite& sprite) {
    return (sprite.ReverseU ? 1 : 0) | (sprite.ReverseV ? 2 : 0);
  }

  bool operator==(const Sprite&) const = default;

  int TexId = 0;  // The picture; negative for a shape.
  int U = 0;      // The cut in that picture.
  int V = 0;
  int W = 0;
  int H = 0;
  int TransX = 0;  // From the sheet's origin.
  int TransY = 0;
  bool ReverseU = false;
  bool ReverseV = false;
};

// The registry of packages: their ids and folders, the loaded packs, and the geometry of all their sheets.
class Res {
 public:
  static constexpr int BUILDING = Ordinal(Pack::BUILDING);
  static constexpr int CHARA = Ordinal(Pack::CHARA);
  static constexpr int CHARAPART = Ordinal(Pack::CHARAPART);
  static constexpr int CHIP = Ordinal(Pack::CHIP);
  static constexpr int COM = Ordinal(Pack::COM);
  static constexpr int CONNECT = Ordinal(Pack::CONNECT);
  static constexpr int EFFECT = Ordinal(Pack::EFFECT);
  static constexpr int EV = Ordinal(Pack::EV);
  static constexpr int FORMEDITOR = Ordinal(Pack::FORMEDITOR);
  static constexpr int FUKIDASHI = Ordinal(Pack::FUKIDASHI);
  static constexpr int GAUGE = Ordinal(Pack::GAUGE);
  static constexpr int ICON = Ordinal(Pack::ICON);
  static constexpr int LANGUAGE = Ordinal(Pack::LANGUAGE);
  static constexpr int LOAD = Ordinal(Pack::LOAD);
  static constexpr int MAP = Ordinal(Pack::MAP);
  static constexpr int MOJI = Ordinal(Pack::MOJI);
  static constexpr int NUM = Ordinal(Pack::NUM);
  static constexpr int SOUND = Ordinal(Pack::SOUND);
  static constexpr int SYSTEM = Ordinal(Pack::SYSTEM);
  static constexpr int UISOZAI = Ordinal(Pack::UISOZAI);
  static constexpr int VEHICLE = Ordinal(Pack::VEHICLE);
  static constexpr int WALL = Ordinal(Pack::WALL);
  static constexpr int WINDOW = Ordinal(Pack::WINDOW);
  static constexpr int GAME = Ordinal(Pack::GAME);
  static constexpr int BUILDING_NIGHT = Ordinal(Pack::BUILDING_NIGHT);
  static constexpr int CHIP_NIGHT = Ordinal(Pack::CHIP_NIGHT);
  static constexpr int VEHICLE_NIGHT = Ordinal(Pack::VEHICLE_NIGHT);
  static constexpr int DEBUG = Ordinal(Pack::DEBUG);
  static constexpr int THUMBNAIL = Ordinal(Pack::THUMBNAIL);
  static constexpr int BUILDING_SPRING = Ordinal(Pack::BUILDING_SPRING);
  static constexpr int BUILDING_SUMMER = Ordinal(Pack::BUILDING_SUMMER);
  static constexpr int BUILDING_AUTUMN = Ordinal(Pack::BUILDING_AUTUMN);
  static constexpr int BUILDING_WINTER = Ordinal(Pack::BUILDING_WINTER);
  static constexpr int CHIP_SPRING = Ordinal(Pack::CHIP_SPRING);
  static constexpr int CHIP_SUMMER = Ordinal(Pack::CHIP_SUMMER);
  static constexpr int CHIP_AUTUMN = Ordinal(Pack::CHIP_AUTUMN);
  static constexpr int CHIP_WINTER = Ordinal(Pack::CHIP_WINTER);
  static constexpr int SNS = Ordinal(Pack::SNS);
  static constexpr int XLS = Ordinal(Pack::XLS);
  static constexpr int IMAGE_ATLAS = Ordinal(Pack::IMAGE_ATLAS);
  static constexpr int APPQUIZ = Ordinal(Pack::APPQUIZ);
  // APPQUIZ has no slot.
  static constexpr int ALL_SIZE = kPackageSlotCount;

  static inline const ConstArray<String, ALL_SIZE + 1> FOLDER_LIST = {u"building",
                                                                      u"chara",
                                                                      u"charapart",
                                                                      u"chip",
                                                                      u"com",
                                                                      u"connect",
                                                                      u"effect",
                                                                      u"ev",
                                                                      u"formEditor",
                                                                      u"fukidashi",
                                                                      u"gauge",
                                                                      u"icon",
                                                                      u"language",
                                                                      u"load",
                                                                      u"map",
                                                                      u"moji",
                                                                      u"num",
                                                                      u"sound",
                                                                      u"system",
                                                                      u"uisozai",
                                                                      u"vehicle",
                                                                      u"wall",
                                                                      u"window",
                                                                      u"game",
                                                                      u"building_night",
                                                                      u"chip_night",
                                                                      u"vehicle_night",
                                                                      u"debug",
                                                                      u"thumbnail",
                                                                      u"building_spring",
                                                                      u"building_summer",
                                                                      u"building_autumn",
                                                                      u"building_winter",
                                                                      u"chip_spring",
                                                                      u"chip_summer",
                                                                      u"chip_autumn",
                                                                      u"chip_winter",
                                                                      u"sns",
                                                                      u"xls",
                                                                      u"image_atlas",
                                                                      u"appquiz"};

  // The packages that the boot loads before and after the master tables, in order.
  static constexpr ConstArray<int, 12> kScreenPacks = {FORMEDITOR, COM,  GAME,    EFFECT, EV,  GAUGE,
                                                       ICON,       MOJI, UISOZAI, WINDOW, NUM, SOUND};
  static constexpr ConstArray<int, 21> kParkPacks = {FUKIDASHI,
                                                     CHARA,
                                                     CHARAPART,
                                                     CHIP,
                                                     CHIP_SPRING,
                                                     CHIP_SUMMER,
                                                     CHIP_AUTUMN,
                                                     CHIP_WINTER,
                                                     CHIP_NIGHT,
                                                     BUILDING,
                                                     BUILDING_SPRING,
                                                     BUILDING_SUMMER,
                                                     BUILDING_AUTUMN,
                                                     BUILDING_WINTER,
                                                     BUILDING_NIGHT,
                                                     VEHICLE,
                                                     VEHICLE_NIGHT,
                                                     WALL,
                                                     THUMBNAIL,
                                                     SNS,
                                                     DEBUG};

  struct AtlasSetting {
    int id;
    int width;
    int height;
  };
  static constexpr ConstArray<AtlasSetting, 14> ImageAtlasSettings = {{{0, 2048, 2048},
                                                                       {1, 1024, 1024},
                                                                       {2, 1024, 1024},
                                                                       {3, 1024, 1024},
                                                                       {4, 1024, 1024},
                                                                       {5, 1024, 1024},
                                                                       {6, 256, 256},
                                                                       {7, 256, 256},
                                                                       {8, 256, 256},
                                                                       {9, 256, 256},
                                                                       {10, 1024, 1024},
                                                                       {11, 512, 512},
                                                                       {12, 1024, 1024},
                                                                       {13, 256, 256}}};

  Res() = delete;

  // The loaded pack of each package id; null while it is not loaded.
  static Array<Ref<ResourceManager>>& Resources() { return PackageSlots(); }
  static Ref<JarInflater> CreateJarInflater(int resId);

  // Takes down the geometry of the packs that are loaded now. Nothing may read it meanwhile.
  static void Init();
  static void Dispose();

  // These never fail: what is unknown has no frames and the empty sprite. A seasonal package answers as its base.
  static int GetMaxFrame(int resId, int sebId);
  // Whether the package exists and, when it was loaded at the last Init, has the sheet.
  static bool CanHaveSheet(int resId, int sebId);
  // Whether the package has the picture; a package without pictures loaded, as in a run without them, cannot tell.
  static bool CanHaveImage(int resId, int imgId);
  static const Sprite& GetSprite(int resId, int sebId, int frame, int layer);

  // The base package or one of its seasons, but not its night.
  static constexpr bool IsChip(int resId) { return resId == CHIP || (resId >= CHIP_SPRING && resId <= CHIP_WINTER); }
  static constexpr bool IsBuilding(int resId) {
    return resId == BUILDING || (resId >= BUILDING_SPRING && resId <= BUILDING_WINTER);
  }
  // The package whose sheets place a package's pictures: a season's pack has only pictures, and its sheets are those
  // of its base pack.
  static constexpr int GetSheetResourceId(int resId) {
    return IsChip(resId) ? CHIP : IsBuilding(resId) ? BUILDING : resId;
  }
  // -1 for a package without night pictures.
  static constexpr int GetNightResourceId(int resId) {
    return IsBuilding(resId) ? BUILDING_NIGHT : IsChip(resId) ? CHIP_NIGHT : resId == VEHICLE ? VEHICLE_NIGHT : -1;
  }
};

}  // namespace R

// One picture or sheet by its typed id: `Res::GetImage(R::Window::IMG_BUTTON_00)`. Each answers null while the package
// is not loaded, and throws for an index beyond it.
class Res {
 public:
  static const Ref<ResourceManager>& GetResManager(Pack pack) { return R::PackageAt(Ordinal(pack)); }
  static Ref<Image> GetImage(ImgId id) {
    return GetResManager(id.pack) ? R::PackageImage(Ordinal(id.pack), id.index) : nullptr;
  }
  static Ref<Seb> GetSeb(SebId id) {
    return GetResManager(id.pack) ? R::PackageSheet(Ordinal(id.pack), id.index) : nullptr;
  }
};

}  // namespace merrow
