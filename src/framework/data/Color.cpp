/*
 * Converts the packed colour to and from the four-float one through Graphics, and stores it in a
 * stream as its single packed int, so reading one back replaces all four channels at once.
 */
#include "framework/data/Color.h"

#include "framework/data/StreamUtil.h"
#include "framework/graphics/Graphics.h"

namespace velmo::type {

Color::Color(const velmo::Color& color) : color_(Graphics::ColorToArgb(color)) {}

velmo::Color Color::GetColor() const { return Graphics::ArgbToColor(color_); }

Color::operator velmo::Color() const { return GetColor(); }

String Color::ToString() const { return Concat(u"ARGB(", A(), u',', R(), u',', G(), u',', B(), u')'); }

void Color::Serialize(OutputStream& os) const { StreamUtil::WriteInt(os, color_); }

void Color::Deserialize(InputStream& stream) { color_ = StreamUtil::ReadInt(stream); }

}  // namespace velmo::type
