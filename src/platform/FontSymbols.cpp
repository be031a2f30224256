/*
 * Builds symbols as closed polygons with straight edges, from formulas and hand-set corners.
 * DrawSymbol picks the shape for a character and puts it together from the small builders above
 * it, which return counter-clockwise ink. Hole and Hollow reverse a polygon to make it cut, so a
 * new shape listed clockwise would erase instead of paint. Ink polygons may overlap where a symbol
 * has several parts.
 */
#include "platform/FontSymbols.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace velmo {
namespace {

using Polygon = std::vector<SymbolPoint>;

// The point that Turned rotates about: the middle of a cell 1000 units wide.
constexpr SymbolPoint kCenter{500, 370};
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr int kCurveCorners = 48;

// Reversing the corners flips the winding and leaves the shape alone.
Polygon Hole(Polygon polygon) {
  std::ranges::reverse(polygon);
  return polygon;
}

Polygon Box(float left, float bottom, float right, float top) {
  return {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
}

// Corners alternate between the two radii, starting at the top.
Polygon Radial(int corners, float radius, float otherRadius, SymbolPoint center = kCenter) {
  Polygon polygon;
  for (int i = 0; i < corners; ++i) {
    // Angles grow counter-clockwise, which makes the result ink. With four corners they are top,
    // left, bottom, right.
    const float angle = kTurn * (0.25f + static_cast<float>(i) / static_cast<float>(corners));
    const float r = i % 2 == 0 ? radius : otherRadius;
    polygon.push_back({center.x + r * std::cos(angle), center.y + r * std::sin(angle)});
  }
  return polygon;
}

Polygon Disc(float radius, SymbolPoint center = kCenter) { return Radial(kCurveCorners, radius, radius, center); }
// Ten corners make five tips at radius 480 and five notches at 215.
Polygon Star() { return Radial(10, 480, 215, {500, 345}); }
Polygon Diamond() { return Radial(4, 440, 440); }
Polygon Triangle() { return {{80, 20}, {920, 20}, {500, 760}}; }
Polygon Arrow() { return {{70, 315}, {590, 315}, {590, 110}, {940, 370}, {590, 630}, {590, 425}, {70, 425}}; }

Polygon Heart() {
  Polygon polygon;
  // The curve runs clockwise as t grows, so it is walked backwards to come out as ink. The notch,
  // at t = 0, is at y = 430 + 27 * 5 = 565, and the lower tip, at half a turn, at 430 - 27 * 17 =
  // -29.
  for (int i = kCurveCorners; i > 0; --i) {
    const float t = kTurn * static_cast<float>(i) / kCurveCorners;
    const float x = 16 * std::sin(t) * std::sin(t) * std::sin(t);
    const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    polygon.push_back({kCenter.x + 27 * x, 430 + 27 * y});
  }
  return polygon;
}

// Turns counter-clockwise, which keeps the winding. A quarter turn takes the arrow's tip from
// (940, 370) to (500, 810), pointing up.
Polygon Turned(Polygon polygon, float turns) {
  const float c = std::cos(turns * kTurn);
  const float s = std::sin(turns * kTurn);
  for (SymbolPoint& p : polygon) {
    const float x = p.x - kCenter.x;
    const float y = p.y - kCenter.y;
    p = {kCenter.x + x * c - y * s, kCenter.y + x * s + y * c};
  }
  return polygon;
}

// The polygon with a smaller copy of itself cut out of its middle.
SymbolOutline Hollow(const Polygon& polygon, float holeScale) {
  // The mean of the corners, not the middle of the bounding box: for Triangle it lies at a height
  // of about 267, so a hole scaled by 0.68 leaves about 79 units of border at the base.
  SymbolPoint middle;
  for (const SymbolPoint& p : polygon) {
    middle.x += p.x / static_cast<float>(polygon.size());
    middle.y += p.y / static_cast<float>(polygon.size());
  }
  Polygon hole = Hole(polygon);
  for (SymbolPoint& p : hole) p = {middle.x + (p.x - middle.x) * holeScale, middle.y + (p.y - middle.y) * holeScale};
  return {polygon, hole};
}

Polygon OpeningLens() { return {{520, -80}, {920, -80}, {790, 120}, {740, 370}, {790, 620}, {920, 820}, {520, 820}}; }

SymbolOutline ReferenceMark() {
  const Polygon bar = Box(0, 330, 1000, 410);
  // The bars cross at kCenter, and the four dots sit 310 units from it.
  return {Turned(bar, 0.125f), Turned(bar, -0.125f), Disc(80, {500, 680}),
          Disc(80, {500, 60}), Disc(80, {190, 370}), Disc(80, {810, 370})};
}

SymbolOutline DoubleArrow() {
  return {Box(70, 200, 720, 290),
          Box(70, 450, 720, 540),
          {{600, 30}, {950, 370}, {600, 710}, {535, 645}, {820, 370}, {535, 95}}};
}

}  // namespace

SymbolOutline DrawSymbol(char32_t character) {
  switch (character) {
    case U'→':
      return {Arrow()};
    case U'↑':
      return {Turned(Arrow(), 0.25f)};
    case U'←':
      return {Turned(Arrow(), 0.5f)};
    case U'↓':
      return {Turned(Arrow(), 0.75f)};
    case U'⇒':
      return DoubleArrow();
    case U'●':
      return {Disc(400)};
    case U'○':
    case U'◯':
    case U'〇':
      // The hole's radius is 440 * 0.83, about 365, so the ring is as thick as those of '◎'.
      return Hollow(Disc(440), 0.83f);
    case U'◎':
      // From the outside in, the windings add up to 1, 0, 1, 0: two rings, each 75 units thick.
      return {Disc(440), Hole(Disc(365)), Disc(240), Hole(Disc(165))};
    case U'◆':
      return {Diamond()};
    case U'◇':
      return Hollow(Diamond(), 0.74f);
    case U'□':
      return Hollow(Box(120, -10, 880, 750), 0.8f);
    case U'△':
      return Hollow(Triangle(), 0.68f);
    case U'▽':
      return Hollow(Turned(Triangle(), 0.5f), 0.68f);
    case U'★':
      return {Star()};
    case U'☆':
      return Hollow(Star(), 0.6f);
    case U'♥':
    case U'❤':
      return {Heart()};
    case U'♡':
      return Hollow(Heart(), 0.7f);
    case U'※':
      return ReferenceMark();
    case U'∞':
      // The discs overlap between x = 460 and 540, but each hole ends 5 units before the other
      // disc begins, so neither loop is filled in.
      return {Disc(240, {300, 370}), Hole(Disc(155, {300, 370})), Disc(240, {700, 370}), Hole(Disc(155, {700, 370}))};
    case U'♪':
      return {
          Disc(165, {370, 110}), Box(450, 110, 535, 800), {{535, 600}, {720, 480}, {720, 330}, {810, 540}, {535, 800}}};
    case U'♫':
    case U'♬':
      return {Disc(145, {235, 90}),
              Disc(145, {715, 160}),
              Box(295, 90, 380, 700),
              Box(775, 160, 860, 770),
              {{295, 580}, {860, 660}, {860, 820}, {295, 740}}};
    case U'【':
      return {OpeningLens()};
    case U'】':
      // The lens spans heights -80 to 820, evenly about 370, so half a turn mirrors it without
      // moving it up or down.
      return {Turned(OpeningLens(), 0.5f)};
    default:
      return {};
  }
}

SymbolOutline DrawMissingSymbol() { return Hollow(Box(200, -10, 800, 750), 0.8f); }

}  // namespace velmo
