// The painter of a build without cairo: it has nothing to draw with, so the desktop host answers
// every picture request as a host without the method does, and none of these is reached.
#include "host/desktop/DesktopBitmapPainter.h"

using engine::Color4F;

bool DesktopBitmapPainter::isAvailable() {
    return false;
}

void DesktopBitmapPainter::text(std::string_view, std::string_view, int, int, int, int,
                                const Color4F&, const Color4F&) {}

void DesktopBitmapPainter::roundedRect(float, float, int, int, const Color4F&, const Color4F&,
                                       float, bool) {}

void DesktopBitmapPainter::circle(float, int, int, const Color4F&, const Color4F&, float) {}

void DesktopBitmapPainter::circleGradient(float, int, int, const Color4F&, const Color4F&, float) {}

void DesktopBitmapPainter::cross(float, int, int, const Color4F&, float) {}

void DesktopBitmapPainter::star(int, int, const Color4F&) {}

void DesktopBitmapPainter::line(int, int, float, float, float, float, float, const Color4F&, bool) {
}

bool DesktopBitmapPainter::drawable(std::string_view, float) {
    return false;
}

void DesktopBitmapPainter::releaseCaches() {}
