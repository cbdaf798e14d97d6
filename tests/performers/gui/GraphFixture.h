// The fixture of the graphic performer tests: a cleared drawing surface of its
// own, a recording field view, and performers that draw on it from an
// execution thread.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "performers/Drawer.h"
#include "performers/Turtle.h"
#include "platform/Cp1251.h"
#include "tests/performers/gui/GraphTestSupport.h"
#include "translator/Errors.h"

class GraphFixture : public ::testing::Test {
 protected:
  // A performer of kind P on the fixture's surface and view.
  template <class P>
  std::unique_ptr<P> Make() {
    auto performer = std::make_unique<P>(*Field);
    performer->SetThread(&TestThread());
    performer->SetView(&View);
    return performer;
  }

  const TBitmap& Picture() const { return Field->FieldPicture; }

  // The message of the exception that body raises on the execution thread,
  // in UTF-8; empty when it raises none.
  template <class E>
  static std::string Failure(const std::function<void()>& body) {
    try {
      RunOnExecutionThread(body);
    } catch (const E& e) {
      return cp1251::ToUtf8(e.what());
    }
    return {};
  }

  // True when the picture shows `image` with its hot spot at pixel (x, y):
  // every pixel of the image but the transparent ones lies there.
  bool Shows(const TBitmap& image, int hotX, int hotY, int x, int y) const {
    const TColor key = image.TransparentColor() & 0xFFFFFF;
    for (int py = 0; py < image.Height(); ++py)
      for (int px = 0; px < image.Width(); ++px) {
        const TColor c = image.Canvas().Pixel(px, py);
        if (c == key) continue;
        if (PixelAt(Picture(), x - hotX + px, y - hotY + py) != c) return false;
      }
    return true;
  }

  std::unique_ptr<TFieldPicture> Field = DrawingField();
  TRecordingView View;
};
