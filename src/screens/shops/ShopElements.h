#pragma once

#include "ui/layout/Element.h"

// What the screens of goods and shops have in common.
namespace merrow {

inline constexpr int kCaptionBlue = Rgb(42, 101, 173);

// Numbers in the small digits: grouped by commas, after the count mark, and before the money mark.
Element Figure(Bound<int> value);
Element CountFigure(Bound<int> count);
Element MoneyFigure(Bound<int> amount);

// Its middle is on the element's corner.
Element GoodsIcon(Bound<int> imageId);
// How well goods suit a shop, as ShopData::GetAffinity says.
Element AffinityMark(Bound<int> affinity);

// The small window of a confirmation, and its one button, which is key 0.
Element ConfirmationWindow(const String& title);
Element ConfirmationButton(const String& caption, Anchor captionAlign = Center);

// Grey for a row that cannot be chosen.
int RowNameColor(bool active);
// The digits of a point price: red when it is out of reach.
int PointPriceImage(bool affordable);

}  // namespace merrow
