// The registry of touch regions.
#include "ui/surfaces/GameView.h"

#include "framework/app/Dialog.h"
#include "framework/app/IApplication.h"
#include "framework/graphics/Graphics.h"
#include "framework/graphics/Image.h"
#include "framework/graphics/Seb.h"
#include "framework/text/Font.h"
#include "park/state/AppData.h"
#include "park/world/Camera.h"
#include "park/world/World.h"
#include "ui/forms/FormManager.h"
#include "ui/forms/SubForm.h"
#include "ui/surfaces/GamePad.h"

namespace merrow {
namespace {

// What the pad's corner soft keys cover of the view while they overlap it, in the pad's units.
constexpr int kCornerSoftKeyWidth = 82;
constexpr int kCornerSoftKeyHeight = 41;

// Rows are positional: the table holds one for each kind, in id order, and ParamsOf indexes it
// directly. A new kind in the middle of the id list needs its row at the same place, or the kinds
// after it take their neighbour's margins and flags.
struct TouchParams {
  GameView::Margins margins;
  bool separates;  // Overlapping regions of the kind share the overlap.
  bool clipped;    // To the screen.
};

// By kind.
constexpr TouchParams TOUCHPARAMS[GameView::kKindCount] = {
    {{10, 10, 10, 10}, true, true},     // ID_TITLEMENU
    {{120, 120, 120, 20}, true, true},  // ID_DLGPAGE
    {{31, 31, 18, 18}, true, true},     // ID_DLGCMD
    {{16, 16, 8, 8}, true, true},       // ID_DLGSEL
    {{16, 16, 8, 8}, false, true},      // ID_DLGSEL2
    {{}, false, true},                  // ID_KEYCLICK
    {{}, true, true},                   // ID_KEYPRESS
    {{}, true, true},                   // ID_KEYDOWN
    {{}, true, true},                   // ID_KEYUP
    {{40, 40, 10, 10}, true, true},     // ID_MAINMENU
    {{40, 40, 10, 10}, true, true},     // ID_SUBMENU
    {{240, 240, 10, 10}, true, true},   // ID_LIST
    {{80, -10, 3, 3}, true, true},      // ID_SLIST
    {{20, 40, 0, 0}, false, true},      // ID_VSCROLLBAR
    {{}, false, false},                 // ID_VSCROLLBTN
    {{20, 40, 0, 0}, false, true},      // ID_VSCROLLBAR2
    {{20, 40, 0, 0}, false, true},      // ID_VSCROLLBAR3
    {{20, 3, 0, 0}, false, true},       // ID_VSCROLLBAR4
    {{}, false, true},                  // ID_UNMARKER
    {{}, false, true},                  // ID_CAMERA
    {{}, true, true},                   // ID_ARROW
    {{}, false, false},                 // ID_TRACKBAR
    {{}, true, true},                   // ID_PLUS
    {{}, true, true},                   // ID_MINUS
    {{}, true, true},                   // ID_OVER
    {{}, true, true},                   // ID_ARROWPRESS
    {{}, true, true},                   // ID_ARROWPRESS_L
    {{}, true, true},                   // ID_ARROWPRESS_R
    {{}, true, true},                   // ID_NOTES
    {{}, true, true},                   // ID_CARD
    {{}, true, true},                   // ID_TARGET
    {{16, 16, 8, 8}, true, true},       // ID_TAB
    {{}, true, true},                   // ID_PLUS2
    {{}, true, true},                   // ID_MINUS2
    {{10, 10, 10, 10}, true, false},    // ID_ENTER
    {{5, 5, 5, 5}, true, false},        // ID_EXT_BUTTON
    {{}, true, true},                   // ID_DRUG_CLICK
    {{}, true, true},                   // ID_ARROW_UD
    {{}, true, true},                   // ID_ARROW_UD_PRESS
    {{}, false, true},                  // ID_BUTTON
    {{10, 10, 10, 10}, true, true},     // ID_SCROLL_TOP
    {{10, 10, 10, 10}, true, true},     // ID_SCROLL_BOTTOM
    {{10, 10, 10, 10}, true, true},     // ID_BUTTON_PRESS
    {{240, 240, 10, 10}, true, true},   // ID_LIST_REPEAT
    {{}, true, true},                   // ID_BUTTON_MSG
};

const TouchParams& ParamsOf(int id) {
  CheckIndex(id, GameView::kKindCount);
  return TOUCHPARAMS[id];
}

// A positive margin pushes its edge outwards and a negative one pulls it in. With 10 on each side,
// a 100 by 20 area at (50, 50) becomes 120 by 40 at (40, 40).
Rect Grown(const Rect& r, const GameView::Margins& by) {
  return {r.X - by.left, r.Y - by.top, r.Width + by.left + by.right, r.Height + by.top + by.bottom};
}

// These move one edge and leave the opposite one.
void MoveLeftEdge(Rect& r, int left) { r = {left, r.Y, r.Right() - left, r.Height}; }
void MoveTopEdge(Rect& r, int top) { r = {r.X, top, r.Width, r.Bottom() - top}; }

bool Touches(const Rect& r, const TouchComponent& c) {
  return GameView::CheckHitRect(r.X, r.Y, r.Width, r.Height, c.x, c.y, c.width, c.height);
}

// The kinds that a region will not overlap, a bit each.
int CollisionMask(const TouchComponent& c) {
  // The range test comes first because ParamsOf checks its index; a region whose id is no kind of
  // this view has only the bits from its option.
  const bool separates = c.id >= 0 && c.id < GameView::kKindCount && ParamsOf(c.id).separates;
  return (separates ? Bit(c.id) : 0) | (c.option ? c.option->collisionBits : 0);
}

// Two spans along one axis; the first is the earlier on a tie.
struct Spans {
  // Binds to the caller's own integers, so Split edits the two regions in place. The overlap is
  // the earlier span's end minus the later one's start: 10 to 40 against 33 to 60 gives 7.
  Spans(int& start1, int& length1, int& start2, int& length2)
      : earlierLength(start1 <= start2 ? length1 : length2),
        laterStart(start1 <= start2 ? start2 : start1),
        laterLength(start1 <= start2 ? length2 : length1),
        overlap(std::min(start1, start2) + earlierLength - laterStart) {}

  // Both spans give way until they meet, the later one taking the odd unit. An overlap of 7 takes
  // 3 off the end of the earlier span and 4 off the start of the later one, so 10 to 40 and 33 to
  // 60 become 10 to 37 and 37 to 60. Spans that only touch have an overlap of 0 and stay as they
  // are.
  void Split() const {
    const int rest = overlap - overlap / 2;
    earlierLength -= overlap / 2;
    laterStart += rest;
    laterLength -= rest;
  }

  // The order of these members matters: they are initialised as declared, and overlap is worked
  // out from earlierLength and laterStart, so it has to stay last.
  int& earlierLength;
  int& laterStart;
  int& laterLength;
  int overlap;
};

bool IsMenu(const FormBase& form) {
  const auto* subForm = dynamic_cast<const SubForm*>(&form);
  return subForm && subForm->IsMenu();
}

void RefuseValue(int value) {
  const Ref<Dialog> dialog = New<Dialog>(Dialog::DIALOG_INFO, u"GameTouch._addTouch");
  dialog->SetText(Concat(u"valueの値が不正です(value=", value, u")"));
  dialog->Show();
  IApplication::GetInstance().Terminate();
}

// The margin set here takes the place of the kind's row in TOUCHPARAMS, because WithMargins
// prefers an option's margin. The key is what GameView::GetKey later reads back as the region's
// first key.
GameView::Option ButtonOption(const GameView::ButtonPicture& picture, int key, const GameView::Margins& margin) {
  return TouchOption::Create(Array<int>{picture.res, picture.seb, picture.frame, picture.layer})
      ->Margin(margin.left, margin.right, margin.top, margin.bottom)
      ->Keys(key);
}

}  // namespace

// The option must carry at least two arguments, the row count and the visible rows. The cursor is
// optional and reads as -1 when it is left out.
GameView::ScrollArguments::ScrollArguments(const TouchOption& option)
    : rows(option.args[0]), visibleRows(option.args[1]), cursor(option.args.Length() > 2 ? option.args[2] : -1) {}

GameView& GameView::GetInstance() {
  if (!instance_) instance_ = New<GameView>();
  return *instance_;
}

void GameView::DestroyInstance() {
  instance_ = nullptr;
  Textures().Unload();
}

GameView::GameView() : font_(New<Font>()) { SetScaleRatio(IApplication::GetScaleRatio(false)); }

GameView::~GameView() = default;

// --- Registering

GameView::Region GameView::AddTouch(int id, int value, Option opt) {
  // With no Graphics there is no look to draw and no origin to add, and the area is taken to be in
  // the view's own scale already.
  GameView& view = GetInstance();
  return view._addTouch(nullptr, id, {0, 0, view.GetGameWidth(), view.GetGameHeight()}, value, std::move(opt));
}

GameView::Region GameView::AddTouch(Graphics& g, int id, int x, int y, int w, int h, int value, Option opt) {
  return GetInstance()._addTouch(&g, id, {x, y, w, h}, value, std::move(opt));
}

GameView::Region GameView::AddTouch(Graphics& g, int id, const Ref<Image>& img, int x, int y, int u, int v, int w,
                                    int h, int value, Option opt) {
  // The picture is drawn before registration is tried, so it appears even when the region is
  // refused.
  g.DrawImage(img, x, y, u, v, w, h);
  return AddTouch(g, id, x, y, w, h, value, std::move(opt));
}

GameView::Region GameView::AddTouch(Graphics& g, int id, int x, int y, const Seb& seb, int frame, int value,
                                    Option opt) {
  GameView& view = GetInstance();
  const Rect bounds = seb.GetBRect(frame);
  // The range test relies on ID_ARROWPRESS, ID_ARROWPRESS_L and ID_ARROWPRESS_R having consecutive
  // ids.
  const bool isArrow = id == ID_DLGPAGE || id == ID_ARROW || (id >= ID_ARROWPRESS && id <= ID_ARROWPRESS_R);
  Point at(x, y);
  const Rect area = isArrow ? view.DrawArrow(g, id, at, bounds, frame, value)
                            : Rect(x + bounds.X, y + bounds.Y, bounds.Width, bounds.Height);
  Region region = view._addTouch(&g, id, area, value, std::move(opt));
  // _addTouch has already set the paint position to the corner of the touch area. This replaces it
  // with the point that the frame is placed at, which differs from that corner by the frame's own
  // bounds, and records the frame too.
  if (region) region->SetPaint(at.X + g.GetOriginX(), at.Y + g.GetOriginY(), frame);
  return region;
}

GameView::Region GameView::AddButton(Graphics& g, int button, int x, int y, int w, int h, const ButtonPicture& picture,
                                     int key, Margins margin, Array<int> args, int anchor) {
  const auto [left, top] = Graphics::GetAnchorPosition(x, y, w, h, anchor);
  // VALUE_BUTTON becomes part of the stored value, so a lookup that compares values, such as
  // GetComponent, has to be given the button number with that flag set.
  return AddTouch(g, ID_BUTTON, left, top, w, h, button | VALUE_BUTTON,
                  ButtonOption(picture, key, margin)->Arg(std::move(args)));
}

GameView::Region GameView::AddButtonPress(Graphics& g, int button, int x, int y, int w, int h,
                                          const ButtonPicture& picture, int key, Margins margin) {
  return AddTouch(g, ID_BUTTON_PRESS, x, y, w, h, button | VALUE_BUTTON, ButtonOption(picture, key, margin));
}

// The table is emptied by each BeginTouchRegist, so a callback has to be added again in every
// frame that registers its region.
void GameView::AddMsgCallback(const TouchComponent& c, std::function<void(int)> callback) {
  msgCallbackTable_.Add(c.GetKey(), std::move(callback));
}

// Draws the look first, then turns the area into a region: origin, margins, screen limit, scale,
// and last the separation from its neighbours. Callers must expect null, which comes back when
// registration is off, the current form may not take touches, the option cancels the component or
// the value is refused. In the middle two cases the look has been drawn all the same.
GameView::Region GameView::_addTouch(Graphics* g, int id, Rect area, int value, Option opt) {
  if (!RegistTouch()) return nullptr;
  if (id == ID_DLGCMD) {
    if (!opt) opt = TouchOption::Create();
    opt->Flag(TouchOption::FLAG_SAME_ID | TouchOption::FLAG_TOUCH_LIGHT);
  }
  if (g) DrawLook(*g, id, area, value, opt);
  if (!CanRegistComponent() || (opt && opt->Check(TouchOption::FLAG_CANCEL_COMPONENT))) return nullptr;
  if (value < 0 && Config::PRINT) {
    RefuseValue(value);
    return nullptr;
  }

  // From here on the area includes the origin. DrawLook had to come earlier because it works in
  // the coordinates of the Graphics.
  const Point origin = g ? Point(g->GetOriginX(), g->GetOriginY()) : Point();
  area.X += origin.X;
  area.Y += origin.Y;
  if (g && opt) DrawHighlights(*g, id, area, origin, value, *opt);
  // Drawing the highlights may have ended the frame's registration.
  if (!RegistTouch()) return nullptr;

  // WithMargins may create the option or add flags to it, so it has to run before the option is
  // read below and moved into the component.
  Rect reach = WithMargins(id, area, value, opt);
  const float scale = g ? g->GetScale() : scaleRatio_;
  if (ParamsOf(id).clipped && !(opt && opt->Check(TouchOption::FLAG_CANCEL_SCREEN_LIMIT))) ClampToScreen(reach, scale);
  if (scale != scaleRatio_) {
    // Converts from the scale of the Graphics to that of the view. The origin and the distance
    // from it are rounded separately. With a scale of 100 and a view ratio of 200, an origin of 20
    // and a position of 50 give 10 + 15 = 25, and a width of 40 becomes 20.
    const double shrink = static_cast<double>(scale) / scaleRatio_;
    const auto place = [&](int position, int from) {
      return ToInt(from * 100.0f / (scaleRatio_ * 100 / scale)) + ToInt(shrink * (position - from));
    };
    reach = {place(reach.X, origin.X), place(reach.Y, origin.Y), ToInt(shrink * reach.Width),
             ToInt(shrink * reach.Height)};
  }

  Region region = AddTouchComponent(id, reach.X, reach.Y, reach.Width, reach.Height, value, std::move(opt));
  if (!region) return nullptr;
  // The paint position is the corner before margins and clamping, so enlarging the reach does not
  // move what is painted.
  region->SetPaint(area.X, area.Y);
  SeparateFromOthers(*region);
  return region;
}

Rect GameView::WithMargins(int id, const Rect& area, int value, Option& opt) {
  Margins margins = ParamsOf(id).margins;
  if (opt && opt->margin) margins = {opt->margin[0], opt->margin[1], opt->margin[2], opt->margin[3]};

  const FormManager& forms = FormManager::GetInstance();
  if (id == ID_MAINMENU && forms.GetCurrentForm() != forms.GetTopForm()) margins.right = 0;
  // The main menu has to be registered before the submenu for this to take effect.
  if (id == ID_SUBMENU && GetComponentId(ID_MAINMENU)) margins.left = 0;
  if (id == ID_SLIST && addScrollMargin_) margins.right += 120;
  // A bar that is already held gets top priority and keeps its plain margins. One that is not held
  // is made 20 units taller at both ends, which makes it easier to catch.
  if (IsScrollBar(id) && CheckFirstTouch(id, value)) {
    if (!opt) opt = New<TouchOption>();
    opt->Flag(TouchOption::FLAG_TOP_PRIORITY);
  } else if (IsScrollBar(id)) {
    margins.top += 20;
    margins.bottom += 20;
  }
  // While the track bar is held, its region is the whole view, so the finger may leave the track
  // without losing it.
  if (id == ID_TRACKBAR && CheckFirstTouch(id, value)) {
    opt->Flag(TouchOption::FLAG_TOP_PRIORITY);
    return {0, 0, GetGameWidth(), GetGameHeight()};
  }

  Rect reach = Grown(area, margins);
  if (id == ID_VSCROLLBTN) {
    // It stops short of a dialog's buttons.
    for (const Region& other : components_) {
      if ((other->id != ID_DLGCMD && other->id != ID_DLGSEL) || !Touches(reach, *other)) continue;
      // Index 1 is the button below the list and ends where the dialog button starts; index 0 is
      // the one above and starts where the dialog button ends. ExtendListEnds adds both at the end
      // of the frame, when the dialog's buttons are already in the list.
      if (IndexOf(value) == 1) reach.SetBottom(other->y);
      if (IndexOf(value) == 0) MoveTopEdge(reach, other->y + other->height);
    }
  }
  return reach;
}

// The limits are first brought into the units of the given scale, as the area is not yet
// converted. Each step keeps the opposite edge: an area at x = -8 with a width of 50 ends at 42
// and becomes x = 0 with a width of 42.
void GameView::ClampToScreen(Rect& area, float scale) const {
  area.SetRight(std::min(area.Right(), ToUnits(GetWidth(), scale)));
  area.SetBottom(std::min(area.Bottom(), ToUnits(GetHeight(), scale)));
  MoveLeftEdge(area, std::max(area.X, 0));
  MoveTopEdge(area, std::max(area.Y, 0));
}

// Runs after the region has joined components_, hence the test against itself. It is enough for
// one of the two to refuse the other's kind, and both are then trimmed. Regions of different
// priority are left overlapping.
void GameView::SeparateFromOthers(TouchComponent& added) {
  const int mask = CollisionMask(added);
  for (const Region& region : components_) {
    TouchComponent& other = *region;
    const bool collide = (mask & Bit(other.id)) || (CollisionMask(other) & Bit(added.id));
    if (&other == &added || !collide || other.GetPriority() != added.GetPriority()) continue;
    if (!Touches({added.x, added.y, added.width, added.height}, other)) continue;

    const Spans across(added.x, added.width, other.x, other.width);
    const Spans down(added.y, added.height, other.y, other.height);
    const bool sameRow = added.y == other.y && added.height == other.height;
    // Cuts along the axis with the smaller overlap, so 6 across and 20 down costs each region 3 of
    // width. Regions of one row are always cut across, and those of one column down, which keeps
    // their shared height or width intact. A tie is cut down.
    const bool sameColumn = added.x == other.x && added.width == other.width;
    (sameRow || (across.overlap < down.overlap && !sameColumn) ? across : down).Split();
  }
}

// --- Delayed regions

void GameView::AddTouchDelay(Graphics* g, int id, int x, int y, int w, int h, int value, Option opt) {
  // The origin is added now, as it stands at the time of the call; the region itself is made later
  // by AddDelayTouches.
  const Rect area(x + (g ? g->GetOriginX() : 0), y + (g ? g->GetOriginY() : 0), w, h);
  GetInstance().delayTouches_.Add({Ref<Graphics>(g), id, area, value, std::move(opt)});
}

void GameView::AddTouchDelay(Graphics* g, int id, int x, int y, const Seb& seb, int frame, int value, Option opt) {
  const Rect bounds = seb.GetBRect(frame);
  AddTouchDelay(g, id, x + bounds.X, y + bounds.Y, bounds.Width, bounds.Height, value, std::move(opt));
}

void GameView::AddTouchDyanamic(Graphics* g, int id, int x, int y, int width, int height, int value, Option option) {
  const Camera& camera = AppData::GetInstance().world_->GetCamera();
  const auto toView = [&](int position, float cameraAt) {
    // Both the view's ratio and the camera's scale are percentages, hence the 10000. With a ratio
    // of 200, a camera scale of 50 and the camera at 100, position 300 becomes 200 * (50 * 200) /
    // 10000 = 200. Only the position is converted here; AddDelayTouches scales the width and
    // height.
    return ToInt(GetInstance().scaleRatio_ * (camera.Scale() * (position - ToInt(cameraAt))) / 10000);
  };
  AddTouchDelay(g, id, toView(x, camera.Position().X), toView(y, camera.Position().Y), width, height, value,
                std::move(option));
}

void GameView::AddDelayTouches(Graphics& g) {
  GameView& view = GetInstance();
  // The queue is emptied before the loop, so a region queued while this one runs waits for the
  // next call and does not disturb the iteration.
  for (DelayedTouch& touch : std::exchange(view.delayTouches_, {})) {
    // A ratio of 150 with a camera scale of 80 gives 120 percent, so a width of 50 becomes 60.
    // This applies to every queued region, including those that did not come through
    // AddTouchDyanamic.
    const int percent = ToInt(view.scaleRatio_) * AppData::GetInstance().world_->GetCamera().Scale() / 100;
    touch.area.Width = touch.area.Width * percent / 100;
    touch.area.Height = touch.area.Height * percent / 100;
    view._addTouch(touch.g ? touch.g.Get() : &g, touch.id, touch.area, touch.value, touch.option);
  }
}

// --- The start and end of a frame's registration

void GameView::BeginTouchRegist(Graphics& g) {
  SurfaceBase::BeginTouchRegist(g);
  msgCallbackTable_.Clear();
}

// Whatever still adds regions comes before the base call, because _addTouch refuses them once
// registration is off. The loop counter moves on only in frames that have at least one region.
void GameView::EndTouchRegist(Graphics& g) {
  if (!components_.IsEmpty()) {
    const bool hasMarker = components_.Any([](const Region& c) { return c->Check(TouchOption::FLAG_MARKER); });
    ExtendListEnds();
    if (hasMarker) AddTouch(ID_UNMARKER, TouchOption::Create(TouchOption::FLAG_THROUGH));
    PaintMarkers(g);
    loopFrame_ = NextCount(loopFrame_);
  }
  SurfaceBase::EndTouchRegist(g);
}

// A list's first and last lines reach a little further, and a finger that slides off them scrolls the list.
void GameView::ExtendListEnds() {
  constexpr int kReach = 10, kBelowHeight = 240, kIdleBarShift = 20;
  Region bar, first, last;
  List<Region> rows;
  for (const Region& c : components_) {
    if (IsScrollBar(c->id) && c->id != ID_VSCROLLBAR2) bar = c;
    if (c->id != ID_SLIST) continue;
    rows.Add(c);
    if (!first || IndexOf(c->value) < IndexOf(first->value)) first = c;
    if (!last || IndexOf(c->value) > IndexOf(last->value)) last = c;
  }

  const auto bottom = [](const Region& c) { return c->y + c->height; };
  // A line can consist of several regions side by side. Both lists are collected before any region
  // is changed, since the loop below alters the very edges that they are matched by. Without rows
  // the predicates never run, so a null first or last is not touched.
  const List<Region> firstLine = rows.Where([&](const Region& c) { return c->y == first->y; });
  const List<Region> lastLine = rows.Where([&](const Region& c) { return bottom(c) == bottom(last); });
  int left = INT32_MAX, right = INT32_MIN;
  for (const List<Region>* line : {&firstLine, &lastLine}) {
    for (const Region& c : *line) {
      // If the list has a single line, it is in both lists and is extended twice: y = 100 with a
      // height of 30 becomes y = 90 with a height of 50, 10 more at each end.
      if (line == &firstLine) c->y -= kReach;
      c->height += kReach;
      left = std::min(left, c->x);
      right = std::max(right, c->x + c->width);
    }
  }
  if (!bar) return;

  const auto addButton = [&](const List<Region>& line, int value, int y, int height) {
    // The scroll button exists only while a finger is on it or on the line beside it. Otherwise
    // the space above and below the list stays free for other regions.
    if (!CheckTouch(ID_VSCROLLBTN, value) && !line.Any([&](const Region& c) { return CheckTouch(c->id, c->value); })) {
      return;
    }
    // The regions' coordinates already include origin and scale, so no Graphics is passed. The
    // arguments are cloned so that the button does not share the bar's array.
    _addTouch(nullptr, ID_VSCROLLBTN, {left, y, right - left, height}, value,
              TouchOption::Create(bar->option->args.Clone()));
  };
  if (first) {
    // The upper button fills the space from the top of the view to the extended first line. The
    // lower one starts at the end of the last line, and setting the lowest bit of the bar's value
    // tells it apart.
    addButton(firstLine, bar->value, 0, first->y);
    addButton(lastLine, bar->value | 1, bottom(last), kBelowHeight);
  }

  // When all rows fit, say 5 rows with room for 8, there is nothing to scroll: the bar gives way
  // to other regions and moves aside, and the rows take over the freed 20 units.
  if (const ScrollArguments list(*bar->option); list.visibleRows >= list.rows) {
    bar->option->Flag(TouchOption::FLAG_MIN_PRIORITY);
    bar->x += kIdleBarShift;
    for (const Region& c : rows) c->width += kIdleBarShift;
  }
}

// --- Queries

bool GameView::CanRegistComponent() {
  const Ref<FormBase> current = FormManager::GetInstance().GetCurrentForm();
  return !current || CanRegistComponent(*current);
}

// Only the top form takes touches, except that a menu below another menu stays active.
bool GameView::CanRegistComponent(FormBase& form) {
  const Ref<FormBase> top = FormManager::GetInstance().GetTopForm();
  return top && (top.Get() == &form || (IsMenu(*top) && IsMenu(form)));
}

GameView::Region GameView::GetComponent(int id, int value, int optionKey) const {
  // The inverted key serves as the default because it can never equal optionKey, so a region
  // without keys never matches. For a key of 5 the default is -6.
  return components_.Find(
      [&](const Region& c) { return c->id == id && c->value == value && GetKey(*c, ~optionKey) == optionKey; });
}

bool GameView::CheckTouch(const std::function<bool(const TouchComponent&)>& predicate) const {
  return lastTouchList_.Any([&](const TouchPoint& point) { return point.component && predicate(*point.component); });
}

// The edges are inclusive: rectangles that merely touch count as a hit.
bool GameView::CheckHitRect(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  return x1 + w1 >= x2 && x2 + w2 >= x1 && y1 + h1 >= y2 && y2 + h2 >= y1;
}

int GameView::GetKey(const TouchComponent& c, int defaultKey) {
  return c.option && !c.option->keys.IsNullOrEmpty() ? c.option->keys[0] : defaultKey;
}

// Reads instance_ directly, so asking about a marker does not create the view.
bool GameView::CheckMarker(int64_t key) { return instance_ && instance_->markComponentKey_ == key; }

void GameView::ClearMarker() {
  if (!instance_) return;
  instance_->markComponentKey_ = kNoMarker;
  instance_->markComponentFrame_ = 0;
}

// Goes from pad units to the screen and back into view units: 82 units at a pad ratio of 300 and a
// view ratio of 200 are 123. An empty result means that the pad does not overlap the view, which
// callers can tell from a width of 0.
std::optional<int> GameView::OverlappingKeysToView(int padUnits) const {
  const GamePad& pad = GamePad::GetInstance();
  if (pad.GetMode() != GamePad::MODE_OVERLAP) return std::nullopt;
  return ToWholeInt(pad.GetScaleRatio() * padUnits / scaleRatio_);
}

int GameView::GetSideSoftWidth() const { return OverlappingKeysToView(kCornerSoftKeyWidth).value_or(0); }

int GameView::GetSideSoftHeight() const {
  const std::optional<int> height = OverlappingKeysToView(kCornerSoftKeyHeight);
  // The safe area at the bottom counts only while the keys overlap; otherwise the result is plain
  // 0.
  return height ? *height + bottomSafeAreaHeight_ : 0;
}

int GameView::GetSideSoftKeyReach() const { return OverlappingKeysToView(GamePad::kOverlapKeyReach).value_or(0); }

float GameView::GetSideSoftPlateReach() const {
  const GamePad& pad = GamePad::GetInstance();
  if (pad.GetMode() != GamePad::MODE_OVERLAP) return 0;
  // Kept as a float, unlike the key reach above, so the plate's edge is not rounded to whole
  // units.
  return static_cast<float>(pad.GetScaleRatio()) * GamePad::kOverlapPlateReach / static_cast<float>(scaleRatio_);
}

int GameView::GetMouseWheelMode() {
  const Ref<MyFormBase> top = As<MyFormBase>(FormManager::GetInstance().GetTopForm());
  // A missing top form, or one that is not a MyFormBase, gives mode 0.
  return top ? top->GetMouseWheelMode() : 0;
}

int GameView::GetMouseWheelOrientation() {
  const Ref<MyFormBase> top = As<MyFormBase>(FormManager::GetInstance().GetTopForm());
  return top ? top->GetMouseWheelOrientation() : 0;
}

}  // namespace merrow
