/*
 * Each call appends one item to the end of the display list, so the items keep the order of the
 * calls. Coordinates are stored as given, without scaling or sorting of corners.
 */
#include "common/drawing.h"

namespace qrv {

void Drawing::Line(double x1, double y1, double x2, double y2, Rgb colour, int width) {
  items_.push_back({.kind = DrawItem::Kind::Line,
                    .x1 = x1,
                    .y1 = y1,
                    .x2 = x2,
                    .y2 = y2,
                    .colour = colour,
                    .width = width});
}

void Drawing::Rect(double x1, double y1, double x2, double y2, Rgb colour, int width) {
  items_.push_back({.kind = DrawItem::Kind::Rect,
                    .x1 = x1,
                    .y1 = y1,
                    .x2 = x2,
                    .y2 = y2,
                    .colour = colour,
                    .width = width});
}

void Drawing::Circle(double cx, double cy, double radius, Rgb colour, int width) {
  items_.push_back({.kind = DrawItem::Kind::Circle,
                    .x1 = cx,
                    .y1 = cy,
                    .x2 = radius,
                    .colour = colour,
                    .width = width});
}

}  // namespace qrv
