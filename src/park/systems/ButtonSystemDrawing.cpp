#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <utility>

#include "R/Com.h"
#include "R/Game.h"
#include "R/Icon.h"
#include "R/Num.h"
#include "framework/app/TouchOption.h"
#include "framework/data/Graph.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Matrix.h"
#include "framework/graphics/ResourceManager.h"
#include "framework/graphics/Seb.h"
#include "framework/graphics/SebData.h"
#include "framework/text/ScopedMatrix.h"
#include "framework/text/TextLayout.h"
#include "park/components/AttractionComponent.h"
#include "park/components/ChipComponent.h"
#include "park/components/ZoneComponent.h"
#include "park/state/AppData.h"
#include "park/state/ParkHost.h"
#include "park/state/Res.h"
#include "park/systems/AttractionSystem.h"
#include "park/systems/ButtonSystem.h"
#include "park/systems/PopupSystem.h"
#include "park/tables/ChipData.h"
#include "park/tables/Data.h"
#include "park/tables/FacilityData.h"
#include "park/tables/ResearchData.h"
#include "park/util/Define.h"
#include "park/util/Easing.h"
#include "park/util/Format.h"
#include "park/util/ResourceManagerExtension.h"
#include "park/world/Camera.h"
#include "park/world/EntityManager.h"
#include "park/world/Map.h"
#include "park/world/MapChip.h"
#include "park/world/ScopedDrawing.h"
#include "park/world/Time.h"
#include "park/world/World.h"

namespace merrow {
namespace {

constexpr int kPitch = ButtonSystem::BUTTON_WIDTH + ButtonSystem::BUTTON_MARGIN;
// Above the bottom of the view.
constexpr int kRowHeight = 81;
constexpr int kNameBoxHeight = 14;
// Between the name and the marker over it, and between the name and the NEW badges over the row under it.
constexpr int kNameGap = 2;
// Where a button's NEW badge hangs from, below the middle of the button's top edge.
constexpr Point kBadgeOffset{0, 3};

// How far the name's middle stands over the foot of the view: as low as it may while it keeps clear of the NEW badges
// over the row at rest, so that it reads as the row's and a badge never touches it.
int NameHeight() {
  const int badgeTop = kBadgeOffset.Y + R::Com::NewBalloon()->GetBRect().Y;
  return kRowHeight - badgeTop + kNameGap + (kNameBoxHeight - kNameBoxHeight / 2);
}

std::optional<Matrix> ScaleAbout(float scale, float x, float y) {
  return scale == 1 ? std::nullopt : std::optional(Matrix::Scale(scale, scale, x, y));
}

int Sized(int length, int size) { return length * size / 100; }

// At `size` percent of its own size, as the button is.
void DrawLabel(Graphics& g, int buttonId, int x, int y, int size) {
  constexpr int kFontSize = 7;
  const Rect box{Sized(-16, size), Sized(19, size), Sized(32, size), Sized(13, size)};
  // Thai labels sit this much higher.
  constexpr int kThaiLift = 2;
  // In German, French and Thai the time skip's label is one line in a larger type.
  constexpr int kSkipTimeFontSize = 13, kSkipTimeThaiFontSize = 11;
  constexpr Point kSkipTimeLabel{7, 31};
  // Two lines of English lie on a faint shade.
  constexpr int kTwoLineShadeAlpha = 64;

  const String label = LT(Define::BUILD_BUTTON_TEXTS[buttonId]);
  const int lift = Sized(TH() ? kThaiLift : 0, size);
  if (buttonId == ButtonSystem::BUTTON_ID_SKIP_TIME && (DE() || FR() || TH())) {
    const ScopedFontSize font(g, Sized(TH() ? kSkipTimeThaiFontSize : kSkipTimeFontSize, size));
    return g.DrawString(label, x + Sized(kSkipTimeLabel.X, size), y + Sized(kSkipTimeLabel.Y, size) - lift,
                        Graphics::kCentered, Graphics::WHITE);
  }

  if (En() && label.Contains(u"<br>")) {
    g.FillRect(x - Sized(ButtonSystem::EN_BUTTON_TEXT_X, size), y + Sized(ButtonSystem::EN_BUTTON_TEXT_Y, size),
               Sized(ButtonSystem::EN_BUTTON_TEXT_W, size), Sized(ButtonSystem::EN_BUTTON_TEXT_H, size),
               Graphics::GetColorOfRGB(0, 0, 0, kTwoLineShadeAlpha));
  }
  const ScopedFontSize font(g, Sized(kFontSize, size));
  TextLayout::Draw(g, label, x + box.X, y + box.Y - lift, box.Width, box.Height, Graphics::WHITE, 0,
                   Graphics::ANCHOR_CENTER | Graphics::ANCHOR_BOTTOM, false);
}

// Where the map's marker stands on the screen, on the cell under the cursor.
Rect MarkerArea(const Camera& camera) {
  const PointF center = MapChip::ToSnappedIsometricViewCenter(camera.Cursor());
  const Rect frame = R::Game::SelectFrame()->GetBRect();
  const Point from = camera.ToScreenPosition(center + PointF(frame.X, frame.Y));
  const Point to = camera.ToScreenPosition(center + PointF(frame.Right(), frame.Bottom()));
  return Rect(from.X, from.Y, to.X - from.X, to.Y - from.Y);
}

// Where the boards of points and the sold-out marks over the buildings stand on the screen.
List<Rect> BadgeAreas(World& world) {
  List<Rect> areas;
  const Camera& camera = world.GetCamera();
  for (const Entity* building : world.GetEntityManager().PeekEntities(EntityType::Building)) {
    if (!ChipComponent::MayShowBadge(*building)) continue;
    const auto* chip = building->GetComponent<ChipComponent>();
    const std::optional<RectangleF> badge = chip ? chip->BadgeArea() : std::nullopt;
    if (!badge) continue;
    const Point from = camera.ToScreenPosition(PointF(badge->left, badge->top));
    const Point to = camera.ToScreenPosition(PointF(badge->right, badge->bottom));
    areas.Add(Rect(from.X, from.Y, to.X - from.X, to.Y - from.Y));
  }
  return areas;
}

bool Meet(const Rect& a, const Rect& b) {
  return a.Left() < b.Right() && b.Left() < a.Right() && a.Top() < b.Bottom() && b.Top() < a.Bottom();
}

Rect Moved(Rect area, const Point& by) {
  area.X += by.X;
  area.Y += by.Y;
  return area;
}

// The first of the notices at the top left that the box comes within kNameGap of, or null.
const Rect* NoticeMet(const Rect& box, const List<Rect>& notices) {
  const auto met = std::ranges::find_if(notices, [&](const Rect& notice) {
    const Rect withGap(notice.X - kNameGap, notice.Y - kNameGap, notice.Width + 2 * kNameGap,
                       notice.Height + 2 * kNameGap);
    return Meet(withGap, box);
  });
  return met == notices.end() ? nullptr : &*met;
}

Rect OnScreen(const Camera& camera, const RectangleF& onMap) {
  const Point from = camera.ToScreenPosition(PointF(onMap.left, onMap.top));
  const Point to = camera.ToScreenPosition(PointF(onMap.right, onMap.bottom));
  return Rect(from.X, from.Y, to.X - from.X, to.Y - from.Y);
}

// A diamond of ground on the screen, from its top corner round by the right, as bands across it from top to bottom,
// each as wide as the diamond within it: a name beside a ride's corner meets its ground only where the ground is.
List<Rect> GroundInBands(const Point& top, const Point& right, const Point& bottom, const Point& left) {
  constexpr int kBands = 8;
  // Where the diamond's left and right edges cross the line at y.
  const auto across = [&](int y) {
    const auto along = [y](const Point& from, const Point& to) {
      return to.Y == from.Y ? from.X : from.X + (to.X - from.X) * (y - from.Y) / (to.Y - from.Y);
    };
    const int leftEdge = y <= left.Y ? along(top, left) : along(left, bottom);
    const int rightEdge = y <= right.Y ? along(top, right) : along(right, bottom);
    return std::pair{leftEdge, rightEdge};
  };
  List<Rect> bands;
  const int height = bottom.Y - top.Y;
  if (height <= 0) return bands;
  for (int band = 0; band < kBands; ++band) {
    const int from = top.Y + height * band / kBands, to = top.Y + height * (band + 1) / kBands;
    auto [x0, x1] = across(from);
    const auto [lower0, lower1] = across(to);
    x0 = std::min(x0, lower0);
    x1 = std::max(x1, lower1);
    // The corners at the sides lie inside a band, where the diamond is widest.
    if (from < left.Y && left.Y < to) x0 = std::min(x0, left.X);
    if (from < right.Y && right.Y < to) x1 = std::max(x1, right.X);
    bands.Add(Rect(x0, from, x1 - x0, to - from));
  }
  return bands;
}

// What the rides, stalls, zones and other facilities show of themselves on the screen: a ride's ground and the pictures
// of its pieces, a zone's pieces, and the pictures of the others. What stands on the `picked` cell is its own, and its
// row and name may stand over it; of the others, only those that reach into `column` count.
struct Picture {
  Rect area;
  int foot = 0;  // The lowest that the thing it belongs to reaches, on the screen.
};
struct Pictures {
  List<Rect> own;
  List<Picture> others;
};

Pictures PicturesIn(World& world, const Rect& column, const Location& picked) {
  Pictures pictures;
  const Camera& camera = world.GetCamera();
  const AttractionSystem& attractions = world.GetSystem<AttractionSystem>();
  const AttractionComponent* pickedRide = attractions.TryFindByLocation(picked);
  const auto add = [&](bool isOwn, const Rect& area, int foot) {
    if (isOwn) {
      pictures.own.Add(area);
    } else if (Meet(area, column)) {
      pictures.others.Add(Picture{area, foot});
    }
  };
  for (const Entity* ride : world.GetEntityManager().PeekEntities(EntityType::Attraction)) {
    const auto* attraction = ride->GetComponent<AttractionComponent>();
    if (!attraction) continue;
    const Rect cells = attraction->GetRect();
    const Point top = camera.ToScreenPosition(MapChip::ToIsometricView(Location(cells.X, cells.Y)));
    const Point right = camera.ToScreenPosition(MapChip::ToIsometricView(Location(cells.Right(), cells.Y)));
    const Point bottom = camera.ToScreenPosition(MapChip::ToIsometricView(Location(cells.Right(), cells.Bottom())));
    const Point left = camera.ToScreenPosition(MapChip::ToIsometricView(Location(cells.X, cells.Bottom())));
    for (const Rect& band : GroundInBands(top, right, bottom, left)) add(attraction == pickedRide, band, bottom.Y);
  }
  for (const Entity* building : world.GetEntityManager().PeekEntities(EntityType::Building)) {
    const auto* chip = building->GetComponent<ChipComponent>();
    if (!chip) continue;
    const AttractionComponent* ride = attractions.TryFindByLocation(chip->GetLocation());
    const bool isOwn =
        (chip->GetLocation().Xi == picked.Xi && chip->GetLocation().Yi == picked.Yi) || (ride && ride == pickedRide);
    if (!ride && !isOwn && !chip->GetChipData().GetFacilityData()) continue;
    const std::optional<RectangleF> drawn = chip->PictureArea();
    if (!drawn || (!isOwn && !Meet(OnScreen(camera, *drawn), column))) continue;
    if (const std::optional<RectangleF> shown = chip->ShownPictureArea()) {
      const Rect area = OnScreen(camera, *shown);
      add(isOwn, area, area.Bottom());
    }
  }
  // A zone's floor, walls and entrances, but that of a zone that the cell lies in, which its row does not name apart.
  for (const Entity* entity : world.GetEntityManager().PeekEntities(EntityType::Zone)) {
    const auto* zone = entity->GetComponent<ZoneComponent>();
    if (!zone || zone->Contains(picked, true)) continue;
    for (const Location& cell : zone->EnumerateLocations()) {
      const Entity* piece = world.GetMap().GetMapChip(ChipCategory::Zone, cell);
      const auto* chip = piece ? piece->GetComponent<ChipComponent>() : nullptr;
      if (const std::optional<RectangleF> shown = chip ? chip->ShownPictureArea() : std::nullopt) {
        const Rect area = OnScreen(camera, *shown);
        add(false, area, area.Bottom());
      }
    }
  }
  return pictures;
}

}  // namespace

// The facility's name and level, and what the season does for it, in a box centred where `place` puts a box of its
// size.
struct ButtonSystem::NameBox {
  static constexpr int kFontSize = 8, kMargin = 5, kBonusGap = 10, kHeight = kNameBoxHeight;

  // Measured with `g` in the name's type, kFontSize, which the caller sets. None for a facility with no name.
  static std::optional<NameBox> LayOut(Graphics& g, const ChipData& chip,
                                       const std::function<Point(const Size&)>& place) {
    const FacilityData* facility = chip.GetFacilityData();
    if (!facility || chip.Name().IsNullOrEmpty()) return std::nullopt;
    NameBox name;
    name.text = chip.GetResearchData() ? Concat(chip.Name(), u" ", LT(u"Lv.<0>", chip.Level())) : chip.Name();
    name.season = AppData::GetInstance().GetSeason();
    name.bonus = facility->GetSeasonPopularityBonusRelativeRate(name.season);
    name.bonusText = name.bonus > 0 ? Concat(u"+", name.bonus) : Concat(name.bonus);
    name.iconOffset = kMargin + g.StringWidth(name.text) + kBonusGap;
    name.bonusOffset = name.iconOffset + R::Icon::Ico16x16Season00()->GetBRect().Width + kMargin;
    const int bonusWidth =
        AppData::GetNumImageWidth(name.bonusText, R::Res::NUM, R::Num::SEB_NUM_10X10_SEASON_BONUS, 100, 0);
    const int width = (name.bonus == 0 ? name.iconOffset - kBonusGap : name.bonusOffset + bonusWidth) + kMargin;
    const Point center = place(Size(width, kHeight));
    name.box = Rect(center.X - width / 2, center.Y - kHeight / 2, width, kHeight);
    name.middle = center.Y;
    return name;
  }

  void MoveBy(const Point& shift) {
    box = Moved(box, shift);
    middle += shift.Y;
  }

  void Draw(Graphics& g) const {
    // The plate stands over the park, where guests walk by under it. At half strength their hair and outlines showed
    // across the letters, as if they were drawn over the name, and even faintly a hat passing under it read as part of
    // the plate: it is solid, as the buttons under it are, so that the name reads whole over whatever passes.
    constexpr int kShadeAlpha = 255;
    constexpr int kLeftMiddle = Graphics::ANCHOR_LEFT | Graphics::ANCHOR_MIDDLE;
    g.FillRect(box.X, box.Y, box.Width, box.Height, Graphics::GetColorOfRGB(0, 0, 0, kShadeAlpha));
    g.DrawString(text, box.X + kMargin, middle, kLeftMiddle, Graphics::WHITE);
    if (bonus == 0) return;
    R::Icon::Ico16x16Season00()->DrawAnchor(g, box.X + iconOffset, middle, season, kLeftMiddle);
    ResourceManagerExtension::DrawNum(*R::Num::Res(), g, bonusText, box.X + bonusOffset, middle,
                                      R::Num::SEB_NUM_10X10_SEASON_BONUS, R::Num::IMG_NUM_10X10_W, kLeftMiddle);
  }

  Rect box;
  int middle = 0;
  String text, bonusText;
  int season = 0, bonus = 0, iconOffset = 0, bonusOffset = 0;
};

std::optional<ButtonSystem::RowPlace> ButtonSystem::Place() const {
  constexpr int kSlide = 20, kSlideSteps = 5;
  if (!Apdat().IsTopFormGame() || !IsRowShown()) return std::nullopt;
  const Size view = ParkHost::Current().ParkViewSize();
  const Point rest((view.Width + BUTTON_MARGIN - buttonParams_.Count() * kPitch) / 2 + BUTTON_WIDTH / 2,
                   view.Height - kRowHeight - rowLift_);
  return RowPlace{{rest.X, rest.Y + Graph::Easing(kSlide, 0, kSlideSteps, buttonEasingFrame_, 80)}, rest};
}

// Where the name has risen over the marker near the top of the view, a notice that comes in at the top left meanwhile
// would stand over it. It keeps to its row: it goes under the row where that is clear of the notices, the marker and
// the boards over the buildings, within the open part of the view. Only where neither side of the row is clear does
// it step aside, and only while the notices are there.
std::optional<ButtonSystem::NameBox> ButtonSystem::LayOutName(Graphics& g) const {
  std::optional<NameBox> name = LayOutName(g, Point(), rowLift_);
  const PopupSystem* popups = GetWorld().GetExistingSystem<PopupSystem>();
  if (!name || !popups) return name;
  const List<Rect> notices = popups->CoveredAreas();
  if (!NoticeMet(name->box, notices)) return name;
  const Rect open = ParkHost::Current().OpenMapArea();
  if (const std::optional<RowPlace> place = Place()) {
    const Point under(0, RowAtRest(*place).Bottom() + kNameGap - name->box.Top());
    const Rect there = Moved(name->box, under);
    const List<Rect> badges = BadgeAreas(GetWorld());
    const bool isClear = !NoticeMet(there, notices) && there.Bottom() <= open.Bottom() &&
                         !Meet(there, MarkerArea(GetWorld().GetCamera())) &&
                         !badges.Any([&](const Rect& badge) { return Meet(there, badge); });
    if (isClear) {
      name->MoveBy(under);
      return name;
    }
  }
  name->MoveBy(NameShiftClearOf(name->box, notices, open));
  return name;
}

Point ButtonSystem::NameShiftClearOf(const Rect& name, const List<Rect>& notices, const Rect& open) {
  // Past each notice that it meets on its way, right or down, until it meets none.
  const auto away = [&](bool right) {
    Point shift;
    for (int step = 0; step < notices.Count(); ++step) {
      const Rect* met = NoticeMet(Moved(name, shift), notices);
      if (!met) break;
      if (right)
        shift.X = met->Right() + kNameGap - name.Left();
      else
        shift.Y = met->Bottom() + kNameGap - name.Top();
    }
    return shift;
  };
  if (!NoticeMet(name, notices)) return {};
  const Point aside = away(true);
  const Rect besideThem = Moved(name, aside);
  return !NoticeMet(besideThem, notices) && besideThem.Right() <= open.Right() ? aside : away(false);
}

std::optional<ButtonSystem::NameBox> ButtonSystem::LayOutName(Graphics& g, const Point& shift, int lift) const {
  const ChipData* chip = buttonParams_.IsEmpty() ? nullptr : Data::Chip.Find(buttonParams_.First().ChipDataId);
  if (!chip) return std::nullopt;
  const Size view = ParkHost::Current().ParkViewSize();
  const Rect marker = Moved(MarkerArea(GetWorld().GetCamera()), shift);
  List<Rect> badges = BadgeAreas(GetWorld());
  for (Rect& badge : badges) badge = Moved(badge, shift);
  const ScopedFontSize font(g, NameBox::kFontSize);
  return NameBox::LayOut(g, *chip, [&](const Size& size) { return NamePlace(view, size, marker, badges, lift); });
}

Rect ButtonSystem::RowAtRest(const RowPlace& place) const {
  const Rect button = Enclose(DrawnArea(place.rest.X, place.rest.Y), FaceArea(place.rest.X, place.rest.Y));
  Rect row(button.X, button.Y, buttonParams_.Count() * kPitch, button.Height);
  if (!buttonParams_.Any([&](const ButtonParam& param) { return ShouldDrawNew(param.ButtonId); })) return row;
  const int badgeTop = place.rest.Y + kBadgeOffset.Y + R::Com::NewBalloon()->GetBRect().Y;
  return Enclose(row, Rect(row.X, badgeTop, row.Width, row.Y - badgeTop));
}

void ButtonSystem::ClearThePickedCell(Graphics& g) {
  // The steps of the rise, in pixels of the view, and the room left between the marker and what covers the top.
  constexpr int kRiseStep = 2, kRoomUnderTheTop = 4, kRoundingOfTheGlide = 2;
  const std::optional<Location> picked = std::exchange(pickedToClear_, std::nullopt);
  Camera& camera = GetWorld().GetCamera();
  const std::optional<RowPlace> place = Place();
  if (!picked || !place || !camera.IsGliding()) return;
  const std::optional<NameBox> name = LayOutName(g);
  const Rect row = RowAtRest(*place);
  const Size view = ParkHost::Current().ParkViewSize();
  const PointF cell = MapChip::ToIsometricViewCenter(*picked);
  const Point now = camera.ToScreenPosition(cell);
  const Point home = PickedCellPlace(view, camera.ToScreenUnits(MapChip::Step.Y));
  const Rect marker = MarkerArea(camera);
  const int openTop = ParkHost::Current().OpenMapArea().Top() + kRoomUnderTheTop;
  const int most = home.Y - (now.Y - marker.Top()) - openTop;

  // Where the map will stand once it has glided, as near as the edge of the map lets it bring the cell to its place.
  const Point settled = camera.GlideShift(cell, home);
  // What stands on the cell, and any other facility whose picture a name or a row that stands over the cell's column
  // can meet, as the map moves. The column is the one down the middle of the view once the map has glided, where the
  // pictures stand now: a cell picked aside glides sideways, and brings beside it what stood under the row then.
  const int halfWidth = std::max(row.Width, name ? name->box.Width : 0) / 2;
  const Rect column(view.Width / 2 - halfWidth - settled.X, now.Y - view.Height, 2 * halfWidth, 2 * view.Height);
  const Pictures pictures = PicturesIn(GetWorld(), column, *picked);
  // With the map moved by `shift` on the screen, and the row and its name `lift` over their place at the foot.
  const auto meetsAnother = [&](const Rect& area, const Point& shift) {
    return std::ranges::any_of(pictures.others,
                               [&](const Picture& picture) { return Meet(Moved(picture.area, shift), area); });
  };
  const auto topOfTheRow = [&](const Point& shift, int lift) {
    const std::optional<NameBox> moved = LayOutName(g, shift, lift);
    return moved ? std::min(moved->box.Top(), row.Top() - lift) : row.Top() - lift;
  };
  // The notices at the top left stand where they are on the screen, as the bars do: a name under one would have to
  // step away from its row.
  const PopupSystem* popups = GetWorld().GetExistingSystem<PopupSystem>();
  const List<Rect> notices = popups ? popups->CoveredAreas() : List<Rect>();
  const auto isClear = [&](const Point& shift, int lift) {
    const std::optional<NameBox> moved = LayOutName(g, shift, lift);
    const Rect rowThere = Moved(row, Point(0, -lift));
    return !meetsAnother(rowThere, shift) && !NoticeMet(rowThere, notices) &&
           !(moved && (meetsAnother(moved->box, shift) || NoticeMet(moved->box, notices)));
  };

  // Just under the cell, `lift` over the foot of the view, with nothing between the marker and them.
  const auto isClearUnder = [&](const Point& shift, int lift) {
    const int markerFoot = Moved(marker, shift).Bottom();
    const int top = topOfTheRow(shift, lift);
    const Rect between(column.X, markerFoot, column.Width, top - markerFoot);
    return top >= markerFoot && isClear(shift, lift) && (between.Height <= 0 || !meetsAnother(between, shift));
  };
  // Just over what stands on the cell, and `higher` over that, in the open part of the view, with nothing that stands
  // behind the cell between them and it.
  const auto ownTopAt = [&](const Point& shift) {
    int top = Moved(marker, shift).Top();
    for (const Rect& own : pictures.own) top = std::min(top, Moved(own, shift).Top());
    return top;
  };
  const auto overAt = [&](const Point& shift) { return row.Bottom() - (ownTopAt(shift) - kNameGap); };
  const auto isClearOver = [&](const Point& shift, int higher) {
    const int lift = overAt(shift) + higher, ownTop = ownTopAt(shift);
    const int markerFoot = Moved(marker, shift).Bottom();
    const Rect gap(column.X, row.Bottom() - lift, column.Width, ownTop - (row.Bottom() - lift));
    const bool behindBetween = std::ranges::any_of(pictures.others, [&](const Picture& picture) {
      return picture.foot + shift.Y <= markerFoot && Meet(Moved(picture.area, shift), gap);
    });
    return topOfTheRow(shift, lift) >= openTop && isClear(shift, lift) && !behindBetween;
  };
  // The map's shift that brings the cell `down` under its place (over it, where negative), and whether the edge of the
  // map lets it come there.
  const auto shiftedShift = [&](int down) { return camera.GlideShift(cell, home + Point(0, down)); };
  const auto isShifted = [&](int down) {
    return std::abs(now.Y + shiftedShift(down).Y - (home.Y + down)) <= kRoundingOfTheGlide;
  };
  const auto glideShifted = [&](int down) {
    pickedCellRise_ = -down;
    camera.GlideTo(cell, home + Point(0, down));
  };

  // At the foot of the view, or as much higher as the cell falls short of its place there. A pixel or two short is only
  // the rounding of the glide.
  const int shortOfHome = home.Y - (now.Y + settled.Y);
  const int under = shortOfHome > kRoundingOfTheGlide ? shortOfHome : 0;
  if (isClearUnder(settled, under)) {
    rowLift_ = under;
    return;
  }
  // Else just over what stands on the cell, or a little higher to clear a facility that rises beside it.
  const int over = overAt(settled);
  const int farthestOver = camera.ToScreenUnits(2 * MapChip::Step.Y);
  if (over > 0) {
    const auto clearOver = [&](int higher) { return isClearOver(settled, higher); };
    if (const std::optional<int> higher = RiseToClear(farthestOver, kRiseStep, clearOver)) {
      rowLift_ = over + *higher;
      return;
    }
  }
  // Else at the foot of the view, the cell as much higher as clears them with nothing between: a facility in front of
  // the cell that the rise brought over them would stand between the cell and its row, which would read as its own.
  const auto risenClear = [&](int rise) { return isShifted(-rise) && isClearUnder(shiftedShift(-rise), 0); };
  if (const std::optional<int> rise = RiseToClear(most, kRiseStep, risenClear)) {
    if (*rise != 0) glideShifted(-*rise);
    return;
  }
  // Else just over what stands on the cell, the cell as much lower as brings them under the top of the view, as long as
  // its marker stays in the open part of the view: in a wide view, over a cell in the middle, they would reach up
  // under what covers its top.
  const int lowest = ParkHost::Current().OpenMapArea().Bottom() - Moved(marker, settled).Bottom();
  const auto loweredClear = [&](int down) {
    return isShifted(down) && overAt(shiftedShift(down)) > 0 && isClearOver(shiftedShift(down), 0);
  };
  if (const std::optional<int> down = RiseToClear(lowest, kRiseStep, loweredClear)) {
    rowLift_ = overAt(shiftedShift(*down));
    glideShifted(*down);
    return;
  }

  const Rect markerThere = Moved(marker, settled);
  // Hemmed in, where no place is clear: the cell stays where the glide brings it, and the name and the row stand
  // next to it, just under it or just over it, where they hide the least of the facilities around, of the places that
  // keep them in the open part of the view and off the marker on the cell. The first wins a tie, as the first clear
  // place would.
  const auto hiddenBy = [&](const Rect& area) {
    int64_t hidden = 0;
    for (const Picture& picture : pictures.others) hidden += area.SharedArea(Moved(picture.area, settled));
    return hidden;
  };
  std::optional<std::pair<int, int64_t>> leastHidden;  // The lift, and what it hides.
  const auto consider = [&](int lift) {
    const Rect rowThere = Moved(row, Point(0, -lift));
    const std::optional<NameBox> moved = LayOutName(g, settled, lift);
    if (topOfTheRow(settled, lift) < openTop || Meet(rowThere, markerThere) ||
        (moved && Meet(moved->box, markerThere))) {
      return;
    }
    const int64_t hidden = hiddenBy(rowThere) + (moved ? hiddenBy(moved->box) : 0);
    if (!leastHidden || hidden < leastHidden->second) leastHidden = std::pair(lift, hidden);
  };
  if (topOfTheRow(settled, under) >= markerThere.Bottom()) consider(under);
  for (int higher = 0; over > 0 && higher <= farthestOver; higher += kRiseStep) consider(over + higher);
  if (leastHidden) rowLift_ = leastHidden->first;
}

std::optional<int> ButtonSystem::RiseToClear(int most, int step, const std::function<bool(int)>& isClear) {
  for (int rise = 0; rise <= most; rise += step) {
    if (isClear(rise)) return rise;
  }
  return std::nullopt;
}

List<Rect> ButtonSystem::CoveredAreas(Graphics& g) const {
  List<Rect> areas;
  const std::optional<RowPlace> place = Place();
  if (!place) return areas;
  // The faces hang lower than the labels' boxes under their middles.
  const auto row = [&](const Point& first) {
    const Rect button = Enclose(DrawnArea(first.X, first.Y), FaceArea(first.X, first.Y));
    return Rect(button.X, button.Y, buttonParams_.Count() * kPitch, button.Height);
  };
  areas.Add(Enclose(row(place->first), row(place->rest)));
  if (const std::optional<NameBox> name = LayOutName(g)) areas.Add(name->box);
  return areas;
}

void ButtonSystem::OnDraw(Graphics& g) {
  constexpr int kPopSteps = 7, kBlinkSteps = 10;
  // The tickets left for featuring a ride end against the top right of the Feature button's face, inside it, and grow
  // to the left: the focus frame round the button beside it breathes out to three pixels short of this face's edge.
  constexpr Point kTicketsCorner{15, 1};
  drawnAreas_.Clear();
  ClearThePickedCell(g);
  const std::optional<RowPlace> place = Place();
  if (!place) return;

  const float scale = Easing::BackOut(0.0f, 1.0f, kPopSteps, buttonEasingFrame_);
  const int y = place->first.Y;
  int x = place->first.X;
  const Rect first = DrawnArea(x, y);
  drawnAreas_.Add(Rect(first.X, first.Y, buttonParams_.Count() * kPitch, first.Height));
  for (const ButtonParam& param : OrderedButtons()) {
    DrawButton(g, param, x, y, param.Enabled, scale);
    if (param.ButtonId == BUTTON_ID_RECOMMENDED) {
      ResourceManagerExtension::DrawNum(*R::Num::Res(), g, LT(u"x<0>", Apdat().GetRecommendTicket()),
                                        x + kTicketsCorner.X, y + kTicketsCorner.Y, R::Num::SEB_NUM_8X10,
                                        R::Num::IMG_NUM_8X10_W, Graphics::ANCHOR_RIGHT | Graphics::ANCHOR_TOP);
    }
    if (ShouldDrawNew(param.ButtonId)) {
      R::Com::NewBalloon()->Draw(g, x + kBadgeOffset.X, y + kBadgeOffset.Y, Time::FrameCount() / kBlinkSteps % 2);
    }
    x += kPitch;
  }
  if (const std::optional<NameBox> name = LayOutName(g)) {
    const ScopedFontSize font(g, NameBox::kFontSize);
    name->Draw(g);
    drawnAreas_.Add(name->box);
  }
}

// Over the row; or, where that would hide the marker on the cell that it names or a board or mark over a building, just
// over the highest of them that it would meet there, and so on up; or under the marker when there is no room for that
// up to the top of the view.
Point ButtonSystem::NamePlace(const Size& view, const Size& box, const Rect& marker, const List<Rect>& badges,
                              int lift) {
  constexpr int kGap = kNameGap;
  const Point over(view.Width / 2, view.Height - NameHeight() - lift);
  const auto at = [&](int middle) { return Rect(over.X - box.Width / 2, middle - box.Height / 2, box.Width, box.Height); };
  // The top of the highest of the marker and the badges that a name there would meet.
  const auto highestMet = [&](int middle) {
    std::optional<int> top;
    const auto meet = [&](const Rect& area) {
      if (Meet(at(middle), area)) top = std::min(top.value_or(area.Top()), area.Top());
    };
    meet(marker);
    for (const Rect& badge : badges) meet(badge);
    return top;
  };
  for (int middle = over.Y; middle - box.Height / 2 >= 0;) {
    const std::optional<int> top = highestMet(middle);
    if (!top) return {over.X, middle};
    middle = *top - kGap - (box.Height - box.Height / 2);
  }
  return {over.X, marker.Bottom() + kGap + box.Height / 2};
}

// In the middle of the view, over the row and its name at the view's foot. In a view so tall that the name would stand
// far below the cell there, as a portrait window is, the cell comes lower, to stand no farther over the name than that,
// so that the name and the row still read as the cell's.
Point ButtonSystem::PickedCellPlace(const Size& view, int cellFoot) {
  constexpr int kFarthestOverTheName = 16;
  const int nameTop = view.Height - NameHeight() - kNameBoxHeight / 2;
  return {view.Width / 2, std::max(view.Height / 2, nameTop - kFarthestOverTheName - cellFoot)};
}

std::optional<Rect> ButtonSystem::FocusedArea() const {
  const std::optional<RowPlace> place = Place();
  if (!place) return std::nullopt;
  return FaceArea(place->first.X + std::min(focus_, buttonParams_.Count() - 1) * kPitch, place->first.Y);
}

// The button's whole face, with the label across its foot, below the room that its badge takes over it, so that the
// frame, which breathes out around it, stays clear of whatever stands above the button. As it breathes in, its band
// reaches a few pixels inside what it frames: ended at the label's foot, it ran across the label.
Rect ButtonSystem::FaceArea(int x, int y) { return Rect(x - kPitch / 2, y, kPitch, BUTTON_HEIGHT); }

// At its full pop, centred on (x, y), with the label below its middle.
Rect ButtonSystem::DrawnArea(int x, int y, int size) {
  constexpr int kHalfHeight = BUTTON_HEIGHT * BUTTON_SCALE_RATE / 200, kLabelBottom = 32;
  const int halfHeight = Sized(kHalfHeight, size);
  return Rect(x - Sized(kPitch, size) / 2, y - halfHeight, Sized(kPitch, size), halfHeight + Sized(kLabelBottom, size));
}

void ButtonSystem::DrawButton(Graphics& g, int touchId, int x, int y, int frame, int value, bool isDynamic,
                              const Ref<TouchOption>& option, float scale, bool enabled, int size) {
  {
    const ScopedMatrix scaled(g, ScaleAbout(scale, BUTTON_WIDTH / 2, BUTTON_HEIGHT / 2));
    const ResourceManagerExtension::ButtonLook look{.frame = frame,
                                                    .anchor = Graphics::ANCHOR_CENTER,
                                                    .scale = Sized(BUTTON_SCALE_RATE, size),
                                                    .alignment = Graphics::kCentered,
                                                    .dark = !enabled,
                                                    .resize = true};
    ResourceManagerExtension::DrawTouchButton(*R::Game::Res(), g, touchId, x, y, R::Game::SEB_BUILD_BUTTON_01, value,
                                              look, isDynamic, option);
  }
  const ScopedMatrix scaled(g, ScaleAbout(scale, 0, -BUTTON_HEIGHT / 2));
  DrawLabel(g, frame, x, y, size);
}

void ButtonSystem::DrawClickButton(Graphics& g, int x, int y, int frame, int keyId, bool isDynamic, bool enabled,
                                   int joystickIndex) {
  constexpr int kKeyValue = 0x10000;
  DrawButton(g, kTouchIdKeyClick, x, y, frame, keyId | kKeyValue, isDynamic, nullptr, 1, enabled);
}

}  // namespace merrow
