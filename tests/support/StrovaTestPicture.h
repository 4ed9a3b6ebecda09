#pragma once
// A picture as the news service serves it: a PNG of one colour.

#include <QByteArray>

namespace StrovaTestPicture {

// The PNG bytes of a width x height picture.
QByteArray png(int width, int height);

} // namespace StrovaTestPicture
