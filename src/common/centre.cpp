/*
 * Subtracts half sizes: a window 400 wide on a screen 1000 wide gets left 300.
 */
#include "common/centre.h"

namespace qrv {

Position CentreWindow(double screenWidth, double screenHeight, double windowWidth,
                      double windowHeight) {
  return {screenWidth / 2.0 - windowWidth / 2.0, screenHeight / 2.0 - windowHeight / 2.0};
}

}  // namespace qrv
