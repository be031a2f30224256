#pragma once

#include <functional>

#include "screens/staff/StaffCard.h"
#include "ui/layout/Element.h"

namespace merrow {

// The pieces that the cast's screens have in common.
namespace staff {

// Gives the card of a list's row, or the screen's one card.
using CardOf = std::function<const StaffCard&(int row)>;

inline constexpr int kCaptionBlue = Rgb(42, 101, 173);
inline constexpr int kPlateBlue = Rgb(30, 184, 236);
inline constexpr int kPlatePale = Rgb(219, 243, 254);

// Binds one field of the card.
template <class T>
auto Field(CardOf card, T StaffCard::*field) {
  return [card = std::move(card), field](int row) { return card(row).*field; };
}

Element Figure(Bound<int> charaImgId);
Element House(Bound<int> buildingImgId);
Element PointIcon(const CardOf& card);
// The assistant's head, mirrored and cut off below the chin.
Element AssistantFace(int x, int y);
// A cell of a grid of cast members, lit while it is selected, and the name plate that lies over it.
Element CellPanel(Bound<bool> selected);
Element NamePlate(Bound<String> name, int width, int textWidth);
// The cast member's type, and near the top of the screen what it does, in the type's colour.
Element TypeBand(const CardOf& card);
Element EffectBand(const CardOf& card);
// `parameter` is StaffData's PARAM_RANGE or PARAM_EFFECT_VALUE.
Element AbilityRow(const CardOf& card, int parameter, int width, int captionWidth);
Element TextButton(Bound<String> text, Key::ID key, int textY = -1, int color = Rgb(9, 29, 58));

}  // namespace staff

}  // namespace merrow
