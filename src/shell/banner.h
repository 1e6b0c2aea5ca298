#pragma once

#include <QPixmap>

namespace qrv {

// The program's banner, 432 x 54 pixels.
QPixmap BannerPixmap();

}  // namespace qrv
